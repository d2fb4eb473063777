// SPDX-License-Identifier: GPL-3.0-or-later
// The one way the shell shows modal boxes, so that tests can answer them without a modal loop.
#include "dialogs/dialogs.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>

namespace durak {

namespace {

void Box(QWidget* parent, QMessageBox::Icon icon, const QString& text, Qt::TextFormat format = Qt::AutoText) {
    QMessageBox box(icon, QCoreApplication::translate("Dialogs", "Дурак"), text, QMessageBox::Ok, parent);
    box.setTextFormat(format);
    // A screen reader would spell a letter-spaced text out, one letter at a time.
    const QString spoken = SpokenText(text);
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")); label && spoken != text)
        label->setAccessibleName(spoken);
    box.exec();
}

}  // namespace

QString SpokenText(const QString& text) {
    // Letter-spaced: a space after every character but the last, three between words.
    if (text.size() < 3) return text;
    for (qsizetype i = 1; i < text.size(); i += 2)
        if (text[i] != QLatin1Char(' ')) return text;
    QStringList words = text.split(QStringLiteral("   "));
    for (QString& word : words) {
        word.remove(QLatin1Char(' '));
        // A word in capitals for show ("ВЫ") is said as an ordinary one.
        if (word.size() > 1 && word == word.toUpper() && word != word.toLower())
            word = word.left(1) + word.mid(1).toLower();
    }
    return words.join(QLatin1Char(' '));
}

int QtDialogs::ShowModal(QDialog& dialog) { return dialog.exec(); }

void QtDialogs::ShowMessage(QWidget* parent, const QString& text) { Box(parent, QMessageBox::NoIcon, text); }

// Errors quote paths and system texts, which may hold anything: never read as markup.
void QtDialogs::ShowError(QWidget* parent, const QString& text) {
    Box(parent, QMessageBox::Critical, text, Qt::PlainText);
}

}  // namespace durak

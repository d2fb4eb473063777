// SPDX-License-Identifier: GPL-3.0-or-later
// The one way the shell shows modal boxes, so that tests can answer them without a modal loop.
#include "dialogs/dialogs.h"

#include <QDialog>
#include <QMessageBox>

namespace durak {

namespace {

void Box(QWidget* parent, QMessageBox::Icon icon, const QString& text, Qt::TextFormat format = Qt::AutoText) {
    QMessageBox box(icon, QStringLiteral("Дурак"), text, QMessageBox::Ok, parent);
    box.setTextFormat(format);
    box.exec();
}

}  // namespace

int QtDialogs::ShowModal(QDialog& dialog) { return dialog.exec(); }

void QtDialogs::ShowMessage(QWidget* parent, const QString& text) { Box(parent, QMessageBox::NoIcon, text); }

// Errors quote paths and system texts, which may hold anything: never read as markup.
void QtDialogs::ShowError(QWidget* parent, const QString& text) {
    Box(parent, QMessageBox::Critical, text, Qt::PlainText);
}

}  // namespace durak

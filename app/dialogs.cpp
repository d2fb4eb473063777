// The one way the shell shows modal boxes, so that tests can answer them without a modal loop.
#include "app/dialogs.h"

#include <QDialog>
#include <QMessageBox>

namespace durak {

namespace {

void Box(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, QStringLiteral("Дурак"), text, QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace

int QtDialogs::ShowModal(QDialog& dialog) { return dialog.exec(); }

void QtDialogs::ShowMessage(QWidget* parent, const QString& text) { Box(parent, QMessageBox::NoIcon, text); }

void QtDialogs::ShowError(QWidget* parent, const QString& text) { Box(parent, QMessageBox::Critical, text); }

}  // namespace durak

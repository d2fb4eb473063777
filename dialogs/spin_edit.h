// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog's number fields: a typed number above the maximum becomes the maximum, and the
// number shown always fits the field, in a narrower face where the usual one is too wide.
#pragma once

#include <QSpinBox>

namespace durak {

class SpinEdit : public QSpinBox {
    Q_OBJECT
public:
    explicit SpinEdit(QWidget* parent = nullptr);

    // The field where the number is typed (for the pointer's focus rule of the dialog).
    QLineEdit* Field() const { return lineEdit(); }

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FitDigits();
};

}  // namespace durak

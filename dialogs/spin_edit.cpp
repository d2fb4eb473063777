// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog's number fields: a typed number above the maximum becomes the maximum, and the
// number shown always fits the field.
#include "dialogs/spin_edit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>

namespace durak {

namespace {
// QLineEdit keeps this much blank on each side of its text, and a pixel for the cursor.
constexpr int kFieldMargins = 2 * 2 + 1;
constexpr int kSmallestDigits = 6;  // pixels
}  // namespace

SpinEdit::SpinEdit(QWidget* parent) : QSpinBox(parent) {
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::FitDigits);
}

QValidator::State SpinEdit::validate(QString& input, int& pos) const {
    bool number = false;
    const qlonglong typed = input.trimmed().toLongLong(&number);
    if (number && typed > maximum()) {
        // Brought to the maximum at once rather than refused: «99» in a field up to 25 reads 25.
        input = textFromValue(maximum());
        pos = static_cast<int>(input.size());
        return QValidator::Acceptable;
    }
    return QSpinBox::validate(input, pos);
}

void SpinEdit::FitDigits() {
    // The face the field would have; if the number shown does not fit, a narrower face of the
    // same size, then smaller sizes of it.
    QFont face = font();
    const QString digits = lineEdit()->text();
    const int room = lineEdit()->contentsRect().width() - kFieldMargins;
    auto fits = [&](const QFont& f) { return QFontMetrics(f).horizontalAdvance(digits) <= room; };
    if (!fits(face)) {
        face.setFamilies({QStringLiteral("Liberation Sans Narrow")});
        face.setStretch(QFont::Condensed);  // where that face is missing
        for (int px = face.pixelSize() - 1; !fits(face) && px >= kSmallestDigits; --px) face.setPixelSize(px);
    }
    if (lineEdit()->font() != face) lineEdit()->setFont(face);
}

void SpinEdit::showEvent(QShowEvent* event) {
    QSpinBox::showEvent(event);
    FitDigits();
}

void SpinEdit::resizeEvent(QResizeEvent* event) {
    QSpinBox::resizeEvent(event);
    FitDigits();
}

void SpinEdit::changeEvent(QEvent* event) {
    QSpinBox::changeEvent(event);
    if (event->type() == QEvent::FontChange) FitDigits();
}

}  // namespace durak

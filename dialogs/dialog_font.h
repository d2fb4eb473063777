// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs' small sans face: Liberation Sans has the widths of the classic dialog font, so the
// captions fit the controls at the sizes the dialogs are laid out for.
#pragma once

#include <QFont>

namespace durak {

inline QFont DialogFont(int pixels, bool bold = false) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// The program's tool-tips: light grey, shown half a second after the pointer comes to rest on a
// control (the next control too, without the shortcut Qt takes right after a tip), kept up 65 s.
#pragma once

#include <QRgb>

namespace durak {

inline constexpr int kToolTipWakeUpMs = 500;
inline constexpr int kToolTipShowMs = 65535;
inline constexpr QRgb kToolTipColour = 0xE0E0E0;

// Sets the timing and the colour for every tool-tip of the application. Needs the QApplication;
// a second call changes nothing.
void SetUpToolTips();

}  // namespace durak

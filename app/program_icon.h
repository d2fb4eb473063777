// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon at every size a desktop asks for, each drawn for its size.
#pragma once

#include <QIcon>

namespace durak {

// The sizes of the icon, in pixels: the hicolor theme's usual set.
inline constexpr int kProgramIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// All sizes in one icon, so the window manager, the task bar and the switcher each take the one that fits.
QIcon ProgramIcon();

}  // namespace durak

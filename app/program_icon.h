// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon at every size a desktop asks for, each drawn for its size.
#pragma once

#include <QIcon>

namespace durak {

// The sizes of the window's icon, in pixels: the hicolor theme's usual set up to 128. The theme
// also has 256, installed for launchers and docks, which take the theme's icon by the desktop
// entry; in the window's icon it would cost every start about a megabyte.
inline constexpr int kProgramIconSizes[] = {16, 22, 24, 32, 48, 64, 128};

// All sizes in one icon, so the window manager, the task bar and the switcher each take the one that fits.
QIcon ProgramIcon();

}  // namespace durak

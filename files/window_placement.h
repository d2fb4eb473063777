// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's size and state as the settings file keeps them between runs.
#pragma once

#include <QSize>

namespace durak {

struct WindowPlacement {
    int width = 0;  // the window's normal size (0: the default)
    int height = 0;
    bool maximized = false;
    bool fullScreen = false;
};

// The size to open the window at: the default for a size that is missing, below the default or
// absurd; else the size kept, brought inside the screen's available area.
QSize PlacedSize(const WindowPlacement& placement, QSize defaultSize, QSize available);

}  // namespace durak

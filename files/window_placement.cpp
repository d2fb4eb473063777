// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/window_placement.h"

#include <algorithm>

namespace durak {

namespace {
// No screen is this wide; a larger value is a damaged file rather than a size to shrink.
constexpr int kLargestSide = 32768;
}  // namespace

QSize PlacedSize(const WindowPlacement& placement, QSize defaultSize, QSize available) {
    const int w = placement.width, h = placement.height;
    if (w < defaultSize.width() || h < defaultSize.height() || w > kLargestSide || h > kLargestSide)
        return defaultSize;
    if (available.isEmpty()) return {w, h};
    // Never below the default, which the table needs.
    return {std::max(defaultSize.width(), std::min(w, available.width())),
            std::max(defaultSize.height(), std::min(h, available.height()))};
}

}  // namespace durak

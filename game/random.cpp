// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/random.h"

#include <ctime>

namespace durak {

std::uint32_t SeedFromClock() { return static_cast<std::uint32_t>(std::time(nullptr)); }

}  // namespace durak

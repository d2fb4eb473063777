// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/levels.h"

#include <atomic>

#include "ai/habits.h"
#include "ai/strong_search.h"
#include "game/settings.h"

namespace durak {

namespace {
// Builds the decider for a level and keeps the strong level's playout count, which is handed over
// when a decider is made.
std::atomic<int> strongPlayouts{kStrongPlayouts};
}

// Zero or a negative count restores kStrongPlayouts.
void SetStrongLevelPlayouts(int playouts) { strongPlayouts = playouts > 0 ? playouts : kStrongPlayouts; }

int StrongLevelPlayouts() { return strongPlayouts.load(); }

std::unique_ptr<ComputerDecider> MakeLevelDecider(int level, std::uint32_t seed) {
    if (level == kLevelStrong) return std::make_unique<StrongDecider>(seed, strongPlayouts.load());
    if (level == kLevelEasy) return std::make_unique<EasyDecider>(seed);
    return nullptr;
}

}  // namespace durak

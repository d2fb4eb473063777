// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's levels other than today's rules, as the engine asks for them.
#pragma once

#include <cstdint>
#include <memory>

#include "game/computer_decider.h"

namespace durak {

// The decider of a level (kLevelStrong or kLevelEasy) with its own seeded stream; nullptr for kLevelNormal.
std::unique_ptr<ComputerDecider> MakeLevelDecider(int level, std::uint32_t seed);

// Playouts per decision of the strong level inside the game; tests may lower it to stay quick.
void SetStrongLevelPlayouts(int playouts);
// The playouts the strong level spends now (the hint spends the same).
int StrongLevelPlayouts();

}  // namespace durak

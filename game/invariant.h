// SPDX-License-Identifier: GPL-3.0-or-later
// A check of the game state's invariants, run by the tests and the self-play tool after every step.
#pragma once

#include <array>
#include <string>

#include "game/game_state.h"

namespace durak {

// Empty when the state is sound; otherwise a description of the first fault found.
// Checks: every card at most once across stock, hands and table (the rest is the discard);
// hands dense; cover slots only over attack cards (except the throw-ins to a taking human,
// which may lie on a cover position); counts and slots in range.
std::string CheckInvariant(const GameState& s);

// Which cards are in the stock, a hand or on the table (the rest are in the discard).
std::array<bool, 37> CardsInPlay(const GameState& s);

}  // namespace durak

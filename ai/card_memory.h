// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's memory of the cards the human took from the table.
#pragma once

#include "game/game_state.h"

namespace durak {

// Adds the cards now on the table (slots 1..AttackSlot, in slot order) to HumanKnown, each once.
void RememberTakenCards(GameState& s);
// Removes from HumanKnown every card now on the table (slots 1..AttackSlot).
void ForgetPlayedCards(GameState& s);

}  // namespace durak

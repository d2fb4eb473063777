// SPDX-License-Identifier: GPL-3.0-or-later
// The cards both players have seen go where they went (taken up, discarded), read from the move
// record, so that a position read back from its text knows them as the live game did.
#pragma once

#include "game/game_state.h"

namespace durak {

// Sets HumanTookMask, ComputerTookMask and DiscardMask from s.MoveHistory, as the engine keeps them
// while the game is played: a card taken joins its taker's mask and leaves it when laid again; a
// bout's cards that are not taken go to the discard. A record that cannot be read is read as far
// as it can be.
void RebuildSeenCards(GameState& s);

}  // namespace durak

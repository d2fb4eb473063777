// SPDX-License-Identifier: GPL-3.0-or-later
// The cards both players have seen (GameState's HumanTookMask, ComputerTookMask, DiscardMask) rebuilt
// from a game's move record, for a game taken up from the kept file, whose text does not hold them.
#pragma once

#include "game/game_state.h"

namespace durak {

void RebuildSeenCards(GameState& s);

}  // namespace durak

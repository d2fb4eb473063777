// SPDX-License-Identifier: GPL-3.0-or-later
// Sorting of the human's hand by the sort settings: by suit or by rank, trumps gathered at one end.
#pragma once

#include "game/game_state.h"
#include "game/settings.h"

namespace durak {

// Reorders HumanHand[0..HumanCount-1] in place; does nothing when sorting is off.
void SortHumanHand(GameState& s, const Settings& cfg);

}  // namespace durak

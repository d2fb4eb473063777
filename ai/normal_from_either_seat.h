// SPDX-License-Identifier: GPL-3.0-or-later
// Today's rules of the computer played from the human's seat: the position is seen with the seats
// swapped and today's choices are asked of it. For the bench's `normal` player in the human's seat
// and for the search's model of an opponent who plays as today's computer does.
#pragma once

#include <vector>

#include "ai/human_choices.h"
#include "game/random.h"

namespace durak {

// One of `legal` (which is not empty).
HumanChoice NormalHumanChoice(const GameState& s, const std::vector<HumanChoice>& legal, RandomSource& rng);

}  // namespace durak

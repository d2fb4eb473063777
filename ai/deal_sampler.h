// SPDX-License-Identifier: GPL-3.0-or-later
// A whole position consistent with what one side knows: the cards it has not seen dealt at random
// to the opponent's unknown places and to the stock above the trump.
#pragma once

#include "ai/public_view.h"
#include "game/random.h"

namespace durak {

GameState SampleDeal(const PublicView& v, RandomSource& rng);

}  // namespace durak

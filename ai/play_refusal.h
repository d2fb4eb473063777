// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a card of the human's hand may be played now, and if not, why: the same rules the mouse
// handlers apply, told in a form the words (game/table_words.h) can name.
#pragma once

#include "game/game_state.h"
#include "game/table_words.h"

namespace durak {

// PlayRefusal::None when the card can be laid now (an attack, a throw-in, a cover or a transfer).
PlayRefusal WhyNotPlayable(const GameState& s, CardCode card);

}  // namespace durak

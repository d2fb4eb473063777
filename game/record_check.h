// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a game's move record describes the game's state: read back to its last position, the
// record must show the same trump, stock, hands and table cards. A kept game whose record came
// from another game (or another moment of it) is caught here before it is taken up.
#pragma once

#include <string>

#include "game/game_state.h"

namespace durak {

// Empty when s.MoveHistory leads to the cards of s; otherwise what differs.
std::string RecordMismatch(const GameState& s);

}  // namespace durak

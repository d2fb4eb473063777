// SPDX-License-Identifier: GPL-3.0-or-later
// The game in progress as text, for keeping it between two runs of the program: versioned
// "key=value" lines, and a loader that checks every field and the state's invariants, so a
// damaged or foreign text is refused rather than trusted.
//
//   durak saved game
//   format=1
//   state=<the cards and bout fields in the text form of game/state_text.h>
//   lastoutcome=0|1|2
//   button=0|1          the action button is on the table
//   history=<the move record so far>
//
// Only a game at rest is kept: no card in the air, the human to move.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/game_state.h"

namespace durak {

inline constexpr int kSavedGameFormat = 1;

// The text of a game at rest (the caller has let the step timer run out).
std::string FormatSavedGame(const GameState& s);

// The game described by text, laid out as the table shows it, or nothing (the reason in
// *error) when the text is not a sound saved game of this format.
std::optional<GameState> ParseSavedGame(std::string_view text, std::string* error = nullptr);

}  // namespace durak

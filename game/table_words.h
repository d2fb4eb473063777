// SPDX-License-Identifier: GPL-3.0-or-later
// The table in words, for screen readers: cards as a player names them («дама пик»), the whole
// table as a description, and a short headline of what just happened and whose move it is.
#pragma once

#include <string>

#include "game/game_state.h"

namespace durak {

// «дама пик», «десятка червей».
std::string CardWords(CardCode c);
// "5 карт", "1 карта", "3 карты".
std::string CardCountWords(int n);

// Everything on the table, in the order a player looks at it: the trump, the stock, the computer's
// cards, the pairs on the table, the hand, the selection or target choice, whose move, the button.
std::string TableDescription(const GameState& s);
// The last card laid and whose move it is now: what changes with every move.
std::string TableHeadline(const GameState& s);
// The accessible name: the headline, then what the keys have selected (a card of the hand, or during a
// choice of place the chosen place), so that every key press is heard.
std::string TableName(const GameState& s);
// The result of a game (GameState::LastOutcome).
std::string GameResultWords(int outcome);

}  // namespace durak

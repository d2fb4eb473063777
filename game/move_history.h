// SPDX-License-Identifier: GPL-3.0-or-later
// The one-line record of the game in progress: cards and counts as one character each (value + 48).
#pragma once

#include <string>

#include "game/game_state.h"

namespace durak {

inline char HistoryChar(int value) { return static_cast<char>(value + 48); }

// "|", for the first deal the trump card and "|", then each hand as count "[" cards "]", then the stock count.
void AppendDealRecord(GameState& s, bool firstDeal);
// "h" or "c" followed by the card.
void AppendMove(GameState& s, char who, CardCode card);

}  // namespace durak

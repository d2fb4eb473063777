// SPDX-License-Identifier: GPL-3.0-or-later
// Move legality: whether a card may be laid now, and how many more attack cards the table can take.
// Pure functions of the game state; callers may ask them about hypothetical states.
#pragma once

#include "game/game_state.h"

namespace durak {

// How many more attack cards the table can take against a defender now holding n cards (0..6).
int RoomForAttack(const GameState& s, int n);
// The card may be laid now as the kind of card AttackTurn asks for: lead, throw-in, or cover of DefenceSlot.
bool CanPlayCard(const GameState& s, int card);
// The card may be laid now as a transfer (transfer variant only).
bool CanTransferCard(const GameState& s, int card);

}  // namespace durak

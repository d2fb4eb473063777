// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's choice of transfer card and of cover. Rules of thumb; no chance involved.
#pragma once

#include "game/game_state.h"

namespace durak {

// Hand index of the card to transfer with, or kNone (do not transfer).
int ChooseTransferCard(const GameState& s);
// Hand index of the card that covers the attack card in DefenceSlot, or kNone (take instead).
int ChooseCoverCard(const GameState& s);

}  // namespace durak

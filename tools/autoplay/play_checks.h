// SPDX-License-Identifier: GPL-3.0-or-later
// What the scripted players check around each thing they do: a snapshot of what a move may change,
// and whether a card the human laid went where the choice meant and into the move record.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ai/human_choices.h"
#include "game/game_state.h"

namespace durak {

class TForm1;

namespace autoplay {

// What a choice or a stray event may change, compared before and after.
struct Snapshot {
    std::array<CardCode, kTableSlots + 1> table;
    int human, computer, stock, games;
    std::string history;
    bool busy;
    std::vector<CardCode> hand;  // sorted: a new sort order is no change

    bool operator==(const Snapshot&) const = default;
};

Snapshot TakeSnapshot(TForm1& form);

const char* KindName(HumanChoice::Kind kind);

// The move record grew by exactly the human's move of card.
bool MoveRecorded(const Snapshot& before, const GameState& s, CardCode card);
// After a recorded card of choice was laid (the game not ended by it): "" when it left the hand or
// flies to the slot the choice meant, else what went wrong.
std::string CheckCardPlace(TForm1& form, const HumanChoice& choice, CardCode card, int oldAttackSlot);

}  // namespace autoplay
}  // namespace durak

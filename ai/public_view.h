// SPDX-License-Identifier: GPL-3.0-or-later
// What one side of the table can know: its own hand, the table, every card seen (laid, covered,
// discarded, taken up and not laid since), the turned trump, the counts of the hands and the stock,
// and the bout as the rules stand. The searching level sees the game through this alone.
#pragma once

#include <array>
#include <cstdint>

#include "game/game_state.h"

namespace durak {

struct PublicView {
    Side seat = kComputer;
    bool transferVariant = true;
    CardCode trump = kNoCard;  // the card turned under the stock (seen by both for good)

    std::array<CardCode, 36> hand{};  // the seat's own hand, in its order
    int handCount = 0;
    int opponentCount = 0;
    int stockCount = 0;
    std::array<CardCode, kTableSlots + 1> table{};  // slots 1..12

    std::uint64_t opponentKnown = 0;  // cards known to be in the opponent's hand
    std::uint64_t ownKnown = 0;       // cards of the own hand the opponent knows of
    std::uint64_t discard = 0;

    // The bout as the engine's rules stand (all of it shown on the table or by the button).
    int attacker = kNobody;
    int attackSlot = 0;
    int defenceSlot = 1;
    bool attackTurn = false;
    bool transferOpen = false;
    int throwInLeft = 255;
    int takeAllowance = 0;
    bool humanTakes = false;
    bool computerTakes = false;
    std::uint8_t buttonMode = kButtonBito;
    bool buttonShown = false;
    std::uint8_t drawFirst = kHuman;
    bool gameInProgress = false;

    // Cards no one has seen where they are: in the opponent's hand or in the stock above the trump.
    std::uint64_t Unseen() const;
    // Once the stock is empty the opponent holds exactly the cards not accounted for elsewhere.
    bool OpponentHandDeduced() const { return stockCount == 0; }
};

// The only way a view is made. Reads the seat's own hand, the table, the counts, the flags, the
// turned trump and the cards the engine records as seen; never the other hand or the stock's order.
PublicView MakePublicView(const GameState& s, Side seat);

}  // namespace durak

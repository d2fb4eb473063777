// SPDX-License-Identifier: GPL-3.0-or-later
// The seam through which a level other than today's takes the computer's decisions. The engine asks
// at the very points where today's rules decide, and carries out what it is told after checking it
// against the rules (a move that is not allowed makes the computer end its attack, or take).
#pragma once

#include <array>

#include "game/game_state.h"

namespace durak {

struct DefenceDecision {
    enum Kind { Take, Transfer, Cover } kind = Take;
    int transferIndex = kNone;        // for Transfer: the hand index of the card
    std::array<CardCode, 6> covers{};  // for Cover: one card for each open attack card, lowest slot first
    int coverCount = 0;
};

class ComputerDecider {
public:
    virtual ~ComputerDecider() = default;
    // The computer attacks and no card of the table is open: the hand index of the card to lay, or
    // kNone to end the attack (not at a lead, when the table is empty).
    virtual int Attack(const GameState& s) = 0;
    // The human attacks and the computer has not taken yet: transfer, cover every open card, or take.
    virtual DefenceDecision Defend(const GameState& s) = 0;
    // The human has pressed TAKE: the cards to throw in, in the order they are laid; returns their number.
    virtual int ThrowIns(const GameState& s, std::array<CardCode, 6>& plan) = 0;
};

}  // namespace durak

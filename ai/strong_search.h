// SPDX-License-Identifier: GPL-3.0-or-later
// The searching level: for each decision it deals the cards it cannot see in many ways consistent
// with what it knows (ai/public_view.h), plays every legal action out to the end of the game on each
// deal, with quick habits for both sides (the opponent's drawn from a mix of plausible ones), and
// takes the action with the best average result. The budget is counted in playouts, not time, so a
// seed gives the same move on every machine; a move with no alternative is not searched.
#pragma once

#include <cstdint>
#include <vector>

#include "ai/human_choices.h"
#include "ai/public_view.h"
#include "game/computer_decider.h"
#include "game/random.h"

namespace durak {

// Playouts per decision the shipped level spends.
constexpr int kStrongPlayouts = 240;

// The move the searching level would make for the view's seat, either one, in the human's terms:
// a card with its hand index (and the slot it covers), or the action button (end the attack, take,
// or stop throwing in). For the computer's seat, a cover of several open cards is named by its
// first card and a throw-in plan by its first card.
HumanChoice StrongMove(const PublicView& v, std::uint32_t seed, int playouts = kStrongPlayouts,
                       bool* searched = nullptr);

// The searching level in the computer's seat. Each decision takes the next seed of its own stream.
class StrongDecider : public ComputerDecider {
public:
    explicit StrongDecider(std::uint32_t seed, int playouts = kStrongPlayouts) : rng_(seed), playouts_(playouts) {}
    int Attack(const GameState& s) override;
    DefenceDecision Defend(const GameState& s) override;
    int ThrowIns(const GameState& s, std::array<CardCode, 6>& plan) override;
    // Whether the last decision had alternatives and so was searched.
    bool LastSearched() const { return searched_; }

private:
    SeededRandom rng_;
    int playouts_;
    bool searched_ = false;
};

// The searching level in the human's seat, seeing only what the human sees.
HumanChoice StrongHumanChoice(const GameState& s, std::uint32_t seed, int playouts = kStrongPlayouts,
                              bool* searched = nullptr);

}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// Simple habits of play, for either seat: the easy level's, the bench's players and the search's
// models of an opponent. The human's seat chooses among its legal moves; the computer's seat
// answers the engine's questions (game/computer_decider.h).
#pragma once

#include <memory>
#include <vector>

#include "ai/human_choices.h"
#include "game/computer_decider.h"
#include "game/random.h"

namespace durak {

enum class Habit {
    Greedy,      // spends its cheapest card; see the README's definition
    Cautious,    // covers only with cheap plain cards, else takes
    ThrowAll,    // attacks with every card it can
    Random,      // uniform among the legal moves
};

// A card's worth to the simple habits: its rank (6..14) plus 20 for a trump.
int CardValue(const GameState& s, CardCode c);

// The human's seat: one of `legal` (which is not empty).
HumanChoice ChooseByHabit(Habit habit, const GameState& s, const std::vector<HumanChoice>& legal, RandomSource& rng);

// The computer's seat.
class HabitDecider : public ComputerDecider {
public:
    HabitDecider(Habit habit, RandomSource& rng) : habit_(habit), rng_(&rng) {}
    void SetHabit(Habit habit) { habit_ = habit; }
    void SetRandom(RandomSource& rng) { rng_ = &rng; }
    int Attack(const GameState& s) override;
    DefenceDecision Defend(const GameState& s) override;
    int ThrowIns(const GameState& s, std::array<CardCode, 6>& plan) override;

private:
    Habit habit_;
    RandomSource* rng_;
};

// The easy level: the greedy habits, but one decision in three uniformly at random among the legal
// ones, from its own stream. A decision is what the human's seat decides at one click: each card laid
// (every cover of a defence, every throw-in), a transfer, the button.
class EasyDecider : public ComputerDecider {
public:
    explicit EasyDecider(std::uint32_t seed) : rng_(seed), greedy_(Habit::Greedy, rng_), random_(Habit::Random, rng_) {}
    int Attack(const GameState& s) override;
    DefenceDecision Defend(const GameState& s) override;
    int ThrowIns(const GameState& s, std::array<CardCode, 6>& plan) override;

private:
    bool RandomTurn();
    SeededRandom rng_;
    HabitDecider greedy_;
    HabitDecider random_;
};

HumanChoice EasyChoice(const GameState& s, const std::vector<HumanChoice>& legal, RandomSource& rng);

}  // namespace durak

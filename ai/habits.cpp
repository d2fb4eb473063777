// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/habits.h"

#include <algorithm>

#include "ai/legality.h"

namespace durak {

namespace {

const HumanChoice* FindButton(const std::vector<HumanChoice>& legal) {
    for (const HumanChoice& c : legal)
        if (c.kind == HumanChoice::Button) return &c;
    return nullptr;
}

// The lowest-valued choice of a kind (the first of equals), or nullptr.
const HumanChoice* Lowest(const GameState& s, const std::vector<HumanChoice>& legal, HumanChoice::Kind kind) {
    const HumanChoice* best = nullptr;
    for (const HumanChoice& c : legal) {
        if (c.kind != kind) continue;
        if (!best || CardValue(s, s.HumanHand[c.index]) < CardValue(s, s.HumanHand[best->index])) best = &c;
    }
    return best;
}

bool PlainAndLow(const GameState& s, CardCode c) { return !s.IsTrump(c) && Rank(c) <= 10; }

// Whether a habit presses on with its cheapest card (worth `value`) in an attack already begun.
bool KeepsAttacking(Habit habit, const GameState& s, int value) {
    return habit == Habit::ThrowAll || s.StockCount == 0 || value <= 11;
}

// Whether a habit covers with its cheapest covering card, holding `handCount` cards.
bool Covers(Habit habit, const GameState& s, CardCode c, int handCount) {
    if (s.StockCount == 0) return true;
    if (habit == Habit::Cautious) return PlainAndLow(s, c);
    return CardValue(s, c) < 32 || handCount <= 3;
}

}  // namespace

int CardValue(const GameState& s, CardCode c) { return Rank(c) + (s.IsTrump(c) ? 20 : 0); }

HumanChoice ChooseByHabit(Habit habit, const GameState& s, const std::vector<HumanChoice>& legal, RandomSource& rng) {
    if (habit == Habit::Random) return legal[rng.Below(static_cast<int>(legal.size()))];
    const HumanChoice* button = FindButton(legal);
    if (s.AttackTurn) {
        const HumanChoice* card = Lowest(s, legal, HumanChoice::Attack);
        if (!card) return button ? *button : legal.front();
        const int value = CardValue(s, s.HumanHand[card->index]);
        if (s.AttackSlot == 0 || !button || KeepsAttacking(habit, s, value)) return *card;
        return *button;
    }
    if (const HumanChoice* t = Lowest(s, legal, HumanChoice::Transfer))
        if (!s.IsTrump(s.HumanHand[t->index]) || s.StockCount == 0) return *t;
    const HumanChoice* cover = Lowest(s, legal, HumanChoice::Cover);
    if (cover && (!button || Covers(habit, s, s.HumanHand[cover->index], s.HumanCount))) return *cover;
    return button ? *button : legal.front();
}

HumanChoice EasyChoice(const GameState& s, const std::vector<HumanChoice>& legal, RandomSource& rng) {
    return ChooseByHabit(rng.Below(3) == 0 ? Habit::Random : Habit::Greedy, s, legal, rng);
}

int HabitDecider::Attack(const GameState& s) {
    std::vector<int> playable;
    for (int i = 0; i < s.ComputerCount; ++i)
        if (CanPlayCard(s, s.ComputerHand[i])) playable.push_back(i);
    if (playable.empty()) return kNone;
    const bool lead = s.AttackSlot == 0;
    if (habit_ == Habit::Random) {
        const int n = static_cast<int>(playable.size()) + (lead ? 0 : 1);
        const int k = rng_->Below(n);
        return k < static_cast<int>(playable.size()) ? playable[k] : kNone;
    }
    int best = playable.front();
    for (int i : playable)
        if (CardValue(s, s.ComputerHand[i]) < CardValue(s, s.ComputerHand[best])) best = i;
    if (lead || KeepsAttacking(habit_, s, CardValue(s, s.ComputerHand[best]))) return best;
    return kNone;
}

DefenceDecision HabitDecider::Defend(const GameState& s) {
    std::vector<int> transfers;
    if (RoomForAttack(s, s.HumanCount) > 0)
        for (int i = 0; i < s.ComputerCount; ++i)
            if (CanTransferCard(s, s.ComputerHand[i])) transfers.push_back(i);

    // Covers for every open card, lowest slot first; false when some card is not covered.
    DefenceDecision cover;
    cover.kind = DefenceDecision::Cover;
    const bool random = habit_ == Habit::Random;
    auto planCovers = [&]() {
        std::uint64_t used = 0;
        GameState probe = s;
        probe.AttackTurn = false;
        int left = s.ComputerCount;
        for (int k = 1; k <= 11; k += 2) {
            if (!s.IsOpenAttackSlot(k)) continue;
            probe.DefenceSlot = k;
            std::vector<CardCode> options;
            for (int i = 0; i < s.ComputerCount; ++i) {
                const CardCode c = s.ComputerHand[i];
                if (!(used & CardBit(c)) && CanPlayCard(probe, c)) options.push_back(c);
            }
            if (options.empty()) return false;
            CardCode c = options.front();
            if (random) {
                c = options[rng_->Below(static_cast<int>(options.size()))];
            } else {
                for (CardCode o : options)
                    if (CardValue(s, o) < CardValue(s, c)) c = o;
                if (!Covers(habit_, s, c, left)) return false;
            }
            used |= CardBit(c);
            cover.covers[cover.coverCount++] = c;
            --left;
        }
        return true;
    };

    if (random) {
        const bool canCover = planCovers();
        const int n = static_cast<int>(transfers.size()) + (canCover ? 1 : 0) + 1;
        const int k = rng_->Below(n);
        DefenceDecision d;
        if (k < static_cast<int>(transfers.size())) {
            d.kind = DefenceDecision::Transfer;
            d.transferIndex = transfers[k];
            return d;
        }
        if (canCover && k == static_cast<int>(transfers.size())) return cover;
        return d;
    }
    if (!transfers.empty()) {
        int best = transfers.front();
        for (int i : transfers)
            if (CardValue(s, s.ComputerHand[i]) < CardValue(s, s.ComputerHand[best])) best = i;
        if (!s.IsTrump(s.ComputerHand[best]) || s.StockCount == 0) {
            DefenceDecision d;
            d.kind = DefenceDecision::Transfer;
            d.transferIndex = best;
            return d;
        }
    }
    if (planCovers()) return cover;
    return DefenceDecision{};
}

int HabitDecider::ThrowIns(const GameState& s, std::array<CardCode, 6>& plan) {
    std::vector<CardCode> cards;
    for (int i = 0; i < s.ComputerCount; ++i)
        if (CanPlayCard(s, s.ComputerHand[i])) cards.push_back(s.ComputerHand[i]);
    std::stable_sort(cards.begin(), cards.end(),
                     [&s](CardCode a, CardCode b) { return CardValue(s, a) < CardValue(s, b); });
    int limit = std::min({RoomForAttack(s, s.HumanCount), 6, static_cast<int>(cards.size())});
    if (habit_ == Habit::Random) {
        for (int i = static_cast<int>(cards.size()) - 1; i > 0; --i) std::swap(cards[i], cards[rng_->Below(i + 1)]);
        limit = limit > 0 ? rng_->Below(limit + 1) : 0;
    }
    int n = 0;
    for (int i = 0; i < limit; ++i) {
        if (habit_ != Habit::Random && !KeepsAttacking(habit_, s, CardValue(s, cards[i]))) break;
        plan[n++] = cards[i];
    }
    return n;
}

}  // namespace durak

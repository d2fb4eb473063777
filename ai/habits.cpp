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

int RandomPick(RandomSource& rng, std::size_t options) {
    // One more than the options: stopping or taking is a legal action like any card.
    const int k = rng.Below(static_cast<int>(options) + 1);
    return k == static_cast<int>(options) ? kNone : k;
}

// One move of a defence in the computer's seat, as the human's seat offers it: a transfer with a card
// (before any cover), or one card laid on one open attack card.
struct DefenceOption {
    int slot = 0;
    CardCode card = kNoCard;
    int transferIndex = kNone;
};

// The computer's defence made one move at a time, each move a decision as in the human's seat:
// `decide(options, handCount)` picks an option's index, or kNone to take.
template <class Decide>
DefenceDecision DefendMoveByMove(const GameState& s, Decide decide) {
    std::vector<DefenceOption> transfers;
    if (RoomForAttack(s, s.HumanCount) > 0)
        for (int i = 0; i < s.ComputerCount; ++i)
            if (CanTransferCard(s, s.ComputerHand[i])) transfers.push_back({0, s.ComputerHand[i], i});
    GameState probe = s;
    probe.AttackTurn = false;
    std::array<CardCode, kTableSlots + 1> coverOf{};
    coverOf.fill(kNoCard);
    std::uint64_t used = 0;
    int handCount = s.ComputerCount;
    std::vector<DefenceOption> options = transfers;
    for (;;) {
        bool open = false;
        for (int k = 1; k <= 11; k += 2) {
            if (!s.IsOpenAttackSlot(k) || coverOf[k] != kNoCard) continue;
            open = true;
            probe.DefenceSlot = k;
            for (int i = 0; i < s.ComputerCount; ++i) {
                const CardCode c = s.ComputerHand[i];
                if (!(used & CardBit(c)) && CanPlayCard(probe, c)) options.push_back({k, c, kNone});
            }
        }
        if (!open) break;
        const int pick = decide(options, handCount);
        if (pick == kNone) return DefenceDecision{};
        const DefenceOption chosen = options[pick];
        if (chosen.transferIndex != kNone) {
            DefenceDecision d;
            d.kind = DefenceDecision::Transfer;
            d.transferIndex = chosen.transferIndex;
            return d;
        }
        coverOf[chosen.slot] = chosen.card;
        used |= CardBit(chosen.card);
        --handCount;
        options.clear();  // a transfer is open only before the first cover
    }
    DefenceDecision cover;
    cover.kind = DefenceDecision::Cover;
    for (int k = 1; k <= 11; k += 2)
        if (coverOf[k] != kNoCard) cover.covers[cover.coverCount++] = coverOf[k];
    return cover;
}

// The greedy habit's move among `options`, as ChooseByHabit makes it in the human's seat.
int GreedyDefenceMove(const GameState& s, const std::vector<DefenceOption>& options, int handCount) {
    int transfer = kNone, cover = kNone;
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        int& best = options[i].transferIndex != kNone ? transfer : cover;
        if (best == kNone || CardValue(s, options[i].card) < CardValue(s, options[best].card)) best = i;
    }
    if (transfer != kNone && (!s.IsTrump(options[transfer].card) || s.StockCount == 0)) return transfer;
    if (cover != kNone && Covers(Habit::Greedy, s, options[cover].card, handCount)) return cover;
    return kNone;
}

// The cards the computer may throw in to a taker, cheapest first, and how many fit.
std::vector<CardCode> ThrowInCards(const GameState& s, int& limit) {
    std::vector<CardCode> cards;
    for (int i = 0; i < s.ComputerCount; ++i)
        if (CanPlayCard(s, s.ComputerHand[i])) cards.push_back(s.ComputerHand[i]);
    std::stable_sort(cards.begin(), cards.end(),
                     [&s](CardCode a, CardCode b) { return CardValue(s, a) < CardValue(s, b); });
    limit = std::min({RoomForAttack(s, s.HumanCount), 6, static_cast<int>(cards.size())});
    return cards;
}

// Throw-ins one card at a time, each card a decision as in the human's seat: `decide(cards)` picks
// the index of the next card among those left (cheapest first), or kNone to stop.
template <class Decide>
int ThrowInCardByCard(const GameState& s, std::array<CardCode, 6>& plan, Decide decide) {
    int limit = 0;
    std::vector<CardCode> cards = ThrowInCards(s, limit);
    int n = 0;
    while (n < limit) {
        const int pick = decide(cards);
        if (pick == kNone) break;
        plan[n++] = cards[pick];
        cards.erase(cards.begin() + pick);
    }
    return n;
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
    if (habit_ == Habit::Random)
        return DefendMoveByMove(s, [this](const std::vector<DefenceOption>& options, int) {
            return RandomPick(*rng_, options.size());
        });
    std::vector<int> transfers;
    if (RoomForAttack(s, s.HumanCount) > 0)
        for (int i = 0; i < s.ComputerCount; ++i)
            if (CanTransferCard(s, s.ComputerHand[i])) transfers.push_back(i);

    // Covers for every open card, lowest slot first; false when some card is not covered.
    DefenceDecision cover;
    cover.kind = DefenceDecision::Cover;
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
            for (CardCode o : options)
                if (CardValue(s, o) < CardValue(s, c)) c = o;
            if (!Covers(habit_, s, c, left)) return false;
            used |= CardBit(c);
            cover.covers[cover.coverCount++] = c;
            --left;
        }
        return true;
    };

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
    if (habit_ == Habit::Random)
        return ThrowInCardByCard(s, plan, [this](const std::vector<CardCode>& cards) {
            return RandomPick(*rng_, cards.size());
        });
    int limit = 0;
    const std::vector<CardCode> cards = ThrowInCards(s, limit);
    int n = 0;
    for (int i = 0; i < limit; ++i) {
        if (!KeepsAttacking(habit_, s, CardValue(s, cards[i]))) break;
        plan[n++] = cards[i];
    }
    return n;
}

bool EasyDecider::RandomTurn() { return rng_.Below(3) == 0; }

int EasyDecider::Attack(const GameState& s) { return RandomTurn() ? random_.Attack(s) : greedy_.Attack(s); }

DefenceDecision EasyDecider::Defend(const GameState& s) {
    return DefendMoveByMove(s, [this, &s](const std::vector<DefenceOption>& options, int handCount) {
        return RandomTurn() ? RandomPick(rng_, options.size()) : GreedyDefenceMove(s, options, handCount);
    });
}

int EasyDecider::ThrowIns(const GameState& s, std::array<CardCode, 6>& plan) {
    return ThrowInCardByCard(s, plan, [this, &s](const std::vector<CardCode>& cards) {
        if (RandomTurn()) return RandomPick(rng_, cards.size());
        return cards.empty() || !KeepsAttacking(Habit::Greedy, s, CardValue(s, cards.front())) ? kNone : 0;
    });
}

}  // namespace durak

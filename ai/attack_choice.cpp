// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's choice of lead and throw-in, with its one element of chance, and its throw-ins to a taker.
#include "ai/attack_choice.h"

#include <algorithm>
#include <vector>

#include "ai/legality.h"

namespace durak {

namespace {

constexpr int kTopRank = 14;
constexpr int kMaxPlan = 6;
constexpr int kFewHumanCards = 3;      // fewer than this, with the stock empty: add the highest card
constexpr int kReplaceAboveHuman = 2;  // human holds more than this: prefer a plain card of the same rank
constexpr int kRandomStockAbove = 6;   // the random stop applies while the stock holds more than this
constexpr int kRandomHandBelow = 7;    // ... and the computer holds fewer than this

template <typename Cards>
bool HasRank(const Cards& cards, int count, int r) {
    for (int i = 0; i < count; ++i) {
        if (cards[i] != kNoCard && Rank(cards[i]) == r) return true;
    }
    return false;
}

int RankAt(const GameState& s, int handIndex) { return Rank(s.ComputerHand[handIndex]); }

// The last hand index among the candidates with rank r that satisfies keep (kNone if none).
template <typename Keep>
int LastOfRank(const GameState& s, const std::vector<int>& candidates, int r, Keep keep) {
    int chosen = kNone;
    for (int i : candidates) {
        if (RankAt(s, i) == r && keep(s.ComputerHand[i])) chosen = i;
    }
    return chosen;
}

// Phase A: the lead among ranks the human has not been seen to hold. Returns kNone with no candidate.
int ChooseLead(const GameState& s) {
    std::vector<int> cand;
    if (s.StockCount == 0) {
        for (int i = 0; i < s.ComputerCount; ++i) {
            if (!HasRank(s.HumanHand, s.HumanCount, RankAt(s, i))) cand.push_back(i);
        }
    } else {
        for (int i = 0; i < s.ComputerCount; ++i) {
            const CardCode c = s.ComputerHand[i];
            if (!s.IsTrump(c) && !HasRank(s.HumanKnown, s.HumanKnownCount, Rank(c))) cand.push_back(i);
        }
    }
    const int n = static_cast<int>(cand.size());
    if (n == 0) return kNone;

    // Repeated ranks score by how many of the same rank follow, the lower the rank the more.
    std::vector<int> score(n, 0);
    for (int j = 0; j + 1 < n; ++j) {
        int later = 0;
        for (int k = j + 1; k < n; ++k) {
            if (RankAt(s, cand[k]) == RankAt(s, cand[j])) ++later;
        }
        if (later > 0) score[j] = later * (kTopRank - RankAt(s, cand[j]));
    }
    const int best = *std::max_element(score.begin(), score.end());
    int chosen = 0;
    for (int j = 0; j < n; ++j) {
        if (score[j] == best) chosen = j;
    }

    bool equalScores = false;
    for (int j = 0; j < n && !equalScores; ++j) {
        for (int k = j + 1; k < n; ++k) {
            if (score[j] != 0 && score[j] == score[k]) {
                equalScores = true;
                break;
            }
        }
    }
    if (!equalScores && n > 1) {
        // The average rule: a rank just below the average of the candidates.
        int sum = 0;
        for (int i : cand) sum += RankAt(s, i);
        const int average = sum / n;
        int bestD = 0;
        int pick = -1;
        for (int j = 0; j < n; ++j) {
            const int d = average - RankAt(s, cand[j]);
            if (d > 0 && (pick < 0 || d <= bestD)) {
                bestD = d;
                pick = j;
            }
        }
        if (pick >= 0) chosen = pick;
    }
    return cand[chosen];
}

// Phase B: throw-in, or the lead when phase A found nothing. Returns kNone to decline.
int ChooseThrowIn(const GameState& s) {
    std::vector<int> cand;
    for (int i = 0; i < s.ComputerCount; ++i) {
        if (CanPlayCard(s, s.ComputerHand[i])) cand.push_back(i);
    }
    if (cand.empty()) return kNone;
    const bool stockLeft = s.StockCount > 0;
    const bool highest = s.HumanCount < kFewHumanCards && !stockLeft;
    int target = RankAt(s, cand[0]);
    for (int i : cand) target = highest ? std::max(target, RankAt(s, i)) : std::min(target, RankAt(s, i));
    int chosen = LastOfRank(s, cand, target, [](CardCode) { return true; });

    if (stockLeft && s.IsTrump(s.ComputerHand[chosen])) {
        int m = kTopRank;
        for (int i : cand) {
            if (!s.IsTrump(s.ComputerHand[i])) m = std::min(m, RankAt(s, i));
        }
        const int plain = LastOfRank(s, cand, m, [&s](CardCode c) { return !s.IsTrump(c); });
        if (plain != kNone) chosen = plain;
    }
    // While the stock lasts the computer never leads or adds a trump.
    if (stockLeft && s.IsTrump(s.ComputerHand[chosen])) return kNone;
    return chosen;
}

// Phase C: at the end of the game, lead a card the human can neither beat nor match. kNone if none.
int ChooseEndGameLead(const GameState& s) {
    std::vector<int> cand;
    for (int i = 0; i < s.ComputerCount; ++i) {
        const CardCode c = s.ComputerHand[i];
        bool answered = false;
        for (int h = 0; h < s.HumanCount && !answered; ++h) {
            const CardCode hc = s.HumanHand[h];
            answered = (Suit(hc) == Suit(c) && Rank(hc) > Rank(c)) || (s.IsTrump(hc) && !s.IsTrump(c)) ||
                       Rank(hc) == Rank(c);
        }
        if (!answered) cand.push_back(i);
    }
    if (cand.empty()) return kNone;
    int m = kTopRank;
    for (int i : cand) m = std::min(m, RankAt(s, i));
    int chosen = LastOfRank(s, cand, m, [](CardCode) { return true; });
    if (s.IsTrump(s.ComputerHand[chosen])) {
        const int plain = LastOfRank(s, cand, m, [&s](CardCode c) { return !s.IsTrump(c); });
        if (plain != kNone) chosen = plain;
    }
    return chosen;
}

// Phase D's random stop before the 4th, 5th and 6th attack card. Every draw of a case is always taken.
bool StopsAtRandom(const GameState& s, RandomSource& rng) {
    if (!(s.StockCount > kRandomStockAbove && s.ComputerCount < kRandomHandBelow)) return false;
    switch (s.AttackSlot) {
        case 6: {
            const bool a = rng.Below(100) < 20;
            const bool b = rng.Below(100) < 40;
            const bool c = rng.Below(100) < 60;
            return a || b || c;
        }
        case 8: {
            const bool a = rng.Below(100) < 40;
            const bool b = rng.Below(100) < 60;
            return a || b;
        }
        case 10:
            return rng.Below(100) < 60;
        default:
            return false;
    }
}

}  // namespace

int ChooseAttackCard(const GameState& s, RandomSource& rng) {
    const bool lead = s.AttackSlot == 0;
    int chosen = lead ? ChooseLead(s) : kNone;
    if (chosen == kNone) {
        chosen = ChooseThrowIn(s);
        if (chosen == kNone) return kNone;
    }
    if (lead && s.StockCount == 0) {
        const int endGame = ChooseEndGameLead(s);
        if (endGame != kNone) chosen = endGame;
    }

    // The finish: keep a trump back when a plain card of the same rank will do.
    if (s.HumanCount > kReplaceAboveHuman) {
        const int r = RankAt(s, chosen);
        for (int i = 0; i < s.ComputerCount; ++i) {
            if (RankAt(s, i) == r && !s.IsTrump(s.ComputerHand[i])) chosen = i;
        }
    }
    if (StopsAtRandom(s, rng)) return kNone;
    return chosen;
}

void PlanThrowIns(GameState& s) {
    std::vector<CardCode> plan;
    for (int i = 0; i < s.ComputerCount; ++i) {
        const CardCode c = s.ComputerHand[i];
        if (s.StockCount > 0 && s.IsTrump(c)) continue;
        if (CanPlayCard(s, c)) plan.push_back(c);
    }
    const int limit = std::min(RoomForAttack(s, s.HumanCount), kMaxPlan);
    if (static_cast<int>(plan.size()) > limit) plan.resize(limit);
    s.ComputerPlan.fill(kNoCard);
    std::copy(plan.begin(), plan.end(), s.ComputerPlan.begin());
    s.ComputerPlanCount = static_cast<int>(plan.size());
}

}  // namespace durak

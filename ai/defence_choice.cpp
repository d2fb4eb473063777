// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's choice of transfer card and of cover: rules of thumb on rank, suit, stock and memory.
#include "ai/defence_choice.h"

#include <vector>

#include "ai/legality.h"

namespace durak {

namespace {

constexpr int kHighTrumpAbove = 11;        // queen, king and ace of trumps are kept from transfers
constexpr int kTransferStockReserve = 3;   // with more stock than this, high trumps stay in hand
constexpr int kTrumpTransferHandMax = 3;   // empty stock: trumps transfer only from a hand this small
constexpr int kTakeHumanHand = 6;          // the take rule: the human holds this many cards or more
constexpr int kTakeStockAbove = 6;         // ... and the stock holds more than this

// Does any of the first `count` cards of `cards` have rank r?
template <typename Cards>
bool HasRank(const Cards& cards, int count, int r) {
    for (int i = 0; i < count; ++i) {
        if (cards[i] != kNoCard && Rank(cards[i]) == r) return true;
    }
    return false;
}

bool RankOnTable(const GameState& s, int r) {
    for (int slot = 1; slot <= s.AttackSlot && slot <= kTableSlots; ++slot) {
        if (s.Table[slot] != kNoCard && Rank(s.Table[slot]) == r) return true;
    }
    return false;
}

// The last hand index of the lowest rank among the candidates (kNone when there are none).
int LastOfLowestRank(const GameState& s, const std::vector<int>& candidates) {
    int chosen = kNone;
    for (int i : candidates) {
        if (chosen == kNone || Rank(s.ComputerHand[i]) <= Rank(s.ComputerHand[chosen])) chosen = i;
    }
    return chosen;
}

}  // namespace

int ChooseTransferCard(const GameState& s) {
    int result = kNone;
    if (!(s.StockCount == 0 && s.ComputerCount > kTrumpTransferHandMax)) {
        for (int i = 0; i < s.ComputerCount; ++i) {
            if (CanTransferCard(s, s.ComputerHand[i])) result = i;
        }
    }
    // A plain card always wins over a trump.
    for (int i = 0; i < s.ComputerCount; ++i) {
        const CardCode c = s.ComputerHand[i];
        if (CanTransferCard(s, c) && !s.IsTrump(c)) result = i;
    }
    if (result != kNone && s.StockCount > kTransferStockReserve) {
        const CardCode c = s.ComputerHand[result];
        if (s.IsTrump(c) && Rank(c) > kHighTrumpAbove) result = kNone;
    }
    return result;
}

int ChooseCoverCard(const GameState& s) {
    const bool stockLeft = s.StockCount > 0;
    std::vector<int> candidates;
    for (int i = 0; i < s.ComputerCount; ++i) {
        const CardCode c = s.ComputerHand[i];
        if (!CanPlayCard(s, c)) continue;
        if (stockLeft) {
            if (!s.IsTrump(c) && !HasRank(s.HumanKnown, s.HumanKnownCount, Rank(c))) candidates.push_back(i);
        } else {
            if (!HasRank(s.HumanHand, s.HumanCount, Rank(c))) candidates.push_back(i);
        }
    }

    if (candidates.empty()) {
        // Early in the game it rather takes than beat against its rules.
        if (s.HumanCount >= kTakeHumanHand && s.StockCount > kTakeStockAbove) return kNone;
        for (int i = 0; i < s.ComputerCount; ++i) {
            if (CanPlayCard(s, s.ComputerHand[i])) candidates.push_back(i);
        }
    }

    int chosen = LastOfLowestRank(s, candidates);

    if (stockLeft) {
        // Prefer a cover that brings no new rank to the table.
        std::vector<int> onTable;
        for (int i : candidates) {
            if (RankOnTable(s, Rank(s.ComputerHand[i]))) onTable.push_back(i);
        }
        if (!onTable.empty()) chosen = LastOfLowestRank(s, onTable);
    }
    return chosen;
}

}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/invariant.h"

#include <algorithm>
#include <array>

namespace durak {

namespace {

// Looks for contradictions in a game state and reports the first one as text, or an empty string.
// The slot and count ranges are tested first, then the hands, and then every card from stock,
// hands and table is tallied by its code to find duplicates. Both public functions take their
// counts from Dealt, so a running deal is judged by the cards already assigned to the hands and
// not by those already shown.
std::string CheckHand(const char* name, const std::array<CardCode, 36>& hand, int count, int dealt) {
    if (count < 0 || count > 36) return std::string(name) + " count out of range: " + std::to_string(count);
    for (int i = 0; i < dealt; ++i)
        if (!IsCard(hand[i])) return std::string(name) + " has a gap at position " + std::to_string(i);
    return {};
}

}  // namespace

namespace {

struct DealtCounts {
    int human, computer, stock;
};

// While a deal runs, the cards still to be dealt stand in the hands beyond the counts and are
// still counted in the stock.
DealtCounts Dealt(const GameState& s) {
    const bool dealing = s.Animation == kAnimDeal || s.Animation == kAnimSlideIn;
    const int human = dealing ? std::max(s.HumanCount, s.DealTargetHuman) : s.HumanCount;
    const int computer = dealing ? std::max(s.ComputerCount, s.DealTargetComputer) : s.ComputerCount;
    // Halfway through a first deal, with 2 of 6 cards shown on each side and StockCount 32, the
    // hands count as 6 and 6 and the stock as 32 - 4 - 4 = 24.
    return {human, computer, s.StockCount - (human - s.HumanCount) - (computer - s.ComputerCount)};
}

}  // namespace

std::array<bool, 37> CardsInPlay(const GameState& s) {
    std::array<bool, 37> in{};
    const DealtCounts d = Dealt(s);
    auto mark = [&](CardCode c) {
        // Empty places are skipped here, so index 0 stays false.
        if (IsCard(c)) in[c] = true;
    };
    // This function can be called on a state that has not been checked, so the counts are clamped
    // to the deck size before they are used as indexes.
    for (int i = 0; i < std::clamp(d.stock, 0, 36); ++i) mark(s.Stock[i]);
    for (int i = 0; i < std::clamp(d.human, 0, 36); ++i) mark(s.HumanHand[i]);
    for (int i = 0; i < std::clamp(d.computer, 0, 36); ++i) mark(s.ComputerHand[i]);
    for (int k = 1; k <= kTableSlots; ++k) mark(s.Table[k]);
    return in;
}

std::string CheckInvariant(const GameState& s) {
    if (s.StockCount < 0 || s.StockCount > 36) return "StockCount out of range: " + std::to_string(s.StockCount);
    if (s.AttackSlot < 0 || s.AttackSlot > kTableSlots) return "AttackSlot out of range: " + std::to_string(s.AttackSlot);
    // Attack cards lie on odd slots, so an even value is wrong; 13 is allowed as the place just
    // past the last pair, 11 and 12.
    if (s.DefenceSlot < 1 || s.DefenceSlot > 13 || s.DefenceSlot % 2 == 0)
        return "DefenceSlot out of range: " + std::to_string(s.DefenceSlot);

    const DealtCounts d = Dealt(s);
    const int humanDealt = d.human, computerDealt = d.computer, stockCards = d.stock;
    if (stockCards < 0) return "more cards being dealt than the stock holds";

    if (auto e = CheckHand("HumanHand", s.HumanHand, s.HumanCount, humanDealt); !e.empty()) return e;
    if (auto e = CheckHand("ComputerHand", s.ComputerHand, s.ComputerCount, computerDealt); !e.empty()) return e;

    std::array<int, 37> seen{};
    auto count = [&](CardCode c) { ++seen[c]; };
    for (int i = 0; i < stockCards; ++i) {
        // The test has to come before count, which uses the card code as an index into seen.
        if (!IsCard(s.Stock[i])) return "stock holds a non-card at " + std::to_string(i);
        count(s.Stock[i]);
    }
    for (int i = 0; i < humanDealt; ++i) count(s.HumanHand[i]);
    for (int i = 0; i < computerDealt; ++i) count(s.ComputerHand[i]);
    for (int k = 1; k <= kTableSlots; ++k)
        if (s.Table[k] != kNoCard) {
            if (!IsCard(s.Table[k])) return "table slot " + std::to_string(k) + " holds a non-card";
            count(s.Table[k]);
        }

    // The human's own card is on the table and still in the hand while it flies.
    const bool humanCardFlying = s.Animation == kAnimFlight && s.FlightSource == kFromHuman &&
                                 s.SelectedIndex >= 0 && s.SelectedIndex < s.HumanCount &&
                                 s.HumanHand[s.SelectedIndex] == s.FlightCard;
    for (int c = 1; c <= 36; ++c) {
        // If card 20 is flying from the human's hand, it may be seen twice, while card 21 may
        // still be seen only once.
        const int allowed = (humanCardFlying && c == s.FlightCard) ? 2 : 1;
        if (seen[c] > allowed) return "card " + std::to_string(c) + " is in more than one place";
    }

    for (int p = 1; p <= 6; ++p)
        if (s.Table[2 * p] != kNoCard && s.Table[2 * p - 1] == kNoCard && !s.HumanTakes)
            return "cover slot " + std::to_string(2 * p) + " filled over an empty attack slot";
    return {};
}

}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/deal_sampler.h"

#include <vector>

#include "game/layout.h"

namespace durak {

namespace {

// Walking the codes upwards makes the list depend on the set alone, in ascending order.
void AddCards(std::uint64_t set, std::vector<CardCode>& out) {
    for (int c = 1; c <= kCardsInDeck; ++c)
        if (set & CardBit(c)) out.push_back(static_cast<CardCode>(c));
}

}  // namespace

// Known cards are placed first and the shuffled unseen ones fill the gaps, so two calls with the
// same view and the same generator state give the same deal.
GameState SampleDeal(const PublicView& v, RandomSource& rng) {
    GameState g;
    g.GameInProgress = v.gameInProgress;
    g.TransferVariant = v.transferVariant;
    g.Attacker = v.attacker;
    g.AttackSlot = v.attackSlot;
    g.DefenceSlot = v.defenceSlot;
    g.AttackTurn = v.attackTurn;
    g.TransferOpen = v.transferOpen;
    g.ThrowInLeft = v.throwInLeft;
    g.TakeAllowance = v.takeAllowance;
    g.HumanTakes = v.humanTakes;
    g.ComputerTakes = v.computerTakes;
    g.ButtonMode = v.buttonMode;
    g.ButtonShown = v.buttonShown;
    g.DrawFirst = v.drawFirst;
    g.DiscardMask = v.discard;
    g.TrumpShown = true;
    for (int k = 1; k <= kTableSlots; ++k) {
        g.Table[k] = v.table[k];
        const Point p = SlotPosition(k);
        g.SlotX[k] = p.x;
        g.SlotY[k] = p.y;
    }

    std::vector<CardCode> unseen;
    AddCards(v.Unseen(), unseen);
    // A Fisher-Yates shuffle: each place, from the back, swaps with itself or an earlier one.
    for (int i = static_cast<int>(unseen.size()) - 1; i > 0; --i) std::swap(unseen[i], unseen[rng.Below(i + 1)]);
    // Opponent and stock draw through this one cursor, so no unseen card is dealt twice. With 6
    // opponent cards, 2 of them known, the first 4 unseen go to the opponent and the stock
    // continues from the fifth.
    std::size_t next = 0;

    std::vector<CardCode> opponent;
    AddCards(v.opponentKnown, opponent);
    while (static_cast<int>(opponent.size()) < v.opponentCount && next < unseen.size()) opponent.push_back(unseen[next++]);

    g.Stock[0] = v.trump;  // the trump suit is read from here even once the stock is empty
    // The trump is already one stock card: a stock of 5 takes four unseen cards, into Stock[1] to
    // Stock[4].
    g.StockCount = v.stockCount > 0 ? 1 : 0;
    while (g.StockCount < v.stockCount && next < unseen.size()) g.Stock[g.StockCount++] = unseen[next++];

    const bool human = v.seat == kHuman;
    auto& own = human ? g.HumanHand : g.ComputerHand;
    auto& other = human ? g.ComputerHand : g.HumanHand;
    for (int i = 0; i < v.handCount; ++i) own[i] = v.hand[i];
    for (std::size_t i = 0; i < opponent.size(); ++i) other[i] = opponent[i];
    (human ? g.HumanCount : g.ComputerCount) = v.handCount;
    (human ? g.ComputerCount : g.HumanCount) = static_cast<int>(opponent.size());

    // The view's masks are relative to its seat, the state's to human and computer, so they swap
    // for the computer's seat.
    g.HumanTookMask = human ? v.ownKnown : v.opponentKnown;
    g.ComputerTookMask = human ? v.opponentKnown : v.ownKnown;
    std::vector<CardCode> humanKnown;
    AddCards(g.HumanTookMask, humanKnown);
    // The list is rebuilt from the mask, so it runs in code order, not in the order the cards were
    // taken.
    for (std::size_t i = 0; i < humanKnown.size(); ++i) g.HumanKnown[i] = humanKnown[i];
    g.HumanKnownCount = static_cast<int>(humanKnown.size());
    return g;
}

}  // namespace durak

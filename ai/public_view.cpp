// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/public_view.h"

namespace durak {

namespace {

// Reduces the full game state to what one seat may know, and works out which cards have no known
// place. MakePublicView picks own and opposing fields by seat and takes only the count from the
// other hand. Unseen then removes every placed card from the full deck, with sets of cards held as
// bits of one mask.
std::uint64_t AllCards() {
    std::uint64_t all = 0;
    for (int c = 1; c <= kCardsInDeck; ++c) all |= CardBit(c);
    return all;
}

}  // namespace

std::uint64_t PublicView::Unseen() const {
    std::uint64_t seen = discard | opponentKnown;
    for (int i = 0; i < handCount; ++i) seen |= CardBit(hand[i]);
    for (int k = 1; k <= kTableSlots; ++k)
        if (IsCard(table[k])) seen |= CardBit(table[k]);
    // The trump's place is known while it lies under the stock. Later it counts as seen through
    // the hand, the table, the discard or opponentKnown.
    if (stockCount > 0 && IsCard(trump)) seen |= CardBit(trump);
    return AllCards() & ~seen;
}

PublicView MakePublicView(const GameState& s, Side seat) {
    PublicView v;
    v.seat = seat;
    v.transferVariant = s.TransferVariant;
    v.trump = s.Stock[0];  // face up under the stock
    const bool human = seat == kHuman;
    const auto& own = human ? s.HumanHand : s.ComputerHand;
    v.handCount = human ? s.HumanCount : s.ComputerCount;
    for (int i = 0; i < v.handCount; ++i) v.hand[i] = own[i];
    v.opponentCount = human ? s.ComputerCount : s.HumanCount;
    v.stockCount = s.StockCount;
    for (int k = 1; k <= kTableSlots; ++k) v.table[k] = s.Table[k];
    // The masks cross over: what the opponent took up is known to this seat, and what this seat
    // took up is known to the opponent.
    v.opponentKnown = human ? s.ComputerTookMask : s.HumanTookMask;
    v.ownKnown = human ? s.HumanTookMask : s.ComputerTookMask;
    v.discard = s.DiscardMask;

    // The trump went face up to whoever drew it last; if it is not with us, on the table or in the
    // discard, the opponent holds it.
    if (s.StockCount == 0 && IsCard(v.trump)) {
        bool accounted = (v.discard & CardBit(v.trump)) != 0;
        for (int i = 0; i < v.handCount; ++i) accounted |= v.hand[i] == v.trump;
        for (int k = 1; k <= kTableSlots; ++k) accounted |= v.table[k] == v.trump;
        if (!accounted) v.opponentKnown |= CardBit(v.trump);
    }

    v.attacker = s.Attacker;
    v.attackSlot = s.AttackSlot;
    v.defenceSlot = s.DefenceSlot;
    v.attackTurn = s.AttackTurn;
    v.transferOpen = s.TransferOpen;
    v.throwInLeft = s.ThrowInLeft;
    v.takeAllowance = s.TakeAllowance;
    v.humanTakes = s.HumanTakes;
    v.computerTakes = s.ComputerTakes;
    v.buttonMode = s.ButtonMode;
    v.buttonShown = s.ButtonShown;
    v.drawFirst = s.DrawFirst;
    v.gameInProgress = s.GameInProgress;
    return v;
}

}  // namespace durak

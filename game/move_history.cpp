// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/move_history.h"

namespace durak {

namespace {
void AppendHand(std::string& out, const std::array<CardCode, 36>& hand, int count) {
    out += HistoryChar(count);
    out += '[';
    for (int i = 0; i < count; ++i) out += HistoryChar(hand[i]);
    out += ']';
}
}  // namespace

void AppendDealRecord(GameState& s, bool firstDeal) {
    std::string& h = s.MoveHistory;
    h += '|';
    if (firstDeal) {
        h += HistoryChar(s.Stock[0]);
        h += '|';
    }
    AppendHand(h, s.HumanHand, s.HumanCount);
    AppendHand(h, s.ComputerHand, s.ComputerCount);
    h += HistoryChar(s.StockCount);
}

void AppendMove(GameState& s, char who, CardCode card) {
    // A card laid is no longer known to be in its owner's hand.
    (who == 'h' ? s.HumanTookMask : s.ComputerTookMask) &= ~CardBit(card);
    s.MoveHistory += who;
    s.MoveHistory += HistoryChar(card);
}

}  // namespace durak

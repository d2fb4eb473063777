// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/cards.h"
#include "game/move_history.h"

namespace durak {
namespace {

// Checks how cards are numbered and how the move record spells them. Codes run suit by suit with
// nine ranks each, so a card's code is suit * 9 + rank - 5: suit 3 with rank 14 gives 36. The
// record writes a card or a count as the single character whose code is 48 higher, and deals and
// moves are appended to one growing string in the state.
struct RankSuitCase {
    int code, rank, suit;
};

TEST(Cards, RankAndSuitOfTheCorners) {
    for (auto c : {RankSuitCase{1, 6, 0}, {9, 14, 0}, {10, 6, 1}, {36, 14, 3}, {19, 6, 2}, {28, 6, 3}}) {
        EXPECT_EQ(Rank(c.code), c.rank) << c.code;
        EXPECT_EQ(Suit(c.code), c.suit) << c.code;
        EXPECT_EQ(MakeCard(c.suit, c.rank), c.code);
    }
}

TEST(Cards, TrumpSuitStaysWithTheBottomCardAfterItIsDrawn) {
    GameState s;
    s.Stock[0] = MakeCard(2, 9);
    s.StockCount = 0;  // drawn, but the code stays
    EXPECT_EQ(s.TrumpSuit(), 2);
    EXPECT_TRUE(s.IsTrump(MakeCard(2, 6)));
    EXPECT_FALSE(s.IsTrump(MakeCard(1, 6)));
}

TEST(MoveHistory, CardsAndCountsAreOneCharacterEach) {
    EXPECT_EQ(HistoryChar(1), '1');
    EXPECT_EQ(HistoryChar(10), ':');
    EXPECT_EQ(HistoryChar(17), 'A');
    EXPECT_EQ(HistoryChar(36), 'T');
    EXPECT_EQ(HistoryChar(24), 'H');
    EXPECT_EQ(HistoryChar(20), 'D');
}

TEST(MoveHistory, FirstDealRecordsTrumpHandsAndStock) {
    GameState s;
    s.Stock[0] = 10;  // the six of hearts: a colon right after the first bar
    s.StockCount = 24;
    s.HumanCount = s.ComputerCount = 6;
    for (int i = 0; i < 6; ++i) {
        s.HumanHand[i] = static_cast<CardCode>(i + 1);
        s.ComputerHand[i] = static_cast<CardCode>(i + 20);
    }
    AppendDealRecord(s, true);
    EXPECT_EQ(s.MoveHistory, "|:|6[123456]6[DEFGHI]H");
    AppendMove(s, 'h', 36);
    AppendMove(s, 'c', 9);
    EXPECT_EQ(s.MoveHistory, "|:|6[123456]6[DEFGHI]HhTc9");
    s.MoveHistory.clear();
    s.HumanCount = 20;
    s.ComputerCount = 0;
    s.StockCount = 0;
    // With false the record has no trump part between bars: the human's count follows the first
    // bar at once, and 20 + 48 is 'D'. An empty stock still writes its '0'.
    AppendDealRecord(s, false);
    EXPECT_EQ(s.MoveHistory.substr(0, 2), "|D");
    EXPECT_EQ(s.MoveHistory.back(), '0');
}

}  // namespace
}  // namespace durak

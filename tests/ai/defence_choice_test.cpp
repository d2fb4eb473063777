// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's transfer and cover choices.
#include <gtest/gtest.h>

#include "ai/defence_choice.h"
#include "tests/ai/ai_fixture.h"

namespace durak {
namespace {

using testing::Chosen;
using testing::S;

struct ChoiceCase {
    const char* state;
    const char* expected;  // the chosen computer card, or "none"
};

// Spades are trumps; the human leads the 7 of hearts (or a queen) and holds five cards.
const ChoiceCase kTransferCases[] = {
    {"trump=9S stock=12 human=6C,6D,8C,8D,TC table=7H attacker=human computer=7C,7S", "7C"},
    {"trump=9S stock=12 human=6C,6D,8C,8D,TC table=7H attacker=human computer=7S,7C", "7C"},  // plain over trump
    {"trump=9S stock=12 human=6C,6D,8C,8D,TC table=7H attacker=human computer=7C,AD,7D", "7D"},  // last plain
    {"trump=9S stock=12 human=6C,6D,8C,8D,TC table=7H attacker=human computer=7S,AD", "7S"},  // a low trump goes
    {"trump=9S stock=12 human=6C,6D,8C,8D,TC table=JH attacker=human computer=JS,AD", "JS"},  // jack is not high
    // A trump queen stays in hand while more than three cards are in the stock.
    {"trump=9S stock=4 human=6C,6D,8C,8D,TC table=QH attacker=human computer=6H,QS", "none"},
    {"trump=9S stock=10 human=6C,6D,8C,8D,TC table=QH attacker=human computer=6H,QS", "none"},
    {"trump=9S stock=3 human=6C,6D,8C,8D,TC table=QH attacker=human computer=6H,QS", "QS"},
    {"trump=9S stock=1 human=6C,6D,8C,8D,TC table=QH attacker=human computer=6H,QS", "QS"},
    // Empty stock: a trump transfers only from a hand of three cards or fewer; a plain card always.
    {"trump=9S stock=0 human=6C,6D,8C,8D,TC table=7H attacker=human computer=7S,6H,AD,KD,KH", "none"},
    {"trump=9S stock=0 human=6C,6D,8C,8D,TC table=7H attacker=human computer=7S,6H,AD,KD", "none"},
    {"trump=9S stock=0 human=6C,6D,8C,8D,TC table=7H attacker=human computer=7S,6H,AD", "7S"},
    {"trump=9S stock=0 human=6C,6D,8C,8D,TC table=7H attacker=human computer=7C,6H,AD,KD,KH", "7C"},
    {"trump=9S stock=0 human=6C,6D,8C,8D,TC table=QH attacker=human computer=QS,6H", "QS"},
};

TEST(ChooseTransferCard, TableOfCases) {
    for (const auto& c : kTransferCases) {
        const GameState s = S(c.state);
        EXPECT_EQ(Chosen(s, ChooseTransferCard(s)), c.expected) << c.state;
    }
}

// Clubs are trumps; the open attack card is the 9 of hearts unless the table says otherwise.
const ChoiceCase kCoverCases[] = {
    // The lowest plain cover of a rank the human is not known to hold.
    {"trump=AC stock=12 human=6D,7D,8D,JS,QS,KS table=9H attacker=human computer=KH,TH,6S", "TH"},
    {"trump=AC stock=12 human=6D,7D,8D,JS,QS,KS known=TS table=9H attacker=human computer=KH,TH,6S", "KH"},
    // Only trumps beat: early in the game, against six human cards, it takes...
    {"trump=AC stock=7 human=6D,7D,8D,JS,QS,KS table=9H attacker=human computer=JC,7C,6S", "none"},
    {"trump=AC stock=20 human=6D,7D,8D,JS,QS,KS,AS table=9H attacker=human computer=JC,7C,6S", "none"},
    // ... otherwise it beats with its lowest trump.
    {"trump=AC stock=6 human=6D,7D,8D,JS,QS,KS table=9H attacker=human computer=JC,7C,6S", "7C"},
    {"trump=AC stock=7 human=6D,7D,8D,JS,QS table=9H attacker=human computer=JC,7C,6S", "7C"},
    // Known ranks and trumps both fall back to the lowest legal card, a low trump before a higher plain card.
    {"trump=AC stock=12 human=6D,7D,8D,JS,QS known=KS table=9H attacker=human computer=KH,7C,6S", "7C"},
    // A trump of a rank already on the table is preferred (the table holds a jack as a cover).
    {"trump=AC stock=6 human=6D,7D,TD,JS,QS,KS table=8D/JD,9H attacker=human computer=JC,7C,6S", "JC"},
    // The refinement among plain candidates: a jack already on the table before a lower new rank.
    {"trump=AC stock=12 human=6D,7D,8D,KS table=8S/JS,9H attacker=human computer=TH,JH,QH", "JH"},
    {"trump=AC stock=12 human=6D,7D,8D,KS table=8S/QS,9H attacker=human computer=TH,JH,QH", "QH"},
    {"trump=AC stock=12 human=6D,7D,8D,KS table=8S/9S,9H attacker=human computer=TH,JH,QH", "TH"},
    // Stock empty: ranks the human really holds are avoided, trumps included.
    {"trump=AC stock=0 human=TS,6D table=9H attacker=human computer=TH,KH", "KH"},
    {"trump=AC stock=0 human=TS,KD table=9H attacker=human computer=TH,KH", "TH"},
    {"trump=AC stock=0 human=TS table=9H attacker=human computer=TH,KH,7C", "7C"},
    {"trump=AC stock=0 human=TS known=KS table=9H attacker=human computer=TH,KH", "KH"},  // known is not read
    // Two covers of the same lowest rank: the later one in hand order.
    {"trump=AC stock=0 human=6D table=9H attacker=human computer=TH,7S,TC", "TC"},
    {"trump=AC stock=12 human=6D,7D known=TS table=9H attacker=human computer=TC,7S,TH", "TH"},
    {"trump=AC stock=12 human=6D,7D known=TS table=9H attacker=human computer=TH,7S,TC", "TC"},
};

TEST(ChooseCoverCard, TableOfCases) {
    for (const auto& c : kCoverCases) {
        const GameState s = S(c.state);
        EXPECT_EQ(Chosen(s, ChooseCoverCard(s)), c.expected) << c.state;
    }
}

TEST(ChooseCoverCard, CoversTheCardInDefenceSlot) {
    // Two open cards: with DefenceSlot on the second it answers that one.
    const GameState first = S("trump=AC stock=12 human=6D,7D table=9H,6S attacker=human computer=TH,7S");
    EXPECT_EQ(Chosen(first, ChooseCoverCard(first)), "TH");
    const GameState second = S("trump=AC stock=12 human=6D,7D table=9H,6S defence=3 attacker=human computer=TH,7S");
    EXPECT_EQ(Chosen(second, ChooseCoverCard(second)), "7S");
}

}  // namespace
}  // namespace durak

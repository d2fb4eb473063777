// SPDX-License-Identifier: GPL-3.0-or-later
// Move legality: leading, adding, covering, transferring and the room left on the table.
#include <gtest/gtest.h>

#include "ai/legality.h"
#include "tests/ai/ai_fixture.h"

namespace durak {
namespace {

using testing::C;
using testing::S;

struct RoomCase {
    const char* state;
    int defenderCards;
    int room;
};

TEST(RoomForAttack, FreeSlotsAndDefenderCardsBeyondTheOpenOnes) {
    const RoomCase cases[] = {
        {"trump=9H stock=12 table=-", 6, 6},
        {"trump=9H stock=12 table=-", 10, 6},
        {"trump=9H stock=12 table=7S,8S", 3, 1},  // two open, three in hand
        {"trump=9H stock=12 table=7S,8S", 2, 0},
        {"trump=9H stock=12 table=7S,8S", 1, 0},  // never negative
        {"trump=9H stock=12 table=7S/8S,7D/9D", 2, 2},  // covered cards take no room
        {"trump=9H stock=12 table=6S/7S,6D/7D,8S/9S,8D/9D,TS/JS", 6, 1},
        {"trump=9H stock=12 table=6S/7S,6D/7D,8S/9S,8D/9D,TS/JS,TD/JD", 6, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoomForAttack(S(c.state), c.defenderCards), c.room) << c.state << " n=" << c.defenderCards;
    }
}

struct PlayCase {
    const char* state;
    const char* card;
    bool playable;
};

// Trump hearts throughout (the trump card 9H lies under the stock).
const PlayCase kPlayCases[] = {
    // Covering.
    {"trump=9H stock=12 table=9S attacker=human", "TS", true},
    {"trump=9H stock=12 table=9S attacker=human", "9D", false},   // equal rank, other suit
    {"trump=9H stock=12 table=TS attacker=human", "9S", false},   // lower of the same suit
    {"trump=9H stock=12 table=AS attacker=human", "6H", true},    // low trump beats a plain ace
    {"trump=9H stock=12 table=6H attacker=human", "AS", false},   // plain ace never beats a trump
    {"trump=9H stock=12 table=QH attacker=human", "JH", false},   // lower trump
    {"trump=9H stock=12 table=QH attacker=human", "KH", true},
    {"trump=9H stock=12 table=7S/8S,JD attacker=human", "QD", true},   // covers DefenceSlot 3
    {"trump=9H stock=12 table=7S/8S,JD attacker=human", "9S", false},  // would beat pair 1, not slot 3
    {"trump=9H stock=0 human=9H table=AS attacker=computer", "6H", true},  // trump kept once drawn
    {"trump=9H stock=12 table=9S attacker=human throwin=0", "TS", false},  // a zero allowance blocks covers
    // Throw-in by the rank of an attack card or of a cover.
    {"trump=9H stock=12 table=7S/8S attacker=human computer=6C,6D,6S", "7D", true},
    {"trump=9H stock=12 table=7S/8S attacker=human computer=6C,6D,6S", "8D", true},
    {"trump=9H stock=12 table=7S/8S attacker=human computer=6C,6D,6S", "9D", false},
    {"trump=9H stock=12 table=7S/8S attacker=human computer=6C,6D,6S throwin=0", "7D", false},
    // Room: the defender must hold more cards than there are open attack cards.
    {"trump=9H stock=12 table=7S,7C attacker=human turn=attack computer=6C,6D,6S", "7D", true},
    {"trump=9H stock=12 table=7S,7C attacker=human turn=attack computer=6C,6D", "7D", false},
    {"trump=9H stock=12 table=7S,7C attacker=computer turn=attack human=6C,6D,6S", "7D", true},
    {"trump=9H stock=12 table=7S,7C attacker=computer turn=attack human=6C,6D", "7D", false},
    // Six pairs: nothing more.
    {"trump=9H stock=12 table=6S/7S,6D/7D,8S/9S,8D/9D,TS/JS,TD/JD attacker=human computer=6C,7C,8C", "6C", false},
    // Empty table: any card leads, whatever the turn flag says.
    {"trump=9H stock=12 table=- turn=defend throwin=0", "AC", true},
    {"trump=9H stock=12 table=- turn=attack", "6H", true},
};

TEST(CanPlayCard, TableOfCases) {
    for (const auto& c : kPlayCases) {
        EXPECT_EQ(CanPlayCard(S(c.state), C(c.card)), c.playable) << c.state << " card " << c.card;
    }
}

TEST(CanPlayCard, CodesOutsideTheDeckNeverPlay) {
    const GameState s = S("trump=9H stock=12 table=-");
    EXPECT_FALSE(CanPlayCard(s, 0));
    EXPECT_FALSE(CanPlayCard(s, 37));
    EXPECT_FALSE(CanPlayCard(s, -1));
}

// The human attacks with the 7 of spades; the computer looks at transferring.
const PlayCase kTransferCases[] = {
    {"trump=9H stock=12 human=6C,6D,6S table=7S attacker=human computer=7C", "7C", true},
    {"trump=9H stock=12 human=6C,6D,6S table=7S attacker=human computer=7C variant=throwin", "7C", false},
    {"trump=9H stock=12 human=6C,6D,6S table=7S/8S,7D attacker=human computer=7C", "7C", false},  // after a cover
    {"trump=9H stock=12 human=6C,6D,6S table=7S attacker=human turn=attack computer=7C", "7C", false},
    {"trump=9H stock=12 human=6C,6D,6S table=7S attacker=human computer=8S", "8S", false},  // beats, but other rank
    {"trump=9H stock=12 human=6C,6D,6S table=- attacker=human computer=7C", "7C", false},
    // The human becomes the defender: with two open sevens it needs three cards.
    {"trump=9H stock=12 human=6C,6D,6S table=7S,7D attacker=human computer=7C", "7C", true},
    {"trump=9H stock=12 human=6C,6D table=7S,7D attacker=human computer=7C", "7C", false},
    // The computer attacked and the human transfers back: the computer must hold enough cards.
    {"trump=9H stock=12 computer=6C,6D table=7S attacker=computer human=7C", "7C", true},
    {"trump=9H stock=12 computer=6C table=7S attacker=computer human=7C", "7C", false},
    {"trump=9H stock=12 computer=6C,6D table=7S attacker=computer human=7C", "0", false},
};

TEST(CanTransferCard, TableOfCases) {
    for (const auto& c : kTransferCases) {
        const int card = std::string(c.card) == "0" ? 0 : C(c.card);
        EXPECT_EQ(CanTransferCard(S(c.state), card), c.playable) << c.state << " card " << c.card;
    }
}

TEST(CanTransferCard, SixPairsLeaveNoSlot) {
    GameState s = S("trump=9H stock=12 human=6C,7C,8C,9C,TC,JC,QC table=6S/7S,6D/7D,8S/9S,8D/9D,TS/JS,TD/JD "
                    "attacker=human computer=QS turn=defend transfer=open");
    EXPECT_FALSE(CanTransferCard(s, C("QS")));
}

}  // namespace
}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's memory of the cards the human took.
#include <gtest/gtest.h>

#include "ai/card_memory.h"
#include "tests/ai/ai_fixture.h"

namespace durak {
namespace {

using testing::S;

// Checks how the list of cards the human is known to hold grows when he picks up the table and
// shrinks when listed cards lie on the table. The list is compared as text, in its own order, with
// a dash for an empty list, so a wrong order fails as well as a wrong card.
std::string KnownText(const GameState& s) {
    std::string out;
    for (int i = 0; i < s.HumanKnownCount; ++i) out += (i ? "," : "") + CardText(s.HumanKnown[i]);
    return out.empty() ? "-" : out;
}

TEST(RememberTakenCards, AddsTableCardsInSlotOrderEachOnce) {
    GameState s = S("trump=6C stock=12 known=QD,7H table=7H/8H,9D attacker=human");
    RememberTakenCards(s);
    EXPECT_EQ(KnownText(s), "QD,7H,8H,9D");
    RememberTakenCards(s);  // taken twice: still once
    EXPECT_EQ(KnownText(s), "QD,7H,8H,9D");
}

// 9D lies in slot 3, past slot=2, so it must not enter the list.
TEST(RememberTakenCards, ReadsOnlyUpToAttackSlot) {
    GameState s = S("trump=6C stock=12 table=7H/8H,9D slot=2");
    RememberTakenCards(s);
    EXPECT_EQ(KnownText(s), "7H,8H");
}

TEST(ForgetPlayedCards, RemovesTableCardsAndKeepsTheOrder) {
    GameState s = S("trump=6C stock=12 known=QD,7H,AS,8S,KD table=7H/8S,AS/AC");
    ForgetPlayedCards(s);
    EXPECT_EQ(KnownText(s), "QD,KD");
    // Five entries shrink to two, and index 2, the first one past the new end, must be cleared
    // too.
    EXPECT_EQ(s.HumanKnown[2], kNoCard);

    GameState empty = S("trump=6C stock=12 known=QD table=-");
    ForgetPlayedCards(empty);
    EXPECT_EQ(KnownText(empty), "QD");
}

}  // namespace
}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// Why a card of the hand cannot be played: the reason a player hears must match what a click does.
#include <gtest/gtest.h>

#include "ai/play_refusal.h"
#include "game/state_text.h"
#include "tests/support/fakes.h"

namespace durak::testing {
namespace {

struct RefusalCase {
    const char* position;
    const char* card;
    PlayRefusal why;
};

TEST(PlayRefusal, EachCardGetsTheReasonTheRulesGive) {
    const char* hands = "trump=6C stock=10 human=6S,TH,9D,9C,QH,7C computer=7D,8D,JS,KS,AS,7H ";
    const RefusalCase cases[] = {
        // Defending against the nine of hearts: a higher heart or a trump covers, a nine transfers.
        {"table=9H/- attacker=computer variant=transfer", "TH", PlayRefusal::None},
        {"table=9H/- attacker=computer variant=transfer", "7C", PlayRefusal::None},
        {"table=9H/- attacker=computer variant=transfer", "9D", PlayRefusal::None},
        {"table=9H/- attacker=computer variant=transfer", "6S", PlayRefusal::CannotCover},
        {"table=9H/- attacker=computer variant=throwin", "9D", PlayRefusal::CannotCover},
        // Attacking: a lead is free, a throw-in needs a rank on the table.
        {"attacker=human turn=attack", "6S", PlayRefusal::None},
        {"table=9H/JH attacker=human turn=attack", "9D", PlayRefusal::None},
        {"table=9H/JH attacker=human turn=attack", "QH", PlayRefusal::RankNotOnTable},
        // The computer's move; the player has said he takes.
        {"attacker=computer turn=attack", "6S", PlayRefusal::NotYourMove},
        {"table=9H/- attacker=human", "9D", PlayRefusal::NotYourMove},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(std::string(c.position) + " " + c.card);
        const GameState s = PositionFromText(std::string(hands) + c.position);
        EXPECT_EQ(WhyNotPlayable(s, *ParseCard(c.card)), c.why);
    }
    GameState taking = PositionFromText(std::string(hands) + "table=9H/- attacker=computer");
    taking.HumanTakes = true;
    EXPECT_EQ(WhyNotPlayable(taking, *ParseCard("TH")), PlayRefusal::YouTake);
    // No room left: the computer holds no more cards than are open against it.
    const GameState full = PositionFromText("trump=6C stock=10 human=9D,9S computer=7D table=9H/- attacker=human "
                                            "turn=attack");
    EXPECT_EQ(WhyNotPlayable(full, *ParseCard("9D")), PlayRefusal::NoMoreCards);
}

}  // namespace
}  // namespace durak::testing

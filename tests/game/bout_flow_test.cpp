// SPDX-License-Identifier: GPL-3.0-or-later
// The course of bouts from hand-written positions: discard, automatic end, takes, the end of the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "game/invariant.h"
#include "game/state_text.h"
#include "tests/support/fakes.h"

namespace durak::testing {
namespace {

// Lays the human's card with the given text as the engine's mouse handling would.
void HumanLays(Rig& rig, const char* card, bool transfer = false) {
    // A reference, so that the selection set below reaches the engine's own state.
    GameState& s = rig.state;
    for (int i = 0; i < s.HumanCount; ++i)
        if (CardText(s.HumanHand[i]) == card) {
            // The engine takes the card from the selected place in the hand, so this has to be set
            // before the call.
            s.SelectedIndex = i;
            rig.game.HumanLaysCard(transfer);
            return;
        }
    // Ends only this helper. The test that called it goes on and may report further failures after
    // this one.
    FAIL() << card << " is not in the human's hand";
}

// Only the first count entries belong to the hand; what lies behind them in the array must not be
// matched.
bool HandHolds(const std::array<CardCode, 36>& hand, int count, const char* card) {
    for (int i = 0; i < count; ++i)
        if (CardText(hand[i]) == card) return true;
    return false;
}

// Each refill adds one bar to the move history, even when no card is drawn, so the number of bars
// is the number of refills.
int DealRecords(const std::string& history) { return static_cast<int>(std::count(history.begin(), history.end(), '|')); }

class Bout : public ::testing::Test {
protected:
    void SetUp() override {
        // Without animation a move runs to its end inside the call, with no timer ticks. Tests
        // that step through the phases turn it on again.
        rig.cfg.CfgAnimate = false;
        // Unsorted hands keep the order of the position text, and a new card is added at the end,
        // which some tests rely on.
        rig.cfg.CfgSort = false;
    }
    Rig rig;
};

TEST_F(Bout, BitoSweepsTheTableAndTheHumanDrawsFirst) {
    // The stock is written from the bottom up: 9H at the bottom gives the trump suit and QD on top
    // is drawn first. Both hands are down to five cards after the first pair, so each side draws
    // one card.
    rig.Load(
        "stock=9H,AC,KC,QD human=6S,7D,8D,TC,JC,QC computer=7S,8S,JD,TD,KS,AS attacker=human turn=attack "
        "variant=throwin");
    HumanLays(rig, "6S");
    EXPECT_EQ(CardText(rig.state.Table[2]), "7S") << "the lowest plain cover";
    EXPECT_TRUE(rig.state.ButtonShown);
    EXPECT_EQ(rig.state.ButtonMode, kButtonBito);
    EXPECT_TRUE(rig.state.AttackTurn);

    rig.game.HumanPressesButton();
    EXPECT_TRUE(HandHolds(rig.state.HumanHand, rig.state.HumanCount, "QD")) << "the human drew the top card";
    EXPECT_TRUE(HandHolds(rig.state.ComputerHand, rig.state.ComputerCount, "KC"));
    EXPECT_EQ(rig.state.Attacker, kComputer);
    // Slot 1 holds the first attack card and slot 2 its cover. With animation off the computer has
    // already led by the time the button call returns.
    EXPECT_NE(rig.state.Table[1], kNoCard) << "the computer leads the next bout";
    EXPECT_EQ(rig.state.Table[2], kNoCard);
    EXPECT_EQ(CheckInvariant(rig.state), "");
}

TEST_F(Bout, SixthCoveredPairEndsTheBoutAfterAPause) {
    rig.cfg.CfgAnimate = true;
    // Five pairs are already covered, so 7S is the sixth attack, and the computer can beat it with
    // 8S.
    rig.Load(
        "trump=6H stock=8 human=7S,KD,QD computer=8S,9S,TC attacker=human turn=attack "
        "table=6S/7C,6D/7D,6C/8C,7H/8H,9D/TD variant=throwin");
    HumanLays(rig, "7S");
    while (rig.state.Animation != kAnimPause) {
        // Stops the test if the timer goes idle before the pause; the loop would otherwise never
        // end.
        ASSERT_TRUE(rig.timer.active);
        rig.game.Timer1Timer();
    }
    // Six pairs with two slots each.
    EXPECT_EQ(rig.state.AttackSlot, 12);
    EXPECT_EQ(rig.timer.interval, 350);
    EXPECT_TRUE(rig.timer.active);
    EXPECT_EQ(rig.state.DrawFirst, kComputer) << "after the automatic end the computer draws first";
    EXPECT_EQ(rig.state.Attacker, kComputer);
    // The pause lasts for a single tick; the next step is the sweep, at the normal animation
    // speed.
    rig.game.Timer1Timer();
    EXPECT_EQ(rig.state.Animation, kAnimSweep);
    EXPECT_EQ(rig.timer.interval, rig.cfg.CfgTimeAnimation);
}

TEST_F(Bout, AutomaticEndHidesTheButtonForTheWholeSweep) {
    struct Case {
        const char* name;
        const char* position;
        const char* humanCard;
    };
    const Case cases[] = {
        {"six covered pairs", "trump=6H stock=8 human=7S,KD,QD computer=8S,9S,TC attacker=human turn=attack "
                              "table=6S/7C,6D/7D,6C/8C,7H/8H,9D/TD variant=throwin",
         "7S"},
        {"the human's last card covered", "trump=6H stock=8 human=7S computer=8S,9S,TC attacker=human turn=attack "
                                          "table=6S/7C variant=throwin",
         "7S"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rig.cfg.CfgAnimate = true;
        rig.Load(c.position);
        rig.state.ButtonShown = true;  // BITO, offered after the earlier covers
        HumanLays(rig, c.humanCard);
        while (rig.state.Animation != kAnimPause && rig.timer.active) rig.game.Timer1Timer();
        // The loop above also ends when the timer stops, so the phase has to be checked before
        // going on.
        ASSERT_EQ(rig.state.Animation, kAnimPause);
        EXPECT_FALSE(rig.state.ButtonShown) << "erased at the automatic end";
        // Cleared after the pause is reached, so that a change can come only from drawing during
        // the sweep.
        rig.view.lastLook = 0;
        // One tick has to come first: the state is still the pause, and a test at the top of the
        // loop would end it at once.
        do rig.game.Timer1Timer();
        while (rig.timer.active && rig.state.Animation == kAnimSweep);
        EXPECT_EQ(rig.view.lastLook, 0) << "the sweep drew the button again";
    }
}

TEST_F(Bout, HumanTakesAfterTheComputersThrowInsCoversFirst) {
    rig.cfg.CfgAnimate = true;
    // The ranks 8 and 9 lie on the table, so of the computer's cards only 8C and 9C can be thrown
    // in after the human gives up.
    rig.Load(
        "trump=6H stock=10 human=TS,JS,QS,KS,AS computer=8C,9C,JD,QD,7H attacker=computer turn=defend "
        "table=8S/9S,8D/- button=take variant=throwin");
    rig.state.ButtonShown = true;
    rig.game.HumanPressesButton();
    std::vector<std::string> arrived;
    while (rig.timer.active && rig.state.HumanTakes) {
        const int before = rig.state.HumanCount;
        rig.game.Timer1Timer();
        // An arriving card goes to the end of the unsorted hand, so the last entry after a tick
        // that made the hand grow is the new card.
        if (rig.state.HumanCount > before) arrived.push_back(CardText(rig.state.HumanHand[rig.state.HumanCount - 1]));
        ASSERT_EQ(CheckInvariant(rig.state), "");
    }
    // The throw-ins (8C, 9C) were laid first, then the table came over: covers, then attack cards.
    EXPECT_EQ(arrived, (std::vector<std::string>{"9S", "8S", "8D", "8C", "9C"}));
    // These are 8S, 9S and 8D; the two cards thrown in later are not counted.
    EXPECT_EQ(rig.state.HumanKnownCount, 3) << "only the cards on the table when TAKE was pressed";
    rig.Settle();
    EXPECT_EQ(rig.state.Attacker, kComputer) << "the computer attacks again";
}

TEST_F(Bout, ComputerTakesWithItsCardsFlyingFaceUp) {
    rig.cfg.CfgAnimate = true;
    // The computer has no trump and no spade above the ace, so it can only take.
    rig.Load("trump=6H stock=10 human=AS,7D,8D computer=7S,9D,TD,JD attacker=human turn=attack variant=throwin");
    HumanLays(rig, "AS");
    bool sawTakeFlight = false;
    while (rig.timer.active) {
        rig.game.Timer1Timer();
        if (rig.state.ComputerTakes && rig.state.Animation == kAnimFlight) {
            EXPECT_EQ(CardText(rig.state.FlightCard), "AS");
            sawTakeFlight = true;
        }
    }
    // The check of the flying card sits inside a condition, and this flag proves that it was
    // reached.
    EXPECT_TRUE(sawTakeFlight);
    EXPECT_TRUE(HandHolds(rig.state.ComputerHand, rig.state.ComputerCount, "AS"));
    EXPECT_EQ(rig.state.Attacker, kHuman) << "the human attacks again";
}

TEST_F(Bout, ComputersLastCardAgainstTwoHumanCardsEndsTheGameAtOnce) {
    // The stock is empty and the human holds two cards, so even a cover would leave one in hand
    // and the result is already certain.
    rig.Load("trump=6H stock=0 human=7D,8D computer=9S attacker=computer turn=attack");
    rig.game.ComputerReply();
    ASSERT_EQ(rig.platform.messages.size(), 1u);
    EXPECT_EQ(rig.platform.messages[0], "Компьютер выиграл.");
    EXPECT_EQ(rig.score.ScoreLoses, 1);
    EXPECT_EQ(rig.score.ScoreGames, 1);
    EXPECT_EQ(rig.state.LastOutcome, 2);
    EXPECT_EQ(rig.platform.endings, std::vector<int>{2});
    // The fake platform notes how many messages it had when the ending was reported; none means
    // that the report came first.
    EXPECT_EQ(rig.platform.messagesAtEnding, 0u) << "the ending is reported before the result box";
    EXPECT_EQ(rig.state.Animation, kAnimSlideIn) << "the next game starts at the end of the same step";
    EXPECT_TRUE(rig.state.GameInProgress);
}

TEST_F(Bout, ComputersLastCardCoveredByTheHumansLastIsADraw) {
    // The same end as above, but the human has only one card and it beats 9S, so both hands can
    // become empty.
    rig.Load("trump=6H stock=0 human=TS computer=9S attacker=computer turn=attack");
    rig.game.ComputerReply();
    EXPECT_TRUE(rig.platform.messages.empty()) << "the human can still cover";
    HumanLays(rig, "TS");
    ASSERT_EQ(rig.platform.messages.size(), 1u);
    EXPECT_EQ(rig.platform.messages[0], "Р о з ы г р ы ш .");
    EXPECT_EQ(rig.score.ScoreGames, 1);
    // A draw adds to the games alone, so wins and losses must both stay at 0.
    EXPECT_EQ(rig.score.ScoreWins + rig.score.ScoreLoses, 0);
    EXPECT_EQ(rig.platform.endings, std::vector<int>{0});
}

TEST_F(Bout, HumansLastCardCoveredWithTheStockEmptyWins) {
    // The computer covers 6S with 7S and still holds 9D. The human has no cards left and cannot
    // draw, which is a win.
    rig.Load("trump=6H stock=0 human=6S computer=7S,9D attacker=human turn=attack");
    HumanLays(rig, "6S");
    ASSERT_EQ(rig.platform.messages.size(), 1u);
    EXPECT_EQ(rig.platform.messages[0], "В Ы   п о б е д и л и !");
    EXPECT_EQ(rig.score.ScoreWins, 1);
    EXPECT_EQ(rig.score.ScoreGames, 1);
    EXPECT_EQ(rig.state.LastOutcome, 1);
    EXPECT_EQ(rig.platform.endings, std::vector<int>{1});
}

TEST_F(Bout, ScoreAtItsLargestValueStaysThere) {
    // One more win would overflow both counters, so they have to stay at the limit.
    rig.score.ScoreWins = rig.score.ScoreGames = std::numeric_limits<int>::max();
    rig.Load("trump=6H stock=0 human=6S computer=7S,9D attacker=human turn=attack");
    HumanLays(rig, "6S");
    EXPECT_EQ(rig.score.ScoreWins, std::numeric_limits<int>::max());
    EXPECT_EQ(rig.score.ScoreGames, std::numeric_limits<int>::max());
}

TEST_F(Bout, AnimatedGameEndStartsTheNextGameInTheSameTick) {
    rig.cfg.CfgAnimate = true;
    rig.Load("trump=6H stock=0 human=7D,8D computer=9S attacker=computer turn=attack");
    rig.game.ComputerReply();
    // The game counter shows the tick in which the game ended. Nothing runs between that tick and
    // the checks below, so the next game must have begun within it.
    while (rig.score.ScoreGames == 0) {
        ASSERT_TRUE(rig.timer.active);
        rig.game.Timer1Timer();
    }
    EXPECT_EQ(rig.state.Animation, kAnimSlideIn);
    EXPECT_TRUE(rig.timer.active);
    EXPECT_FALSE(rig.state.NewGamePending);
    // The old game's moves are gone and no refill has been recorded yet.
    EXPECT_EQ(rig.state.MoveHistory, "");
}

// With animation off the take runs nested; a following bout that leaves the table empty must not
// make the unwinding take end its bout a second time.
TEST_F(Bout, TakeFollowedByAnEmptyBoutRefillsOncePerBout) {
    // The human takes three cards and goes from 4 to 7, so he draws none. The computer draws four
    // to get from 2 to 6, which leaves 2 of the 6 cards in the stock. A second refill for the same
    // bout would show as a third record in the history.
    rig.Load(
        "stock=9H,TH,JH,QH,KH,AH human=TS,JS,QS,KS computer=7H,8H attacker=computer turn=defend "
        "table=7S/8S,7C/- button=take variant=throwin");
    rig.state.ButtonShown = true;
    rig.game.HumanPressesButton();
    // The take's refill, then the computer (trumps only while the stock lasts) declines to lead:
    // an empty sweep with its own refill, and the human leads.
    EXPECT_EQ(DealRecords(rig.state.MoveHistory), 2) << rig.state.MoveHistory;
    EXPECT_EQ(rig.state.Attacker, kHuman);
    EXPECT_EQ(rig.state.AttackSlot, 0);
    EXPECT_EQ(rig.state.HumanCount, 7);
    EXPECT_EQ(rig.state.ComputerCount, 6);
    EXPECT_EQ(rig.state.StockCount, 2);
    EXPECT_EQ(CheckInvariant(rig.state), "");
}

TEST_F(Bout, WhoAttacksNextAndWhoDrawsFirst) {
    struct Case {
        const char* name;
        const char* position;
        const char* humanCard;  // laid before the button, or nullptr
        bool pressButton;
        int attacker, drawFirst;
    };
    const Case cases[] = {
        {"computer ends its attack", "trump=6H stock=10 human=7S,8S computer=JD,QD attacker=computer turn=attack "
                                     "table=6S/7C",
         nullptr, false, kHuman, kComputer},
        {"human takes", "trump=6H stock=10 human=7D,8D computer=JD,QD attacker=computer turn=defend table=6S/- "
                        "button=take",
         nullptr, true, kComputer, kComputer},
        {"human gives", "trump=6H stock=10 human=7D,AD,AS computer=JD,QD,9C attacker=human turn=attack "
                        "variant=throwin",
         "AS", true, kHuman, kHuman},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rig.Load(c.position);
        rig.state.ButtonShown = c.pressButton;
        // No player's value, so a result left over from the previous case cannot pass.
        rig.state.DrawFirst = 0;
        // Stop right after the bout's end decided its values: no refill can happen with animation on.
        rig.cfg.CfgAnimate = true;
        if (c.humanCard) {
            // In this case the computer must first decide to take; only then does the button mean
            // that the human has finished giving cards.
            HumanLays(rig, c.humanCard);
            while (rig.timer.active && !rig.state.ComputerTakes) rig.game.Timer1Timer();
        }
        if (c.pressButton)
            rig.game.HumanPressesButton();
        else
            rig.game.ComputerReply();
        // Whoever takes loses the turn to attack, so the other side attacks again, while a beaten
        // attack passes the lead to the defender.
        EXPECT_EQ(rig.state.Attacker, c.attacker);
        EXPECT_EQ(rig.state.DrawFirst, c.drawFirst);
        // The next position is loaded with animation off, as the fixture sets it.
        rig.cfg.CfgAnimate = false;
    }
}

}  // namespace
}  // namespace durak::testing

// SPDX-License-Identifier: GPL-3.0-or-later
// The new-game command, the shuffle's redeal rules, the rigged draw and the first attacker.
#include <gtest/gtest.h>

#include "game/state_text.h"
#include "tests/support/fakes.h"

namespace durak::testing {
namespace {

// Follows a game from the new-game command through the shuffle, the slide-in and the deal to the
// first lead, checking the state along the way. GameNewClick fills the hands at once but leaves
// all 36 cards counted in the stock; the timer ticks, single or through Settle, then raise the
// hand counts and finish the deal, so it matters whether a check stands before or after them.
// LastOutcome, set before the click, decides who leads. The draw tests skip all this: they load a
// position from text and call DrawUp themselves.
TEST(NewGame, IgnoredWithoutAQuestionWhileACardFlies) {
    Rig rig;
    rig.game.GameNewClick();
    rig.game.Timer1Timer();  // the stock is sliding in
    const GameState before = rig.state;
    rig.game.GameNewClick();
    rig.game.GameChangeMode(false);
    // No question at all, rather than one answered with no: both commands return before asking.
    // GameChangeMode(false) must therefore leave the variant at true.
    EXPECT_TRUE(rig.platform.questions.empty());
    EXPECT_EQ(rig.state.Stock, before.Stock);
    EXPECT_TRUE(rig.state.TransferVariant);
}

TEST(NewGame, AnsweringNoKeepsTheGameAndTheVariant) {
    Rig rig;
    rig.cfg.CfgAnimate = false;
    rig.game.GameNewClick();
    // The deal has to be over first, because both commands are ignored while the stock slides or
    // cards fly.
    rig.Settle();
    const auto stock = rig.state.Stock;
    const std::string history = rig.state.MoveHistory;
    // One answer for each command, taken in turn.
    rig.platform.answers = {false, false};
    rig.game.GameNewClick();
    rig.game.GameChangeMode(false);
    ASSERT_EQ(rig.platform.questions.size(), 2u);
    EXPECT_EQ(rig.platform.questions[0], "Начать новую игру?");
    EXPECT_TRUE(rig.state.TransferVariant);
    EXPECT_EQ(rig.state.Stock, stock);
    EXPECT_EQ(rig.state.MoveHistory, history);

    rig.platform.answers = {true};
    rig.game.GameChangeMode(false);
    EXPECT_FALSE(rig.state.TransferVariant);
    // A yes to the change of variant starts the new game by itself, with no second command.
    EXPECT_EQ(rig.state.Animation, kAnimSlideIn);
    EXPECT_EQ(rig.score.ScoreGames, 0);  // an abandoned game is not counted
}

TEST(NewGame, ResetsTheRecordTitleAndBoutFields) {
    Rig rig;
    rig.state.MoveHistory = "old";
    rig.state.HumanKnownCount = 3;
    rig.state.ButtonShown = true;
    rig.game.GameNewClick();
    // The old record is gone and the new one has not begun: the first deal is written during the
    // ticks, not by the click.
    EXPECT_EQ(rig.state.MoveHistory, "");
    EXPECT_EQ(rig.state.HumanKnownCount, 0);
    EXPECT_FALSE(rig.state.ButtonShown);
    EXPECT_EQ(rig.platform.titleUpdates, 1);
    EXPECT_EQ(rig.timer.interval, rig.cfg.CfgTimeAnimation);
    EXPECT_TRUE(rig.state.GameInProgress);
    EXPECT_EQ(rig.view.trumpBuiltFor, rig.state.Stock[0]);
}

TEST(Shuffle, AcceptedDealsFollowTheRedealRules) {
    for (std::uint32_t seed = 1; seed <= 1500; ++seed) {
        Rig rig(seed);
        rig.state.Attacker = seed % 2 ? kNobody : kComputer;  // the trump test applies only to the first game
        rig.game.GameNewClick();
        const GameState& s = rig.state;
        int humanSuits[4] = {}, computerSuits[4] = {}, humanTrumps = 0, computerTrumps = 0;
        for (int i = 0; i < 6; ++i) {
            ++humanSuits[Suit(s.HumanHand[i])];
            ++computerSuits[Suit(s.ComputerHand[i])];
            humanTrumps += s.IsTrump(s.HumanHand[i]);
            computerTrumps += s.IsTrump(s.ComputerHand[i]);
        }
        for (int suit = 0; suit < 4; ++suit) {
            ASSERT_LE(humanSuits[suit], 3) << seed;
            ASSERT_LE(computerSuits[suit], 3) << seed;
        }
        // The limit is one-sided. The human gets at most one trump, while the computer is held
        // just by the three cards of a suit allowed to either hand.
        ASSERT_LE(humanTrumps, 1) << seed;
        // In a first game the lowest trump decides who leads, so a deal with no trump in either
        // hand must have been shuffled again.
        if (seed % 2) {
            ASSERT_GE(humanTrumps + computerTrumps, 1) << seed;
        }
        ASSERT_EQ(s.StockCount, 36);
        ASSERT_EQ(s.DealTargetHuman, 6);
        ASSERT_EQ(s.DealTargetComputer, 6);
    }
}

TEST(DrawUp, RiggedDrawRotatesThePlainCardsAbove) {
    // Bottom first: trump 9H, plain AC, trump 7H, plain KD, trump QH on top.
    Rig rig;
    rig.Load("stock=9H,AC,7H,KD,QH human=6S,7S,8S,9S,TS computer=6C,7C,8C,9C,TC,JC");
    // A second Game over the same state, with a random source that gives 0. That is below 40, so
    // the rigged draw is certain to happen.
    ScriptedRandom below40({0});
    Game game(rig.state, rig.cfg, rig.score, rig.view, rig.timer, rig.platform, below40);
    game.DrawUp();
    EXPECT_EQ(CardText(rig.state.HumanHand[5]), "AC");  // the plain card nearest the bottom
    // The old top moved to the highest plain card's place, that card to the next one.
    EXPECT_EQ(CardText(rig.state.Stock[1]), "KD");
    // AC left index 1, KD went from 3 to 1 and QH from 4 to 3, which leaves index 2 to the trump
    // 7H. Trumps keep their places and the turned card stays at the bottom.
    EXPECT_EQ(CardText(rig.state.Stock[3]), "QH");
    EXPECT_EQ(CardText(rig.state.Stock[0]), "9H");
    EXPECT_EQ(rig.state.StockCount, 4);
}

TEST(DrawUp, RiggedDrawHappensFortyPercentOfTheTime) {
    int plain = 0;
    const int trials = 4000;
    for (int t = 0; t < trials; ++t) {
        Rig rig(static_cast<std::uint32_t>(t + 1));
        rig.Load("stock=9H,AC,KD,QH human=6S,7S,8S,9S,TS computer=6C,7C,8C,9C,TC,JC");
        rig.game.DrawUp();
        // An ordinary draw takes the top card, the trump QH, so a plain card in the sixth place
        // can come just from the rigged draw.
        plain += !rig.state.IsTrump(rig.state.HumanHand[5]);
    }
    // The standard error over 4000 trials is about 0.008, so 0.03 is nearly four of them. The
    // seeds are fixed, so the result does not vary between runs.
    EXPECT_NEAR(static_cast<double>(plain) / trials, 0.40, 0.03);
}

TEST(DrawUp, NeverRiggedWithOneCardLeftNorForTheComputer) {
    Rig rig;
    rig.Load("stock=9H human=6S,7S,8S,9S,TS computer=6C,7C,8C,9C,TC,JC");
    ScriptedRandom below40({0});
    Game game(rig.state, rig.cfg, rig.score, rig.view, rig.timer, rig.platform, below40);
    game.DrawUp();
    EXPECT_EQ(CardText(rig.state.HumanHand[5]), "9H");
    // The scripted 0 would have rigged the draw, so the source must not even be asked. An extra
    // request would also shift the random numbers used later in a seeded game.
    EXPECT_EQ(below40.Draws(), 0);

    rig.Load("stock=9H,AC,QH human=6S,7S,8S,9S,TS,JS computer=6C,7C,8C,9C,TC drawfirst=computer");
    game.DrawUp();
    EXPECT_EQ(CardText(rig.state.ComputerHand[5]), "QH");
    EXPECT_EQ(below40.Draws(), 0);
}

struct FirstAttackerCase {
    int lastOutcome;
    int attacker;  // expected; 0 = by the lowest trump
};

TEST(FirstAttacker, TheWinnerLeadsAndIsDealtFirst) {
    for (auto c : {FirstAttackerCase{1, kHuman}, FirstAttackerCase{2, kComputer}}) {
        Rig rig(5);
        rig.cfg.CfgQStart = false;
        rig.state.LastOutcome = c.lastOutcome;
        rig.game.GameNewClick();
        while (rig.state.Animation == kAnimSlideIn) rig.game.Timer1Timer();
        // The first card dealt goes to the winner.
        EXPECT_EQ(c.attacker == kHuman ? rig.state.HumanCount : rig.state.ComputerCount, 1);
        rig.Settle();
        EXPECT_EQ(rig.state.Attacker, c.attacker);
        EXPECT_TRUE(rig.platform.messages.empty()) << "no announcement after a decided game";
        // Settle runs on through the computer's own lead and stops where the human has to answer,
        // so a card is on the table and the button offers to take it.
        if (c.attacker == kComputer) {
            EXPECT_NE(rig.state.Table[1], kNoCard) << "the computer has led";
            EXPECT_EQ(rig.state.ButtonMode, kButtonTake);
        }
    }
}

TEST(FirstAttacker, AfterADrawTheLowestTrumpDecidesAndIsAnnounced) {
    int humanLeads = 0, computerLeads = 0;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        Rig rig(seed);
        rig.cfg.CfgQStart = false;
        rig.cfg.CfgAnimate = false;
        rig.game.GameNewClick();
        rig.Settle();
        ASSERT_EQ(rig.platform.messages.size(), 1u);
        if (rig.state.Attacker == kHuman) {
            EXPECT_EQ(rig.platform.messages[0], "Вы ходите первым.");
            ++humanLeads;
        } else {
            EXPECT_EQ(rig.platform.messages[0], "Компьютер ходит первым.");
            ++computerLeads;
        }
    }
    // Both leads must turn up among the 40 seeds, or one of the two messages would go untested.
    EXPECT_GT(humanLeads, 0);
    EXPECT_GT(computerLeads, 0);
}

TEST(FirstAttacker, QuickStartDrawsTheHumanLeadOnTheTable) {
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        Rig rig(seed);
        rig.cfg.CfgAnimate = false;
        rig.game.GameNewClick();
        rig.Settle();
        EXPECT_TRUE(rig.platform.messages.empty());
        if (rig.state.Attacker == kHuman) {
            ASSERT_EQ(rig.view.tableMessages.size(), 1u);
            EXPECT_EQ(rig.view.tableMessages[0], "Вы ходите первым.");
            // The first seed that gives the human the lead ends the whole test. Seeds where the
            // computer leads check just that no dialog appears.
            return;
        }
    }
    FAIL() << "no seed gave the human the lead";
}

TEST(Deal, RecordsTheFirstDealBeforeSorting) {
    Rig rig(3);
    rig.cfg.CfgAnimate = false;
    rig.state.LastOutcome = 1;
    rig.game.GameNewClick();
    // Copied before the ticks, since the hand may be sorted during them, while the record must
    // list the cards in the order they were dealt.
    const auto dealtHuman = rig.state.HumanHand;
    rig.Settle();
    std::string expected = "|";
    expected += static_cast<char>(rig.state.Stock[0] + 48);
    expected += "|6[";
    for (int i = 0; i < 6; ++i) expected += static_cast<char>(dealtHuman[i] + 48);
    EXPECT_EQ(rig.state.MoveHistory.substr(0, expected.size()), expected);
    EXPECT_EQ(rig.state.MoveHistory.substr(expected.size() + 10, 1), "H");  // "]6[......]" then 24
}

}  // namespace
}  // namespace durak::testing

// SPDX-License-Identifier: GPL-3.0-or-later
// Card flights, the sweep and the stock's slide-in, tick by tick.
#include <gtest/gtest.h>

#include "tests/support/fakes.h"

namespace durak::testing {
namespace {

// A computer-side flight whose landing continues with nothing (no plan, nobody attacking).
void StartQuietFlight(Rig& rig, int x, int y, int tx, int ty) {
    GameState& s = rig.state;
    s.Stock[0] = 1;
    s.Attacker = kNobody;
    s.Animation = kAnimFlight;
    s.FlightSource = kOtherFlight;
    s.FlightCard = 20;
    s.FlightX = x;
    s.FlightY = y;
    s.FlightTargetX = tx;
    s.FlightTargetY = ty;
    // The steps are unsigned sizes, so the direction has to come from the target's side of the
    // start. The division drops the remainder: 200 / 6 is 33, and six such steps cover 198 of the
    // 200 pixels.
    s.FlightStepX = std::abs(tx - x) / rig.cfg.CfgFrames;
    s.FlightStepY = std::abs(ty - y) / rig.cfg.CfgFrames;
    rig.timer.Start();
}

TEST(Flight, LandsExactlyAfterAtMostFramesSteps) {
    Rig rig;
    StartQuietFlight(rig, 100, 100, 300, 200);
    EXPECT_EQ(rig.state.FlightStepX, 33);
    EXPECT_EQ(rig.state.FlightStepY, 16);
    // The sixth tick draws twice, once at 298, 196 after the last whole step and once at the
    // target itself. That is why six ticks leave seven drawn cards.
    EXPECT_EQ(rig.Settle(), 6);
    const auto& drawn = rig.view.drawnCards;
    ASSERT_EQ(drawn.size(), 7u);  // six steps and the exact landing
    EXPECT_EQ(drawn[0].x, 133);
    EXPECT_EQ(drawn[0].y, 116);
    EXPECT_EQ(drawn[5].x, 298);
    EXPECT_EQ(drawn[5].y, 196);
    EXPECT_EQ(drawn[6].x, 300);
    EXPECT_EQ(drawn[6].y, 200);
    EXPECT_FALSE(rig.timer.active);
}

TEST(Flight, ShortFlightLandsAfterOneStep) {
    Rig rig;
    StartQuietFlight(rig, 100, 100, 104, 95);
    // Distances of 4 and 5 pixels divided by 6 frames give steps of 0 on both axes. Such a flight
    // has to end at its first tick, since stepping alone would not bring it any closer.
    EXPECT_EQ(rig.Settle(), 1);
    EXPECT_EQ(rig.view.drawnCards.back().x, 104);
    EXPECT_EQ(rig.view.drawnCards.back().y, 95);
}

TEST(Flight, LandingPlaysTheFallSoundAndWaitsForIt) {
    Rig rig;
    rig.cfg.CfgSound = true;
    StartQuietFlight(rig, 0, 0, 3, 3);
    rig.Settle();
    ASSERT_FALSE(rig.platform.sounds.empty());
    EXPECT_EQ(rig.platform.sounds.back(), "falldown.wav!");
}

struct SweepCase {
    const char* table;
    int ticks;
};

TEST(Sweep, LengthFollowsTheRightmostCard) {
    // One pair at the left needs 18 ticks and six pairs need 7: the farther right the table
    // reaches, the sooner the sweep is over.
    for (auto c : {SweepCase{"table=6S/7S", 18}, SweepCase{"table=6S/7S,6D/7D,6C/7C,8S/9S,8D/9D,8C/9C", 7}}) {
        Rig rig;
        rig.Load(std::string("trump=6H stock=10 human=TS,JS computer=TD,JD attacker=computer turn=attack ") +
                 c.table);
        rig.game.StartDiscardSweep();
        int ticks = 0;
        // The animation is tested along with the timer, because the timer may keep running for
        // whatever follows the sweep, and those ticks must not be counted.
        while (rig.timer.active && rig.state.Animation == kAnimSweep) {
            rig.game.Timer1Timer();
            ++ticks;
        }
        EXPECT_EQ(ticks, c.ticks) << c.table;
    }
}

TEST(SlideIn, WithAnimationOffTheWholeDealFollowsInTheFirstTick) {
    Rig rig;
    rig.cfg.CfgAnimate = false;
    rig.state.LastOutcome = 1;  // the human leads: the deal ends waiting for the human
    rig.game.GameNewClick();
    // Even without animation the click itself deals nothing visible. It leaves the timer running,
    // and one tick does the slide-in and all twelve cards, taking the stock from 36 to 24.
    EXPECT_TRUE(rig.timer.active);
    EXPECT_EQ(rig.state.Animation, kAnimSlideIn);
    rig.game.Timer1Timer();
    EXPECT_FALSE(rig.timer.active);
    EXPECT_EQ(rig.state.StockLeft, kStockLeftAtRest);
    EXPECT_EQ(rig.state.HumanCount, 6);
    EXPECT_EQ(rig.state.ComputerCount, 6);
    EXPECT_EQ(rig.state.StockCount, 24);
    EXPECT_TRUE(rig.state.TrumpShown);
}

TEST(SlideIn, AnimatedMovesTheStockInSteps) {
    Rig rig;
    rig.game.GameNewClick();
    // The slide-in uses the same step field as the card flights. Six steps of 18 make 108 of the
    // 112 pixels, yet the stock must finish exactly at its rest position.
    EXPECT_EQ(rig.state.FlightStepX, 18);  // 112 div 6
    rig.game.Timer1Timer();
    EXPECT_EQ(rig.state.StockLeft, 634 - 18);
    while (rig.state.Animation == kAnimSlideIn) rig.game.Timer1Timer();
    EXPECT_EQ(rig.state.StockLeft, kStockLeftAtRest);
    EXPECT_EQ(rig.state.Animation, kAnimDeal);
}

}  // namespace
}  // namespace durak::testing

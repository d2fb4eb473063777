// SPDX-License-Identifier: GPL-3.0-or-later
// The fair deal and the level in force: a plain uniform shuffle when asked for (and always at the easy
// level), and a level taken up at each new game, not in the middle of one.
#include <gtest/gtest.h>

#include "tests/support/fakes.h"

namespace durak::testing {
namespace {

// The human's and the computer's trumps right after the deal, averaged over many seeded deals.
struct TrumpAverages {
    double human = 0;
    double computer = 0;
};

TrumpAverages AverageTrumpsAtTheDeal(int level, bool fairDeal) {
    constexpr int kDeals = 3000;
    long human = 0, computer = 0;
    for (int seed = 1; seed <= kDeals; ++seed) {
        Rig rig(static_cast<std::uint32_t>(seed));
        rig.cfg.Level = level;
        rig.cfg.FairDeal = fairDeal;
        rig.game.GameNewClick();
        // The hands are filled at once; the dealing flights only show them.
        for (int i = 0; i < rig.state.DealTargetHuman; ++i) human += rig.state.IsTrump(rig.state.HumanHand[i]);
        for (int i = 0; i < rig.state.DealTargetComputer; ++i)
            computer += rig.state.IsTrump(rig.state.ComputerHand[i]);
    }
    return {static_cast<double>(human) / kDeals, static_cast<double>(computer) / kDeals};
}

TEST(FairDeal, TrumpsAtTheDealAreWhatAUniformShuffleGives) {
    // Six cards of the 35 above the turned trump, 8 of them trumps: 6 * 8 / 35 on average.
    const double uniform = 6.0 * 8.0 / 35.0;
    const double tolerance = 0.06;  // some three standard errors of the mean over 3000 deals
    struct Case {
        const char* name;
        int level;
        bool fairDeal;
        bool fair;
    };
    const Case cases[] = {
        {"fair deal", kLevelNormal, true, true},
        {"easy level", kLevelEasy, false, true},
        {"strong level, fair deal", kLevelStrong, true, true},
        {"today's deal", kLevelNormal, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TrumpAverages got = AverageTrumpsAtTheDeal(c.level, c.fairDeal);
        if (c.fair) {
            EXPECT_NEAR(got.human, uniform, tolerance);
            EXPECT_NEAR(got.computer, uniform, tolerance);
        } else {
            EXPECT_LT(got.human, uniform - tolerance) << "today's deal keeps trumps from the human";
        }
    }
}

TEST(FairDeal, TheLevelChangesWithTheNextGameOnly) {
    Rig rig(3);
    rig.cfg.CfgAnimate = false;
    rig.game.GameNewClick();
    EXPECT_EQ(rig.game.LevelInForce(), kLevelNormal);
    EXPECT_FALSE(rig.game.FairDealInForce());
    rig.cfg.Level = kLevelEasy;
    EXPECT_EQ(rig.game.LevelInForce(), kLevelNormal) << "the game under way keeps its level";
    EXPECT_FALSE(rig.game.FairDealInForce());
    rig.state.GameInProgress = false;
    rig.timer.active = false;
    rig.game.GameNewClick();
    EXPECT_EQ(rig.game.LevelInForce(), kLevelEasy);
    EXPECT_TRUE(rig.game.FairDealInForce()) << "the easy level always deals fairly";
    // A value no level has plays as today's computer.
    rig.cfg.Level = 7;
    rig.state.GameInProgress = false;
    rig.timer.active = false;
    rig.game.GameNewClick();
    EXPECT_EQ(rig.game.LevelInForce(), kLevelNormal);
}

}  // namespace
}  // namespace durak::testing

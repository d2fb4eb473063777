// SPDX-License-Identifier: GPL-3.0-or-later
// Many seeded games played to their end by a random human, with the invariant checked after every step.
#include <gtest/gtest.h>

#include <set>

#include "game/invariant.h"
#include "tests/support/fakes.h"
#include "ai/human_choices.h"

namespace durak::testing {
namespace {

struct WholeGameCase {
    bool transfer;
    bool animate;
};

class WholeGames : public ::testing::TestWithParam<WholeGameCase> {};

// Each pass of the inner loop does one thing, a timer tick or a human choice, so the invariant is
// checked between any two steps and a failure names the seed, step and history.
TEST_P(WholeGames, EveryGameEndsAndTheInvariantAlwaysHolds) {
    const auto param = GetParam();
    int finished = 0;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        Rig rig(seed);
        // Variant and animation are set before GameNewClick, so they hold from the deal onwards.
        rig.cfg.CfgAnimate = param.animate;
        rig.state.TransferVariant = param.transfer;
        SeededRandom player(seed * 7919u);
        rig.game.GameNewClick();
        // A change in this count is how the loop learns that the game is over.
        const int gamesBefore = rig.score.ScoreGames;
        std::set<int> discarded;
        int steps = 0;
        while (rig.score.ScoreGames == gamesBefore) {
            ASSERT_LT(++steps, 20000) << "seed " << seed << " does not end";
            // While the timer runs the engine still has steps to make; the human chooses only once
            // it has stopped.
            if (rig.timer.active) {
                rig.game.Timer1Timer();
            } else {
                auto moves = LegalHumanChoices(rig.state);
                ASSERT_FALSE(moves.empty()) << "seed " << seed << ": the human is stuck; history "
                                            << rig.state.MoveHistory;
                PlayHumanChoice(rig.game, moves[player.Below(static_cast<int>(moves.size()))]);
            }
            const std::string fault = CheckInvariant(rig.state);
            ASSERT_EQ(fault, "") << "seed " << seed << " step " << steps << " history " << rig.state.MoveHistory;
            // A card once in the discard never comes back.
            if (rig.score.ScoreGames != gamesBefore) break;
            const auto inPlay = CardsInPlay(rig.state);
            // Any card code from 1 to 36 that is not in play is taken as discarded from then on.
            // If card 7 is missing at step 50 and present at step 60, the test fails.
            for (int c = 1; c <= 36; ++c) {
                if (inPlay[c]) ASSERT_FALSE(discarded.count(c)) << "card " << c << " came back, seed " << seed;
                else discarded.insert(c);
            }
        }
        ++finished;
        // The rig is new for each seed, so this counts the messages of one game alone.
        EXPECT_EQ(rig.platform.messages.size(), 1u);
    }
    EXPECT_EQ(finished, 60);
}

INSTANTIATE_TEST_SUITE_P(BothVariants, WholeGames,
                         ::testing::Values(WholeGameCase{true, false}, WholeGameCase{true, true},
                                           WholeGameCase{false, false}, WholeGameCase{false, true}),
                         [](const auto& info) {
                             // Test names must be unique within the suite; {true, false} becomes
                             // "TransferInstant".
                             return std::string(info.param.transfer ? "Transfer" : "ThrowIn") +
                                    (info.param.animate ? "Animated" : "Instant");
                         });

}  // namespace
}  // namespace durak::testing

// SPDX-License-Identifier: GPL-3.0-or-later
// The seen cards the engine keeps as the game goes are the ones the move record gives back, so a
// game taken up from the kept file sees exactly what it saw before.
#include <gtest/gtest.h>

#include "ai/human_choices.h"
#include "game/seen_cards.h"
#include "game/state_text.h"
#include "tests/support/fakes.h"

namespace durak::testing {
namespace {

TEST(SeenCards, TheRecordGivesBackWhatTheEngineKept) {
    int compared = 0, withTakes = 0;
    for (bool transfer : {true, false}) {
        for (std::uint32_t seed = 1; seed <= 8; ++seed) {
            Rig rig(seed);
            rig.cfg.CfgAnimate = false;
            rig.state.TransferVariant = transfer;
            SeededRandom player(seed * 17u);
            rig.game.GameNewClick();
            for (int steps = 0; rig.score.ScoreGames == 0 && steps < 5000; ++steps) {
                if (rig.timer.active) {
                    rig.game.Timer1Timer();
                    continue;
                }
                GameState copy = rig.state;
                RebuildSeenCards(copy);
                ASSERT_EQ(copy.HumanTookMask, rig.state.HumanTookMask) << FormatState(rig.state) << rig.state.MoveHistory;
                ASSERT_EQ(copy.ComputerTookMask, rig.state.ComputerTookMask) << rig.state.MoveHistory;
                ASSERT_EQ(copy.DiscardMask, rig.state.DiscardMask) << rig.state.MoveHistory;
                ++compared;
                withTakes += rig.state.HumanTookMask != 0 && rig.state.ComputerTookMask != 0;
                const auto moves = LegalHumanChoices(rig.state);
                ASSERT_FALSE(moves.empty());
                PlayHumanChoice(rig.game, moves[player.Below(static_cast<int>(moves.size()))]);
            }
        }
    }
    EXPECT_GT(compared, 200);
    EXPECT_GT(withTakes, 10) << "both sides took cards in some positions";
}

}  // namespace
}  // namespace durak::testing

// SPDX-License-Identifier: GPL-3.0-or-later
// Taking moves back: undo returns to the exact position before the human's last move, redo to the
// exact position undo left, and games with undos in them play on to records that read back whole.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ai/human_choices.h"
#include "game/invariant.h"
#include "game/replay.h"
#include "game/saved_game.h"
#include "game/undo_history.h"
#include "tests/support/fakes.h"

namespace durak::testing {
namespace {

// A platform that keeps the position before each human move, as the window does.
struct UndoingPlatform : FakePlatform {
    // Must point at the running game's state before the first human move or game end, because both
    // overrides below dereference it unchecked. Table sets it ahead of the first deal.
    const GameState* state = nullptr;
    UndoHistory history;
    std::string finalHistory;
    void HumanMoves() override { history.BeforeHumanMove(*state); }
    void GameEnded(int outcome) override {
        FakePlatform::GameEnded(outcome);
        // Copied at the moment the game ends, so a test can read the finished record afterwards
        // without depending on what the state holds by then.
        finalHistory = state->MoveHistory;
    }
};

// One game without a window. Tests drive it by alternating ToRest, which lets the engine act, with
// PlayRandomMove, which makes one human choice and comes to rest again. Snapshots gather in
// platform.history along the way.
struct Table {
    // The engine and the human's choices draw from separate generators, both derived from seed, so
    // a failing seed replays the same game.
    Table(std::uint32_t seed, bool transfer) : rng(seed), view(state),
          game(state, cfg, score, view, timer, platform, rng), player(seed * 7919u) {
        cfg.CfgSound = false;
        // Odd seeds play without animation and even ones with it, so a loop over consecutive seeds
        // covers both.
        cfg.CfgAnimate = seed % 2 == 0;
        state.TransferVariant = transfer;
        platform.state = &state;
        game.GameNewClick();
    }
    bool Ended() const { return !platform.endings.empty(); }
    // Runs the step timer until the human is to move again or the game is over.
    void ToRest() {
        // The count bounds a timer that never stops. The invariant is checked after each tick, so
        // a fault shows at the step that caused it and not only at rest.
        for (int n = 0; timer.active && n < 100000; ++n) {
            game.Timer1Timer();
            ASSERT_EQ(CheckInvariant(state), "") << state.MoveHistory;
        }
    }
    void PlayRandomMove() {
        // Expects the game at rest with the human to move. An empty list must stop here, since the
        // random index below needs at least one choice.
        const auto moves = LegalHumanChoices(state);
        ASSERT_FALSE(moves.empty()) << "the human is stuck: " << state.MoveHistory;
        PlayHumanChoice(game, moves[player.Below(static_cast<int>(moves.size()))]);
        ToRest();
    }
    // What the position is called in the cases below.
    std::set<std::string> Moments() const {
        const GameState& s = state;
        std::set<std::string> m;
        if (s.AttackTurn && s.AttackSlot == 0) m.insert("lead");
        if (s.AttackTurn && s.AttackSlot > 0) m.insert("throw-in");
        if (!s.AttackTurn) m.insert("cover");
        for (const HumanChoice& c : LegalHumanChoices(s)) {
            if (c.kind == HumanChoice::Transfer) m.insert("transfer");
            // With AttackSlot at 3, a lowest open slot of 1 earns this name, while 2 does not.
            if (c.kind == HumanChoice::Cover && s.LowestOpenAttackSlot() < s.AttackSlot - 1) m.insert("choice of place");
        }
        if (s.ButtonShown) m.insert("button");
        if (s.StockCount == 0) m.insert("stock empty");
        if (s.HumanCount == 1 || s.ComputerCount == 1) m.insert("one card left");
        return m;
    }

    // Members are built in declaration order, whatever the initialiser list says. The game comes
    // after all the objects it is handed, and view after the state it is given, so keep that
    // order.
    GameState state;
    Settings cfg;
    Score score;
    SeededRandom rng;
    FakeTimer timer;
    UndoingPlatform platform;
    NullView view;
    Game game;
    SeededRandom player;
};

// After each move the test undoes it, compares with the position before, redoes it, compares with
// the position after, and plays on from there. Sixteen games are played this way, eight seeds for
// each variant.
TEST(Undo, GoesBackToThePositionBeforeTheMoveAndRedoForthToTheOneItLeft) {
    std::map<std::string, int> checked;
    for (const bool transfer : {true, false}) {
        for (std::uint32_t seed = 1; seed <= 8; ++seed) {
            Table t(seed, transfer);
            t.ToRest();
            for (int moves = 0; !t.Ended(); ++moves) {
                ASSERT_LT(moves, 2000) << "seed " << seed << " does not end";
                // The position is taken as the engine left it; the snapshot must match it exactly.
                const std::string before = FormatSavedGame(t.state);
                // A full copy is needed beside the text, because the text leaves out the card
                // masks compared below and the move is about to change the state.
                const GameState live = t.state;
                const std::set<std::string> moments = t.Moments();
                t.PlayRandomMove();
                // A fatal assertion inside PlayRandomMove or ToRest leaves only that helper, so
                // the loop has to stop itself here.
                ASSERT_FALSE(::testing::Test::HasFatalFailure());
                if (t.Ended()) {
                    EXPECT_FALSE(t.platform.history.CanUndo(t.state)) << "undo across a finished game";
                    break;
                }
                const std::string after = FormatSavedGame(t.state);
                const auto undone = t.platform.history.Undo(t.state);
                ASSERT_TRUE(undone) << t.state.MoveHistory;
                ASSERT_EQ(FormatSavedGame(*undone), before) << "seed " << seed;
                // What the text does not hold, the seen cards, comes back from the record.
                EXPECT_EQ(undone->HumanTookMask, live.HumanTookMask) << live.MoveHistory;
                EXPECT_EQ(undone->ComputerTookMask, live.ComputerTookMask) << live.MoveHistory;
                EXPECT_EQ(undone->DiscardMask, live.DiscardMask) << live.MoveHistory;
                const GameState afterMove = t.state;
                const auto redone = t.platform.history.Redo(*undone);
                ASSERT_TRUE(redone);
                ASSERT_EQ(FormatSavedGame(*redone), after) << "seed " << seed;
                EXPECT_EQ(redone->DiscardMask, afterMove.DiscardMask) << afterMove.MoveHistory;
                EXPECT_EQ(redone->HumanTookMask, afterMove.HumanTookMask) << afterMove.MoveHistory;
                // Only the latest move was undone, so a single redo must use up everything ahead.
                EXPECT_FALSE(t.platform.history.CanRedo(*redone));
                // The game goes on from the redone position.
                t.state = *redone;
                // Counted only once undo and redo have both been compared; a move that ends the
                // game breaks out earlier and does not count.
                for (const std::string& m : moments) ++checked[m];
            }
        }
    }
    // Guards against a run that never met one of these situations: a name never counted reads as 0
    // from the map and fails.
    for (const char* moment : {"lead", "throw-in", "cover", "transfer", "choice of place", "button", "stock empty",
                               "one card left"})
        EXPECT_GT(checked[moment], 0) << "never undone from: " << moment;
}

TEST(Undo, StepsBackToTheDealAndForwardAgain) {
    Table t(3, true);
    t.ToRest();
    std::vector<std::string> positions{FormatSavedGame(t.state)};
    // Six moves give seven positions, the deal being the first.
    for (int i = 0; i < 6 && !t.Ended(); ++i) {
        t.PlayRandomMove();
        positions.push_back(FormatSavedGame(t.state));
    }
    ASSERT_FALSE(t.Ended());
    // The last entry is the position now on the table, so with seven entries the undos are
    // compared with 5 down to 0.
    for (int i = static_cast<int>(positions.size()) - 2; i >= 0; --i) {
        t.state = *t.platform.history.Undo(t.state);
        EXPECT_EQ(FormatSavedGame(t.state), positions[i]) << "undo " << i;
    }
    EXPECT_FALSE(t.platform.history.CanUndo(t.state)) << "nothing before the deal";
    for (std::size_t i = 1; i < positions.size(); ++i) {
        t.state = *t.platform.history.Redo(t.state);
        EXPECT_EQ(FormatSavedGame(t.state), positions[i]) << "redo " << i;
    }
    // A new move after an undo ends what can be redone.
    t.state = *t.platform.history.Undo(t.state);
    // The undo just above leaves one move to redo, which this new move must discard.
    t.PlayRandomMove();
    EXPECT_FALSE(t.platform.history.CanRedo(t.state));
}

TEST(Undo, GamesWithUndosInterleavedEndWithRecordsThatReadBackWhole) {
    for (const bool transfer : {true, false}) {
        for (std::uint32_t seed = 20; seed < 30; ++seed) {
            Table t(seed, transfer);
            t.ToRest();
            // A generator of its own decides between undo, redo and move, apart from the one that
            // picks the cards.
            SeededRandom whim(seed);
            int undos = 0;
            for (int moves = 0; !t.Ended(); ++moves) {
                ASSERT_LT(moves, 4000) << "seed " << seed << " does not end";
                // Rolls of 0 and 1 ask for undo and redo; when that is not possible, the turn
                // falls through to an ordinary move, so each pass does something.
                const int roll = whim.Below(6);
                if (roll == 0 && t.platform.history.CanUndo(t.state)) {
                    t.state = *t.platform.history.Undo(t.state);
                    ++undos;
                } else if (roll == 1 && t.platform.history.CanRedo(t.state)) {
                    t.state = *t.platform.history.Redo(t.state);
                } else {
                    t.PlayRandomMove();
                }
                ASSERT_FALSE(::testing::Test::HasFatalFailure());
                ASSERT_EQ(CheckInvariant(t.state), "") << t.state.MoveHistory;
            }
            // Without at least one undo, the record check below would prove nothing about undone
            // moves.
            EXPECT_GT(undos, 0) << "seed " << seed;
            const Replay replay = ReadReplay(t.platform.finalHistory);
            EXPECT_EQ(replay.error, "") << "seed " << seed << ": " << t.platform.finalHistory;
            EXPECT_TRUE(replay.finished) << "seed " << seed;
        }
    }
}

TEST(Undo, ANewDealForgetsTheOldGame) {
    Table t(5, true);
    t.ToRest();
    t.PlayRandomMove();
    // Shows that the old game did leave something to forget before the new deal.
    ASSERT_TRUE(t.platform.history.CanUndo(t.state));
    t.game.GameNewClick();  // the fake platform answers Yes
    t.ToRest();
    t.PlayRandomMove();
    // Only the new game's move can be taken back.
    ASSERT_TRUE(t.platform.history.Undo(t.state));
    // One move was played in each deal. Had the old game's move survived the new deal, a second
    // step back would remain here.
    EXPECT_FALSE(t.platform.history.CanUndo(t.state));
}

}  // namespace
}  // namespace durak::testing

// SPDX-License-Identifier: GPL-3.0-or-later
// Copies sharing one settings file through the shared write: every copy's games add up, in the
// score and in the statistics of every variant and level, whatever order they write in.
#include <gtest/gtest.h>

#include <random>

#include "files/shared_settings.h"
#include "tests/support/temp_folder.h"

namespace durak {
namespace {

using testing::TempFolder;
using testing::WriteFile;

// One copy of the program as the shared write sees it: what it read at start, its ledgers.
struct Copy {
    AppSettings s;
    ScoreLedger score;
    StatisticsLedger statistics;
};

class SharedSettingsTest : public ::testing::Test {
protected:
    SettingsPaths Paths() const { return {dir.Path("durak.INI"), dir.Path("durak.LOG"), dir.Path("durak.SAV"), ""}; }
    Copy Start() const {
        Copy c;
        c.s = ReadAppSettings(IniFile(dir.Path("durak.INI")), Identity{});
        c.score.Start(c.s.score);
        return c;
    }
    // The copy finishes a game, counts it as the main window does, and writes as its end does.
    void Finish(Copy& c, const FinishedGame& game, bool write = true) {
        c.s.score.ScoreGames++;
        c.s.score.ScoreWins += game.outcome == 1;
        c.s.score.ScoreLoses += game.outcome == 2;
        c.s.statistics.Record(game);
        c.statistics.Finished(game);
        if (write) Write(c);
    }
    void Write(Copy& c) { SaveSharedSettings(Paths(), c.s, c.score, c.statistics, dir.Path("durak"), "|"); }
    AppSettings OnDisk() const { return ReadAppSettings(IniFile(dir.Path("durak.INI")), Identity{}); }

    TempFolder dir;
};

FinishedGame RandomGame(std::mt19937& rng, int day) {
    const int levels[] = {kLevelEasy, kLevelNormal, kLevelStrong};
    return {static_cast<int>(rng() % 3), rng() % 2 == 0, levels[rng() % 3],
            "2026-12-" + std::string(day < 10 ? "0" : "") + std::to_string(day)};
}

// Three copies finishing thirty games each, in a random interleaving, each writing at every
// game's end: the file holds exactly what one copy playing all ninety games in that order would.
TEST_F(SharedSettingsTest, ThreeCopiesFinishingGamesInTurnAddUpExactly) {
    WriteFile(dir.Path("durak.INI"), "[Score]\nWins=2\nLoses=1\nGames=4\n[Statistics]\nTransferGames=4\n"
                                     "TransferWins=2\nTransferLosses=1\nTransferDraws=1\nAllGames=4\nAllWins=2\n"
                                     "AllLosses=1\nAllDraws=1\nAllStreak=1\nAllLongestWins=1\nAllLongestLosses=1\n");
    Copy copies[3] = {Start(), Start(), Start()};
    GameStatistics expected = copies[0].s.statistics;
    Score expectedScore = copies[0].s.score;
    std::mt19937 rng(5);
    int left[3] = {30, 30, 30};
    for (int game = 0; game < 90; ++game) {
        int i = static_cast<int>(rng() % 3);
        while (left[i] == 0) i = (i + 1) % 3;
        --left[i];
        const FinishedGame g = RandomGame(rng, 1 + game / 4);
        Finish(copies[i], g);
        expected.Record(g);
        expectedScore.ScoreGames++;
        expectedScore.ScoreWins += g.outcome == 1;
        expectedScore.ScoreLoses += g.outcome == 2;
    }
    const AppSettings disk = OnDisk();
    EXPECT_EQ(disk.score.ScoreGames, 94);
    EXPECT_EQ(disk.statistics.all.games, 94);
    EXPECT_EQ(disk.statistics, expected) << "streaks, longest streaks and dates as one sequence of games";
    EXPECT_EQ(disk.score.ScoreWins, expectedScore.ScoreWins);
    EXPECT_EQ(disk.score.ScoreLoses, expectedScore.ScoreLoses);
    EXPECT_EQ(copies[2].s.statistics, OnDisk().statistics) << "the last writer shows the merged figures";

    // Each copy then exits, writing again with nothing new: nothing changes.
    for (Copy& c : copies) Write(c);
    EXPECT_EQ(OnDisk().statistics, expected);
    EXPECT_EQ(OnDisk().score.ScoreGames, 94);
}

// A write that did not happen at a game's end (a full disk, say) is made up by the next one,
// with the games in the order they were played.
TEST_F(SharedSettingsTest, GamesNotWrittenAtTheirEndAreCountedInOrderByTheNextWrite) {
    Copy a = Start(), b = Start();
    Finish(a, {1, true, kLevelStrong, "2026-12-01"}, false);
    Finish(a, {1, true, kLevelStrong, "2026-12-02"}, false);
    Finish(b, {2, false, kLevelStrong, "2026-12-03"});
    Finish(a, {1, false, kLevelEasy, "2026-12-04"});
    const GameStatistics s = OnDisk().statistics;
    EXPECT_EQ(s.all.games, 4);
    EXPECT_EQ(s.all.wins, 3);
    EXPECT_EQ(s.all.streak, 3) << "the writer's games follow the file's";
    EXPECT_EQ(s.all.longestWins, 3);
    EXPECT_EQ(s.all.longestLosses, 1);
    EXPECT_EQ(s.all.lastGame, "2026-12-04");
    EXPECT_EQ(s.byLevel[kLevelStrong].all.games, 3);
    EXPECT_EQ(s.byLevel[kLevelStrong].all.streak, 2);
    EXPECT_EQ(s.byLevel[kLevelEasy].throwIn.wins, 1);
    EXPECT_EQ(OnDisk().score.ScoreGames, 4);
}

// A copy whose player clears the statistics puts its own, cleared, figures; the games other
// copies finish afterwards are added to them, and nothing from before the reset comes back.
TEST_F(SharedSettingsTest, AResetInOneCopyHoldsForTheOthersLaterGames) {
    Copy a = Start(), b = Start();
    Finish(a, {1, true, kLevelNormal, "2026-12-01"});
    Finish(b, {1, true, kLevelNormal, "2026-12-02"});
    Finish(a, {1, true, kLevelNormal, "2026-12-03"}, false);  // not yet on disk when the player resets
    a.s.statistics = GameStatistics{};
    a.statistics.Reset();
    Write(a);
    EXPECT_EQ(OnDisk().statistics, GameStatistics{});
    EXPECT_EQ(OnDisk().score.ScoreGames, 3) << "the score has a reset of its own";

    Finish(b, {2, false, kLevelStrong, "2026-12-04"});
    const GameStatistics s = OnDisk().statistics;
    EXPECT_EQ(s.all.games, 1);
    EXPECT_EQ(s.all.losses, 1);
    EXPECT_EQ(s.all.longestWins, 0) << "no streak from before the reset";
    EXPECT_EQ(s.byLevel[kLevelStrong].throwIn.losses, 1);
    EXPECT_EQ(s.byLevel[kLevelNormal], StatisticsTable{});
}

}  // namespace
}  // namespace durak

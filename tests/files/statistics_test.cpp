// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics of finished games: counts, shares and streaks over sequences of games, the
// settings section that keeps them (and survives garbage), the window and its reset, and the
// main window counting every game's end.
#include <gtest/gtest.h>

#include <algorithm>

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <sstream>

#include "app/application.h"
#include "app/main_window.h"
#include "files/settings_store.h"
#include "dialogs/statistics_window.h"
#include "tests/support/fake_dialogs.h"
#include "tests/support/temp_folder.h"

namespace durak::testing {
namespace {

// games wins losses draws streak longestWins longestLosses share%
struct Figures {
    // The order matters: the rows of expected figures below are filled by position. A short or
    // empty list leaves the rest at zero, so {} stands for a line without any games.
    int games, wins, losses, draws, streak, longestWins, longestLosses, share;
};

// Leaves out lastGame, so a test that cares about the date has to check it separately.
Figures FiguresOf(const StatisticsLine& l) {
    return {l.games, l.wins, l.losses, l.draws, l.streak, l.longestWins, l.longestLosses, l.SharePercent()};
}

// Comparing texts instead of structs makes a failed check print all eight figures side by side,
// and Figures needs neither an equality operator nor a printer.
std::string Show(const Figures& f) {
    std::ostringstream out;
    out << f.games << " games " << f.wins << "/" << f.losses << "/" << f.draws << " streak " << f.streak << " longest "
        << f.longestWins << "/" << f.longestLosses << " share " << f.share;
    return out.str();
}

struct Sequence {
    const char* games;  // T transfer, P throw-in; then 1 won, 2 lost, 0 draw
    // Expected lines for the same run of games: each variant sees only its own games, while the
    // third line sees them all in the order played.
    Figures transfer, throwIn, all;
};

// Carries no state of its own; each Sequence below runs as a separate test with fresh statistics.
class StatisticsSequence : public ::testing::TestWithParam<Sequence> {};

TEST_P(StatisticsSequence, CountsSharesAndStreaks) {
    GameStatistics s;
    std::istringstream in(GetParam().games);
    int day = 1;
    // The second character becomes the result 0, 1 or 2 and the first picks the variant. Days are
    // padded to two digits, so the eighth game of a sequence is dated 2026-12-08.
    for (std::string g; in >> g; ++day) s.Record(g[1] - '0', g[0] == 'T', "2026-12-" + std::string(day < 10 ? "0" : "") + std::to_string(day));
    EXPECT_EQ(Show(FiguresOf(s.transfer)), Show(GetParam().transfer));
    EXPECT_EQ(Show(FiguresOf(s.throwIn)), Show(GetParam().throwIn));
    EXPECT_EQ(Show(FiguresOf(s.all)), Show(GetParam().all));
}

// A positive streak counts wins, a negative one losses, and a draw sets it to 0 without touching
// the longest ones: T2 T2 T0 T2 ends at -1 with a longest run of 2. In T1 P2 T1 the transfer line
// never sees the loss and reaches 2, while the common line is broken by it and ends at 1. Shares
// round to the nearest whole percent with draws counted as games: 2 of 3 gives 67, and 5 of 8,
// which is 62.5, gives 63.
INSTANTIATE_TEST_SUITE_P(
    Games, StatisticsSequence,
    ::testing::Values(
        Sequence{"", {}, {}, {}},
        Sequence{"T1 T1 T1", {3, 3, 0, 0, 3, 3, 0, 100}, {}, {3, 3, 0, 0, 3, 3, 0, 100}},
        Sequence{"T1 P2 T1", {2, 2, 0, 0, 2, 2, 0, 100}, {1, 0, 1, 0, -1, 0, 1, 0}, {3, 2, 1, 0, 1, 1, 1, 67}},
        Sequence{"T2 T2 T0 T2", {4, 0, 3, 1, -1, 0, 2, 0}, {}, {4, 0, 3, 1, -1, 0, 2, 0}},
        Sequence{"P1 P1 P2 P1 P1 P1 P2 P2", {}, {8, 5, 3, 0, -2, 3, 2, 63}, {8, 5, 3, 0, -2, 3, 2, 63}},
        Sequence{"T1 P1 T1 P1 P2", {2, 2, 0, 0, 2, 2, 0, 100}, {3, 2, 1, 0, -1, 2, 1, 67}, {5, 4, 1, 0, -1, 4, 1, 80}},
        Sequence{"P0 T0 P0", {1, 0, 0, 1, 0, 0, 0, 0}, {2, 0, 0, 2, 0, 0, 0, 0}, {3, 0, 0, 3, 0, 0, 0, 0}}));

// The common line takes the date of the latest recorded game of either variant, here the throw-in
// one, and the transfer line keeps its older date.
TEST(Statistics, TheLastGameDateIsPerVariant) {
    GameStatistics s;
    s.Record(1, true, "2026-12-01");
    s.Record(2, false, "2026-12-05");
    EXPECT_EQ(s.transfer.lastGame, "2026-12-01");
    EXPECT_EQ(s.throwIn.lastGame, "2026-12-05");
    EXPECT_EQ(s.all.lastGame, "2026-12-05");
}

TEST(Statistics, CountersAtTheLargestValueStayThere) {
    StatisticsLine l;
    // One more win would overflow all four of these counters, so Record has to stop at the limit
    // instead of adding.
    l.games = l.wins = l.streak = l.longestWins = 0x7FFFFFFF;
    l.Record(1, "2026-12-16");
    // The share must still be 100, although 2147483647 wins times 100 do not fit in a 32-bit int.
    EXPECT_EQ(Show(FiguresOf(l)), Show({0x7FFFFFFF, 0x7FFFFFFF, 0, 0, 0x7FFFFFFF, 0x7FFFFFFF, 0, 100}));
}

// Every test gets a temporary folder of its own, so no settings file is carried from one test to
// the next.
class StatisticsSection : public ::testing::Test {
protected:
    // Builds the same path on each call, which lets a test open the file again at any point to see
    // what is really on disk.
    std::string ini() const { return dir.Path("durak.INI"); }
    TempFolder dir;
};

TEST_F(StatisticsSection, RoundTripsAtTheEndOfTheFileAfterEveryOtherKey) {
    GameStatistics s;
    // The common line goes 1, 2, -1, 0, 1 through these five games. That gives the AllStreak=1,
    // AllLongestWins=2 and AllLongestLosses=1 expected below, and the three transfer games give
    // two wins and a draw.
    for (const char* g : {"T1", "T1", "P2", "T0", "P1"}) s.Record(g[1] - '0', g[0] == 'T', "2026-12-16");
    AppSettings a;
    a.statistics = s;
    IniFile file(ini());
    WriteAppSettings(file, a, dir.Path("durak"));
    const std::string text = ReadFile(ini());
    const auto section = text.find("[Statistics]\nTransferGames=3\nTransferWins=2\nTransferLosses=0\nTransferDraws=1\n");
    ASSERT_NE(section, std::string::npos) << text;
    // This also proves that the other key was written: a failed find returns npos, the largest
    // value, and nothing is greater than that.
    EXPECT_GT(section, text.find("CursorTime=600\n"));
    // The search starts one character after the section's own bracket, since it would otherwise
    // find that one.
    EXPECT_EQ(text.find('[', section + 1), std::string::npos) << "the last section";
    EXPECT_NE(text.find("AllStreak=1\nAllLongestWins=2\nAllLongestLosses=1\nAllLastGame=2026-12-16\n"),
              std::string::npos)
        << text;
    // A new IniFile reads the path again, so the comparison covers what reached the disk and not
    // what the writing object holds.
    EXPECT_EQ(ReadStatistics(IniFile(ini())), s);
}

TEST_F(StatisticsSection, APlayerWithoutFinishedGamesKeepsTheFileAsItWasButAResetIsWritten) {
    IniFile file(ini());
    // Default settings hold no finished games and the file has no such section yet, so the writer
    // leaves the section out.
    WriteAppSettings(file, AppSettings{}, dir.Path("durak"));
    EXPECT_EQ(ReadFile(ini()).find("[Statistics]"), std::string::npos);

    AppSettings a;
    a.statistics.Record(1, true, "2026-12-16");
    SaveStatistics(ini(), a.statistics);  // a game's end: the section alone, the rest as on disk
    EXPECT_NE(ReadFile(ini()).find("[Adv]"), std::string::npos);
    // Opened only after SaveStatistics has run, so that this object sees the section that was just
    // added.
    IniFile again(ini());
    AppSettings reset = ReadAppSettings(again, Identity{});
    EXPECT_EQ(reset.statistics.all.wins, 1);
    // With the section already in the file, empty statistics have to be written out as zeros. If
    // they were skipped as for a new player, the old win would come back at the next start.
    reset.statistics = GameStatistics{};
    WriteAppSettings(again, reset, dir.Path("durak"));
    EXPECT_NE(ReadFile(ini()).find("[Statistics]\nTransferGames=0\n"), std::string::npos);
}

TEST_F(StatisticsSection, HelpedGamesGoInASectionOfTheirOwnAfterTheStatisticsOnceThereAreAny) {
    AppSettings a;
    a.statistics.Record(1, true, "2026-12-16");
    {
        // The inner block ends this object's life before SaveStatistics works on the same file by
        // its path.
        IniFile file(ini());
        WriteAppSettings(file, a, dir.Path("durak"));
    }
    EXPECT_EQ(ReadFile(ini()).find("[Assists]"), std::string::npos) << "nothing to write yet";
    // The argument tells whether the game was of the transfer variant: true, false, true gives two
    // transfer games, one throw-in game and three in all.
    a.statistics.assisted.Record(true);
    a.statistics.assisted.Record(false);
    a.statistics.assisted.Record(true);
    SaveStatistics(ini(), a.statistics);
    const std::string text = ReadFile(ini());
    const auto section = text.find("[Assists]\nTransferGames=2\nThrowInGames=1\nAllGames=3\n");
    ASSERT_NE(section, std::string::npos) << text;
    EXPECT_GT(section, text.find("[Statistics]"));
    EXPECT_EQ(text.find('[', section + 1), std::string::npos) << "the last section";
    EXPECT_EQ(ReadStatistics(IniFile(ini())), a.statistics);

    // A reset writes zeros where the section was; unreadable or negative values read as none.
    WriteFile(ini(), "[Statistics]\nAllGames=9\n[Assists]\nTransferGames=-4\nThrowInGames=x\nAllGames=7\n");
    // Each key is read by itself: -4 and x become 0, while the total of 7 stays although the two
    // parts no longer add up to it.
    EXPECT_EQ(ReadStatistics(IniFile(ini())).assisted, (AssistedGames{0, 0, 7}));
    IniFile again(ini());
    // The file on disk has an [Assists] section, so the empty counters are written over it instead
    // of being left out.
    WriteAppSettings(again, AppSettings{}, dir.Path("durak"));
    EXPECT_NE(ReadFile(ini()).find("[Assists]\nTransferGames=0\nThrowInGames=0\nAllGames=0\n"), std::string::npos);
}

TEST_F(StatisticsSection, GarbageReadsAsZerosWhereUnreadableAndTouchesNothingElse) {
    // Broken values of several kinds in one file: words, a negative count, a number too large for
    // an int, an empty value, impossible dates and a key of raw bytes. Good values stand between
    // them to show that one bad line does not spoil its neighbours.
    WriteFile(ini(),
              "[Score]\nWins=4\nLoses=2\nGames=7\n[Main]\nSort=0\n[Statistics]\n"
              "TransferGames=abc\nTransferWins=5\nTransferLosses=-3\nTransferDraws=0x10\nTransferStreak=99999999999\n"
              "TransferLongestWins=\nTransferLastGame=вчера\n"
              "ThrowInGames=7\nThrowInStreak=-4\nThrowInLongestLosses=4\nThrowInLastGame=2026-12-16\n"
              "AllStreak=-2147483648\nAllLastGame=2026-13-01\n\x01\xff=\x80\n");
    const AppSettings a = ReadAppSettings(IniFile(ini()), Identity{});
    EXPECT_EQ(a.score.ScoreWins, 4);
    EXPECT_EQ(a.score.ScoreGames, 7);
    EXPECT_FALSE(a.cfg.CfgSort);
    // Only the draws and the wins survive: 0x10 is read as hexadecimal 16, and 5 wins stay even
    // beside 0 games. The streak of 99999999999 does not fit and becomes 0. The share is 0 because
    // there are no games to divide by.
    EXPECT_EQ(Show(FiguresOf(a.statistics.transfer)), Show({0, 5, 0, 16, 0, 0, 0, 0}));
    EXPECT_EQ(a.statistics.transfer.lastGame, "");
    // A negative streak is a valid value, a run of losses, so -4 is kept here while the negative
    // count of losses above was not.
    EXPECT_EQ(Show(FiguresOf(a.statistics.throwIn)), Show({7, 0, 0, 0, -4, 0, 4, 0}));
    EXPECT_EQ(a.statistics.throwIn.lastGame, "2026-12-16");
    // The smallest int is raised by one, so that the streak can be negated without overflow.
    EXPECT_EQ(a.statistics.all.streak, -0x7FFFFFFF);
    // The date has the right form, but there is no month 13, so it reads as no date.
    EXPECT_EQ(a.statistics.all.lastGame, "");
}

TEST(Statistics, EachLevelCountsItsOwnGamesAndTheTotalsCountThemAll) {
    GameStatistics s;
    // E easy, N normal, S strong; T transfer, P throw-in; 1 won, 2 lost, 0 draw.
    for (const char* g : {"ST1", "NT2", "ST1", "EP1", "SP2", "NT1", "ST1", "EP0", "XT1"}) {
        // The letter X maps to 9, which is none of the three levels, to try a game whose level is
        // unknown.
        const int level = g[0] == 'E' ? kLevelEasy : g[0] == 'N' ? kLevelNormal : g[0] == 'S' ? kLevelStrong : 9;
        s.Record(g[2] - '0', g[1] == 'T', "2026-12-16", level);
    }
    // The results run win, loss, win, win, loss, win, win, draw, win. The longest run of wins is
    // therefore 2, the draw leaves the last win as a streak of 1, and 6 of 9 is 67 percent.
    EXPECT_EQ(Show(FiguresOf(s.all)), Show({9, 6, 2, 1, 1, 2, 1, 67})) << "a level of none counts in the totals alone";
    // The strong games alone are win, win, loss, win; games of other levels played in between do
    // not break this streak.
    EXPECT_EQ(Show(FiguresOf(s.byLevel[kLevelStrong].all)), Show({4, 3, 1, 0, 1, 2, 1, 75}));
    EXPECT_EQ(Show(FiguresOf(s.byLevel[kLevelStrong].transfer)), Show({3, 3, 0, 0, 3, 3, 0, 100}));
    EXPECT_EQ(Show(FiguresOf(s.byLevel[kLevelNormal].all)), Show({2, 1, 1, 0, 1, 1, 1, 50}));
    // A win and then a draw: the streak falls back to 0, the longest run keeps 1, and the draw
    // halves the share.
    EXPECT_EQ(Show(FiguresOf(s.byLevel[kLevelEasy].throwIn)), Show({2, 1, 0, 1, 0, 1, 0, 50}));
    EXPECT_EQ(s.byLevel[kLevelEasy].transfer, StatisticsLine{});
}

TEST_F(StatisticsSection, ByLevelOnlyOnceALevelOtherThanTheNormalOneIsPlayedAndThenAfterEverything) {
    // A file from before the levels: all its games were played at the normal level.
    WriteFile(ini(), "[Statistics]\nTransferGames=4\nTransferWins=3\nTransferLosses=1\nAllGames=4\nAllWins=3\n"
                     "AllLosses=1\nAllStreak=2\nAllLastGame=2026-12-01\n");
    AppSettings a = ReadAppSettings(IniFile(ini()), Identity{});
    // With no level section in the file, the reader copies the totals to the normal level. The
    // cast views the statistics as the plain table of three lines, which is what a level holds.
    EXPECT_EQ(a.statistics.byLevel[kLevelNormal], static_cast<const StatisticsTable&>(a.statistics));
    EXPECT_EQ(a.statistics.byLevel[kLevelStrong], StatisticsTable{});

    // More normal games keep the file as it always was.
    a.statistics.Record(1, true, "2026-12-16", kLevelNormal);
    {
        IniFile file(ini());
        WriteAppSettings(file, a, dir.Path("durak"));
    }
    std::string text = ReadFile(ini());
    EXPECT_EQ(text.find("[StatisticsByLevel]"), std::string::npos) << text;
    // Leaving the level section out loses nothing here: while all games are normal ones, reading
    // the totals back rebuilds the same normal figures.
    EXPECT_EQ(ReadStatistics(IniFile(ini())), a.statistics);

    // A strong game: the section after [Statistics], the normal and strong figures, no easy ones.
    a.statistics.Record(2, false, "2026-12-17", kLevelStrong);
    {
        IniFile file(ini());
        WriteAppSettings(file, a, dir.Path("durak"));
    }
    text = ReadFile(ini());
    // The old file's 4 games and 3 wins plus the normal win recorded above make 5 and 4. They have
    // to be written now, because the strong game makes the totals differ from the normal level.
    const auto section = text.find("[StatisticsByLevel]\nNormalTransferGames=5\nNormalTransferWins=4\n");
    ASSERT_NE(section, std::string::npos) << text;
    EXPECT_GT(section, text.find("[Statistics]\n"));
    EXPECT_EQ(text.find('[', section + 1), std::string::npos) << "the last section";
    EXPECT_NE(text.find("\nStrongThrowInGames=1\nStrongThrowInWins=0\nStrongThrowInLosses=1\n"), std::string::npos);
    EXPECT_NE(text.find("\nStrongAllStreak=-1\n"), std::string::npos);
    // The leading line break ties the match to the start of a line, so that NormalAllGames or
    // StrongAllGames cannot pass for the key of the totals.
    EXPECT_NE(text.find("\nAllGames=6\nAllWins=4\nAllLosses=2\n"), std::string::npos) << "the totals keep their keys";
    // The easy level has no games and no keys in the file, so nothing is written for it.
    EXPECT_EQ(text.find("Easy"), std::string::npos);
    EXPECT_EQ(ReadStatistics(IniFile(ini())), a.statistics);

    // A reset writes zeros over every level the file has.
    a.statistics = GameStatistics{};
    {
        IniFile file(ini());
        WriteAppSettings(file, a, dir.Path("durak"));
    }
    EXPECT_EQ(ReadStatistics(IniFile(ini())), GameStatistics{});
    // The strong keys must be overwritten although that level is empty again; left alone, they
    // would bring the old loss back.
    EXPECT_NE(ReadFile(ini()).find("\nStrongAllGames=0\n"), std::string::npos);
}

TEST_F(StatisticsSection, GarbageInTheLevelSectionReadsAsZerosAndLeavesTheTotalsAlone) {
    // The [StatisticsByLevel] section has no normal keys at all, which matters for the last check.
    WriteFile(ini(), "[Statistics]\nAllGames=7\nAllWins=5\n[StatisticsByLevel]\nStrongAllGames=-4\n"
                     "StrongAllWins=много\nStrongAllLastGame=2026-02-30x\nEasyAllGames=3\nEasyAllStreak=-99999999999\n");
    const GameStatistics s = ReadStatistics(IniFile(ini()));
    EXPECT_EQ(s.all.games, 7);
    EXPECT_EQ(s.all.wins, 5);
    // The negative count and the word both fall back to zero, without touching the strong level's
    // neighbours.
    EXPECT_EQ(Show(FiguresOf(s.byLevel[kLevelStrong].all)), Show({}));
    EXPECT_EQ(s.byLevel[kLevelStrong].all.lastGame, "");
    // The good count of 3 stays, and only the streak that is too large for an int is dropped.
    EXPECT_EQ(Show(FiguresOf(s.byLevel[kLevelEasy].all)), Show({3, 0, 0, 0, 0, 0, 0, 0}));
    // The totals stand in for the normal level only when the whole section is absent. Here it
    // exists, so the missing normal keys mean zero and not 7 games.
    EXPECT_EQ(s.byLevel[kLevelNormal], StatisticsTable{}) << "the section is there: its normal figures are its own";
}

TEST(StatisticsWindow, TheLevelChoiceShowsTheGamesOfOneLevelOrOfAll) {
    GameStatistics s;
    // The common streak ends with the easy win, while the strong level ends with a loss. The
    // streak checked after the loop can thus tell the two apart.
    for (const char* g : {"ST1", "ST1", "SP2", "NT2", "EP1"})
        s.Record(g[2] - '0', g[1] == 'T', "2026-12-16",
                 g[0] == 'E' ? kLevelEasy : g[0] == 'N' ? kLevelNormal : kLevelStrong);
    FakeDialogs dialogs;
    TStatistics window(s, dialogs);
    QComboBox* choice = window.LevelChoice();
    ASSERT_EQ(choice->count(), 4);
    EXPECT_EQ(choice->currentText(), "Все уровни") << "all the games, as before the levels";
    EXPECT_EQ(choice->accessibleName(), "Уровень компьютера");
    struct Row {
        const char* item;
        const char* transfer;  // games, wins, losses
        const char* throwIn;
        const char* all;
    };
    // Reads the cells anew on each call, so the same column can be compared after every change of
    // the level.
    auto figures = [&](int column) {
        return (window.Cell(0, column) + " " + window.Cell(1, column) + " " + window.Cell(2, column)).toStdString();
    };
    for (const Row& r : {Row{"Все уровни", "3 2 1", "2 1 1", "5 3 2"}, Row{"Лёгкий", "0 0 0", "1 1 0", "1 1 0"},
                         Row{"Обычный", "1 0 1", "0 0 0", "1 0 1"}, Row{"Сильный", "2 2 0", "1 0 1", "3 2 1"}}) {
        // Choosing by the visible text also checks the item's name: an unknown text would leave
        // the old choice, and the figures would not match.
        choice->setCurrentText(QString::fromUtf8(r.item));
        EXPECT_EQ(figures(0), r.transfer) << r.item;
        EXPECT_EQ(figures(1), r.throwIn) << r.item;
        EXPECT_EQ(figures(2), r.all) << r.item;
    }
    // The loop leaves the strong level chosen. Its games were win, win, loss, so the streak is one
    // loss, where the table of all levels would show one win.
    EXPECT_EQ(window.Cell(5, 2), "1 поражение") << "the strong level's own streak";

    int resets = 0;
    QObject::connect(&window, &TStatistics::statisticsReset, [&] { ++resets; });
    // Stands in for the user at the confirmation box and has to be set before the click that opens
    // it.
    dialogs.answer = [](QDialog&) { return int(QMessageBox::Yes); };
    window.ResetButton()->click();
    EXPECT_EQ(resets, 1);
    // The window works on the caller's statistics and not on a copy, so the reset shows in s
    // itself, for all levels and not just the chosen one.
    EXPECT_EQ(s, GameStatistics{});
    EXPECT_EQ(window.Cell(0, 2), "0");
}

TEST(StatisticsWindow, ShowsEveryFigureInRussianAndResetsOnlyWhenConfirmed) {
    GameStatistics s;
    // Transfer games run win, win, loss, win, win, and the three throw-in games are all losses.
    // Together they put four losses in a row, more than either variant has by itself.
    for (const char* g : {"T1", "T1", "P2", "T2", "P2", "P2", "T1", "T1"}) s.Record(g[1] - '0', g[0] == 'T', "2026-12-16");
    FakeDialogs dialogs;
    TStatistics window(s, dialogs);
    // One text for each row from top to bottom. The loop below runs to kRows, so a new row in the
    // window needs a new entry in all three arrays, or the loop reads past their end.
    const char* transfer[] = {"5", "4", "1", "0", "80 %", "2 победы", "2 победы", "1 поражение", "16.12.2026", "0"};
    const char* throwIn[] = {"3", "0", "3", "0", "0 %", "3 поражения", "0 побед", "3 поражения", "16.12.2026", "0"};
    const char* all[] = {"8", "4", "4", "0", "50 %", "2 победы", "2 победы", "4 поражения", "16.12.2026", "0"};
    for (int r = 0; r < TStatistics::kRows; ++r) {
        EXPECT_EQ(window.Cell(r, 0), QString::fromUtf8(transfer[r])) << "row " << r;
        EXPECT_EQ(window.Cell(r, 1), QString::fromUtf8(throwIn[r])) << "row " << r;
        EXPECT_EQ(window.Cell(r, 2), QString::fromUtf8(all[r])) << "row " << r;
    }
    // A screen reader hears each figure with its row and column: the table's cells and their headers.
    std::vector<std::string> names;
    QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(window.Figures())->tableInterface();
    ASSERT_NE(table, nullptr);
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c) {
            QAccessibleInterface* cell = table->cellAt(r, c);
            const QList<QAccessibleInterface*> rowHead = cell->tableCellInterface()->rowHeaderCells();
            const QList<QAccessibleInterface*> columnHead = cell->tableCellInterface()->columnHeaderCells();
            // These have to be fatal checks, because the first header of each list is used right
            // after.
            ASSERT_EQ(rowHead.size(), 1);
            ASSERT_EQ(columnHead.size(), 1);
            // Joins row, column and figure into one phrase, which lets the test look for whole
            // phrases without knowing the cell positions.
            names.push_back(QStringLiteral("%1, %2: %3")
                                .arg(rowHead[0]->text(QAccessible::Name), columnHead[0]->text(QAccessible::Name),
                                     cell->text(QAccessible::Name))
                                .toStdString());
        }
    for (const char* words : {"Сыграно игр, Переводной: 5", "Доля побед, Всего: 50 %",
                              "Самая длинная серия поражений, Подкидной: 3 поражения"})
        EXPECT_NE(std::find(names.begin(), names.end(), words), names.end()) << words;

    QString asked;
    // No comes first, since Yes wipes the games that No is expected to keep.
    for (int answer : {int(QMessageBox::No), int(QMessageBox::Yes)}) {
        // The answer is captured by reference to the loop variable, so the handler is set again in
        // each round and serves only that round's click.
        dialogs.answer = [&](QDialog& d) {
            asked = static_cast<QMessageBox&>(d).text();
            return answer;
        };
        window.ResetButton()->click();
        if (answer == QMessageBox::No) {
            EXPECT_EQ(s.all.games, 8) << "No keeps the statistics";
        }
    }
    EXPECT_TRUE(asked.startsWith(QStringLiteral("Сбросить всю статистику?")));
    EXPECT_EQ(s, GameStatistics{});
    EXPECT_EQ(window.Cell(0, 2), "0");
    // A dash means that no games were played; the throw-in column above shows 0 % because games
    // were played and none was won.
    EXPECT_EQ(window.Cell(4, 2), "—") << "no share before any game";
    EXPECT_EQ(window.Cell(8, 2), "—");
}

TEST(StatisticsWindow, WordsAgreeWithTheirNumbers) {
    struct Case {
        int n;
        const char* text;
    };
    // Numbers whose last two digits are 11 to 14 take the third form; otherwise a last digit of 1
    // takes the first, 2 to 4 the second and the rest the third. So 21 and 1001 go with 1, while
    // 11 and 111 do not.
    for (Case c : {Case{0, "0 побед"}, Case{1, "1 победа"}, Case{2, "2 победы"}, Case{4, "4 победы"},
                   Case{5, "5 побед"}, Case{11, "11 побед"}, Case{12, "12 побед"}, Case{21, "21 победа"},
                   Case{22, "22 победы"}, Case{111, "111 побед"}, Case{1001, "1001 победа"}})
        EXPECT_EQ(CountedWord(c.n, "победа", "победы", "побед"), QString::fromUtf8(c.text));
    // The sign chooses between wins and losses and the number is shown without it; zero has no
    // word and becomes a dash.
    EXPECT_EQ(StreakText(-3), "3 поражения");
    EXPECT_EQ(StreakText(0), "—");
}

// Keeps every path inside the temporary folder, and fixes the date and the seed so that each run
// deals the same game.
StartOptions OptionsIn(const TempFolder& folder) {
    StartOptions o;
    o.exePath = folder.Path("durak");
    o.programFolder = QString::fromStdString(folder.Root());
    o.today = {2000, 10, 15};
    o.seed = 11;
    o.fallbackDir = folder.Path("config");
    return o;
}

TEST(StatisticsInTheGame, EveryGameEndIsCountedAndSavedAtOnceAndTheOptionsResetClearsIt) {
    TempFolder folder;
    // The file lies beside the program path given in the options and is in place before the
    // application starts. Mode=0 selects the throw-in game, so the later results land in that
    // line.
    WriteFile(folder.Path("durak.INI"), "[Main]\nMode=0\n[Statistics]\nThrowInGames=2\nThrowInWins=2\nAllGames=2\n"
                                        "AllWins=2\n");
    FakeDialogs dialogs;
    Application app(OptionsIn(folder), dialogs);
    app.Start();
    TForm1& form = app.Form();
    EXPECT_EQ(form.Action("GameStatistics")->text().remove('&'), QStringLiteral("Статистика…"));
    EXPECT_EQ(form.Action("GameReplay")->text().remove('&'), QStringLiteral("Просмотр последней игры"));
    EXPECT_TRUE(form.Action("GameStatistics")->shortcut().isEmpty());

    // Lets the opening animation run out before the test goes on. The limit on ticks turns a timer
    // that never stops into a failed test instead of a hang.
    for (int i = 0; i < 10000 && form.timer1().IsActive(); ++i) form.game().Timer1Timer();
    // Sends the signal without playing a game to its end: 2 is a lost game, which makes the two
    // stored throw-in games three.
    emit form.gameEnded(2);
    EXPECT_EQ(form.statistics.throwIn.games, 3);
    EXPECT_EQ(form.statistics.throwIn.losses, 1);
    EXPECT_EQ(form.statistics.transfer.games, 0);
    // Read while the application is still running, so the save cannot come from closing the
    // window.
    EXPECT_EQ(ReadStatistics(IniFile(folder.Path("durak.INI"))), form.statistics) << "saved when the game ends";
    EXPECT_EQ(form.score.ScoreGames, 0) << "the caption's counters are the engine's own";

    int shown = 0;
    // Serves both dialogs of this test: the statistics window is known by its type, and any other
    // dialog is taken for the options, where the reset button is pressed.
    dialogs.answer = [&](QDialog& d) {
        if (auto* w = qobject_cast<TStatistics*>(&d)) {
            ++shown;
            EXPECT_EQ(w->Cell(0, 1), "3");
            // The signal arrives while the window's own call has not yet returned, so the table
            // must follow the change by itself.
            emit form.gameEnded(0);  // the game runs on under the window
            EXPECT_EQ(w->Cell(3, 1), "1") << "the open window follows";
            return int(kResultOk);
        }
        d.findChild<QPushButton*>(QStringLiteral("ResetResult"))->click();
        return int(kResultOk);
    };
    form.Action("GameStatistics")->trigger();
    // The checks inside the handler run only if the window opens, and this count proves that it
    // did.
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(form.statistics.throwIn.draws, 1);
    form.GameOptionsClick();
    EXPECT_EQ(form.statistics, GameStatistics{}) << "the options' score reset clears the statistics too";
    form.close();
    app.Finish();
    // ThrowInGames comes first because it was the first key of the section in the starting file,
    // and rewriting keeps the keys in their places.
    EXPECT_NE(ReadFile(folder.Path("durak.INI")).find("[Statistics]\nThrowInGames=0\n"), std::string::npos);
}

}  // namespace
}  // namespace durak::testing

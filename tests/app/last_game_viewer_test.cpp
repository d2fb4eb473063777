// SPDX-License-Identifier: GPL-3.0-or-later
// «Просмотр последней игры» across restarts: the last finished game, PgUp and PgDn to the others,
// never the deal being played, whether it was taken up again or dealt anew.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QKeyEvent>
#include <filesystem>
#include <optional>

#include "ai/human_choices.h"
#include "app/application.h"
#include "app/main_window.h"
#include "app/replay_viewer.h"
#include "files/game_archive.h"
#include "files/ini_file.h"
#include "game/replay.h"
#include "tests/support/fake_dialogs.h"
#include "tests/support/temp_folder.h"

namespace durak::testing {
namespace {

// One run of the program in a folder, the step timer run by hand.
struct ProgramRun {
    ProgramRun(const TempFolder& folder, FakeDialogs& dialogs, std::uint32_t seed) : app(Options(folder, seed), dialogs) {
        app.Start();
        // Copies the record while the signal is being handled, before the next deal replaces
        // MoveHistory. The lambda holds this, so a ProgramRun must stay where it was built.
        QObject::connect(&Form(), &TForm1::gameEnded, &Form(), [this](int) { finished.push_back(Form().state.MoveHistory); });
        Settle();
    }
    static StartOptions Options(const TempFolder& folder, std::uint32_t seed) {
        StartOptions o;
        o.exePath = folder.Path("durak");
        o.programFolder = QString::fromStdString(folder.Root());
        o.today = {2000, 6, 1};
        o.seed = seed;
        return o;
    }
    TForm1& Form() { return app.Form(); }
    // Steps the game by hand until it stops its timer; the bound keeps a timer that does not stop
    // from hanging the test.
    void Settle() {
        for (int i = 0; i < 100000 && Form().timer1().IsActive(); ++i) Form().game().Timer1Timer();
    }
    // Random legal moves of the human until a game ends; the next deal is then on the table.
    void FinishAGame(std::uint32_t seed) {
        SeededRandom rng(seed);
        const std::size_t before = finished.size();
        // The gameEnded handler adds to finished while Settle runs, which is what ends this loop.
        // Exactly one record must be added, so the deal that follows is still open when the method
        // returns.
        for (int i = 0; i < 2000 && finished.size() == before; ++i) {
            const auto moves = LegalHumanChoices(Form().state);
            ASSERT_FALSE(moves.empty());
            PlayHumanChoice(Form().game(), moves[rng.Below(static_cast<int>(moves.size()))]);
            Settle();
        }
        ASSERT_EQ(finished.size(), before + 1);
    }
    // Goes through the menu action, as the player would. The tests keep the returned reference
    // across a second opening, so the form has to go on using the same viewer.
    ReplayViewer& OpenViewer() {
        Form().Action("GameReplay")->trigger();
        return *Form().replayViewer();
    }
    // Finish can throw when a file cannot be written, so the test of the read-only archive calls
    // the two steps itself.
    void Exit() {
        Form().close();
        app.Finish();
    }
    Application app;
    std::vector<std::string> finished;  // records of the games finished in this run
};

void Press(QWidget& w, Qt::Key key) {
    // sendEvent handles the key before it returns and does not take ownership, so the event may
    // live on the stack and the viewer can be checked right after Press.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&w, &press);
}

// The hands and trump as first dealt: the same deal means the same game.
bool SameDeal(const GameState& a, const GameState& b) {
    // Meant for the first step of a record, since the hands change as soon as the game is played.
    // Only the first card of the stock is compared, not the rest of it.
    return a.Stock[0] == b.Stock[0] && a.HumanCount == b.HumanCount && a.ComputerCount == b.ComputerCount &&
           a.HumanHand == b.HumanHand && a.ComputerHand == b.ComputerHand;
}

// Whether the viewer shows the game of this record, to its end.
bool ShowsGame(const ReplayViewer& v, const std::string& record) {
    // Reads the record again by itself and compares the result with what the viewer holds. The
    // step count is compared first, so for a record with steps an empty viewer gives false before
    // front() is reached. The end position of the last step must equal the record's length, so a
    // record read only in part does not pass.
    const Replay r = ReadReplay(record);
    return v.StepCount() == static_cast<int>(r.steps.size()) && v.Record().finished == r.finished &&
           SameDeal(v.Record().steps.front().state, r.steps.front().state) &&
           v.Record().steps.back().recordEnd == record.size();
}

TEST(LastGameViewer, AfterARestartItNeverShowsTheDealInProgress) {
    struct Row {
        bool resume;         // the restart takes up the game left at exit, or deals anew
        bool finishedFirst;  // a game was finished before the exit, in the middle of the next deal
    };
    for (const Row& row : {Row{true, true}, Row{true, false}, Row{false, true}, Row{false, false}}) {
        SCOPED_TRACE(std::string(row.resume ? "taken up" : "dealt anew") + (row.finishedFirst ? ", a game finished" : ""));
        TempFolder folder;
        FakeDialogs dialogs;
        // Stays empty when the first run ends no game, and so decides below which check applies.
        std::optional<std::string> finished;
        {
            ProgramRun first(folder, dialogs, 11);
            if (row.finishedFirst) {
                first.FinishAGame(3);
                finished = first.finished.back();
            } else {
                SeededRandom rng(3);
                const auto moves = LegalHumanChoices(first.Form().state);
                // A single move leaves the first game under way at the exit, with nothing
                // finished.
                PlayHumanChoice(first.Form().game(), moves[rng.Below(static_cast<int>(moves.size()))]);
                first.Settle();
            }
            first.Exit();
        }
        // The option is turned off after the first exit, so the game has already been kept and the
        // second run must pass it by.
        if (!row.resume) {
            IniFile ini(folder.Path("durak.INI"));
            ini.WriteBool("Resume", "Continue", false);
            ini.Save();
        }

        ProgramRun second(folder, dialogs, 12);
        const std::string inProgress = second.Form().state.MoveHistory;
        ASSERT_FALSE(inProgress.empty());
        // The first step of a record is its deal, which identifies the game however far it has
        // been played.
        const GameState dealInProgress = ReadReplay(inProgress).steps.front().state;
        ReplayViewer& v = second.OpenViewer();
        if (finished) {
            EXPECT_TRUE(ShowsGame(v, *finished)) << "the game finished before the exit";
        }
        // When the game was dealt anew and none had finished, no exact count is asked for; the
        // loop below still forbids showing the deal in play.
        if (row.resume && !finished) {
            EXPECT_EQ(v.StepCount(), 0) << "nothing finished to show";
        }
        // The key press is the loop's step, so the viewer is checked as opened, after one PgUp and
        // after two.
        for (int i = 0; i < 3; ++i, Press(v, Qt::Key_PageUp)) {
            // With no steps there is no first state to compare.
            if (v.StepCount() > 0) {
                EXPECT_FALSE(SameDeal(v.Record().steps.front().state, dealInProgress));
            }
        }
        EXPECT_EQ(second.Form().state.MoveHistory, inProgress) << "the game on the table is not touched";
        second.Exit();
    }
}

TEST(LastGameViewer, PageUpAndPageDownStepThroughTheGamesFinishedInEveryRun) {
    TempFolder folder;
    FakeDialogs dialogs;
    std::vector<std::string> games;
    for (std::uint32_t seed : {21u, 22u}) {
        ProgramRun run(folder, dialogs, seed);
        run.FinishAGame(seed);
        if (seed == 22) run.FinishAGame(seed + 100);  // two in one run
        // Gathers the records in the order they were finished, over both runs: one game from seed
        // 21, then two from seed 22.
        games.insert(games.end(), run.finished.begin(), run.finished.end());
        run.Exit();
    }
    ASSERT_EQ(games.size(), 3u);
    ProgramRun last(folder, dialogs, 23);
    ReplayViewer& v = last.OpenViewer();
    EXPECT_TRUE(ShowsGame(v, games[2])) << "the last finished";
    // Leaves the deal first, so that StepIndex 0 after PgUp shows that the position was reset and
    // not that it had not moved.
    Press(v, Qt::Key_End);
    Press(v, Qt::Key_PageUp);
    EXPECT_TRUE(ShowsGame(v, games[1]));
    EXPECT_EQ(v.StepIndex(), 0) << "another game starts at its deal";
    Press(v, Qt::Key_PageUp);
    EXPECT_TRUE(ShowsGame(v, games[0]));
    Press(v, Qt::Key_PageUp);
    EXPECT_TRUE(ShowsGame(v, games[0])) << "the first stays";
    // Two presses lead from the first game to the third; the one after them must stay there.
    Press(v, Qt::Key_PageDown);
    Press(v, Qt::Key_PageDown);
    Press(v, Qt::Key_PageDown);
    EXPECT_TRUE(ShowsGame(v, games[2]));

    // A game finished now joins them at once.
    last.FinishAGame(5);
    // The viewer still stands on games[2], so opening it again has to load the newer game.
    last.OpenViewer();
    EXPECT_TRUE(ShowsGame(v, last.finished.back()));
    Press(v, Qt::Key_PageUp);
    EXPECT_TRUE(ShowsGame(v, games[2]));
    last.Exit();
}

TEST(LastGameViewer, EachGameIsArchivedAsItEndsWithTheLevelItBeganWith) {
    TempFolder folder;
    FakeDialogs dialogs;
    ProgramRun run(folder, dialogs, 31);
    std::vector<int> outcomes;
    QObject::connect(&run.Form(), &TForm1::gameEnded, &run.Form(), [&outcomes](int outcome) { outcomes.push_back(outcome); });
    run.Form().cfg.Level = kLevelStrong;  // changed in the middle of the first game: counts from the next
    run.FinishAGame(1);
    ASSERT_EQ(ReadGameArchive(folder.Path("durak.GAMES")).size(), 1u) << "written as the game ended";
    run.FinishAGame(2);
    const std::vector<ArchivedGame> games = ReadGameArchive(folder.Path("durak.GAMES"));
    ASSERT_EQ(games.size(), 2u);
    // The archive carries the real current day and not the 2000-06-01 given in Options.
    const std::string today = QDate::currentDate().toString(Qt::ISODate).toStdString();
    // The level was changed during this game but is stored as normal, because a game keeps the
    // level it was dealt with. The outcome must be the number that the gameEnded signal carried.
    EXPECT_EQ(games[0], (ArchivedGame{today, run.Form().state.TransferVariant, kLevelNormal, outcomes[0], run.finished[0]}));
    EXPECT_EQ(games[1], (ArchivedGame{today, run.Form().state.TransferVariant, kLevelStrong, outcomes[1], run.finished[1]}));
    run.Exit();
    EXPECT_EQ(ReadGameArchive(folder.Path("durak.GAMES")), games) << "the exit adds nothing unfinished";
}

TEST(LastGameViewer, AGameTheArchiveCouldNotTakeAtItsEndIsWrittenAtExit) {
    for (const bool writableAtExit : {true, false}) {
        TempFolder folder;
        const std::string archive = folder.Path("durak.GAMES");
        WriteFile(archive, "");
        // The file exists and is empty but may only be read, so adding the game at its end fails.
        std::filesystem::permissions(archive, std::filesystem::perms::owner_read);
        FakeDialogs dialogs;
        ProgramRun run(folder, dialogs, 41);
        // Play goes on to the next deal although the archive refused the game; its record has to
        // be held until the exit tries again.
        run.FinishAGame(1);
        EXPECT_EQ(ReadFile(archive), "") << "read-only";
        if (writableAtExit) std::filesystem::permissions(archive, std::filesystem::perms::owner_all);
        run.Form().close();
        if (writableAtExit) {
            run.app.Finish();
            ASSERT_EQ(ReadGameArchive(archive).size(), 1u);
            EXPECT_EQ(ReadGameArchive(archive)[0].record, run.finished[0]);
        } else {
            EXPECT_THROW(run.app.Finish(), IniWriteError);
        }
        // Checked after a Finish that threw as well: a failure to write the archive must not cut
        // short the keeping of the unfinished deal.
        EXPECT_TRUE(std::filesystem::exists(folder.Path("durak.SAV"))) << "the next deal is kept all the same";
    }
}

TEST(LastGameViewer, EveryGameOfAHistoryFileWithSeveralIsReached) {
    // Trump 6♥, two bouts, not finished; and the shortest finished game, the deck dealt to the human.
    const std::string unfinished =
        "|:|6[49;<=>]6[123CD?]Hh4|6[9;<=>T]7[123CD?4]Gh9c?|6[;<=>TL]6[123CD4]Fc1hLc2|6[;<=>TS]7[3CD421L]E";
    std::string lost = "|1|T[";
    // A card is written as the character 48 above its number: card 1 is '1' and card 10, code 58,
    // is ':'. The loop puts the whole deck into the first hand, and the brackets after it stay
    // empty.
    for (int c = 1; c <= kCardsInDeck; ++c) lost += static_cast<char>(c + 48);
    lost += "]0[]0";
    const std::string section = "[This file contain players history, please attach it to letter when mailing]\n";
    // The same two games are given once run together in one History line and once in two sections;
    // both layouts must read alike.
    for (const std::string& text : {section + "History=" + lost + unfinished + "\n",
                                    section + "History=" + lost + "\n" + section + "History=" + unfinished + "\n"}) {
        TempFolder folder;
        WriteFile(folder.Path("durak.LOG"), text);
        FakeDialogs dialogs;
        ProgramRun run(folder, dialogs, 11);
        ReplayViewer& v = run.OpenViewer();
        EXPECT_TRUE(v.ErrorText().isEmpty()) << v.ErrorText().toStdString();
        // This game is unfinished too, but it comes from the file and is not the deal on the
        // table, so it is shown.
        EXPECT_TRUE(ShowsGame(v, unfinished)) << "the last game of the file";
        Press(v, Qt::Key_PageUp);
        EXPECT_TRUE(v.ErrorText().isEmpty()) << v.ErrorText().toStdString();
        EXPECT_TRUE(ShowsGame(v, lost)) << "the first, to its end";
        run.Exit();
    }
}

}  // namespace
}  // namespace durak::testing

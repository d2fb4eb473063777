// SPDX-License-Identifier: GPL-3.0-or-later
// The game left unfinished at exit: kept beside the settings file, taken up at the next start,
// dropped once it is over or abandoned, set aside with one word to the player when it cannot be
// trusted, and taken up by one running copy at a time.
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <filesystem>
#include <functional>
#include <memory>

#include "ai/human_choices.h"
#include "app/application.h"
#include "files/ini_file.h"
#include "app/main_window.h"
#include "dialogs/my_close_game.h"
#include "game/saved_game.h"
#include "tests/support/fake_dialogs.h"
#include "tests/support/temp_folder.h"

namespace durak::testing {
namespace {

namespace fs = std::filesystem;

// One run of the program in a folder, without the message loop: the step timer is run by hand.
struct Session {
    // Runs the start and its pending steps, so a test gets the form at rest, with either a new
    // deal or the kept game on the table.
    Session(const TempFolder& folder, FakeDialogs& dialogs, std::uint32_t seed = 11) : app(Options(folder, seed), dialogs) {
        app.Start();
        Settle();
    }
    static StartOptions Options(const TempFolder& folder, std::uint32_t seed) {
        StartOptions o;
        // The program's path points into the test's folder, which is where durak.INI and durak.SAV
        // are then found. Sessions on the same folder therefore see each other's files, as
        // successive or simultaneous runs would.
        o.exePath = folder.Path("durak");
        o.programFolder = QString::fromStdString(folder.Root());
        o.today = {2000, 6, 1};
        o.seed = seed;
        o.fallbackDir = folder.Path("config");
        return o;
    }
    TForm1& Form() { return app.Form(); }
    // Calls the timer's handler directly until the game stops its own timer. The bound of 100000
    // steps makes a timer that does not stop end the loop instead of hanging the test.
    void Settle() {
        for (int i = 0; i < 100000 && Form().timer1().IsActive(); ++i) Form().game().Timer1Timer();
    }
    // A random legal move of the human, played to rest.
    void Move(SeededRandom& rng) {
        const auto moves = LegalHumanChoices(Form().state);
        // A fatal assertion returns from Move only, so the calling test goes on after it.
        ASSERT_FALSE(moves.empty());
        PlayHumanChoice(Form().game(), moves[rng.Below(static_cast<int>(moves.size()))]);
        Settle();
    }
    // Finish is the step that can throw when a file cannot be written; a test that expects this
    // calls the two steps itself.
    void Exit() {
        Form().close();
        app.Finish();
    }
    Application app;
};

class KeptGame : public ::testing::Test {
protected:
    std::string Sav() const { return folder.Path("durak.SAV"); }
    std::string Ini() const { return folder.Path("durak.INI"); }
    // Leaves a game in progress after a few moves; returns its saved text.
    std::string LeaveGameInProgress() {
        FakeDialogs dialogs;
        Session s(folder, dialogs);
        // Fixed seeds for both the deal and the moves give every caller the same game to start
        // from.
        SeededRandom rng(4);
        for (int i = 0; i < 3; ++i) s.Move(rng);
        s.Exit();
        EXPECT_TRUE(fs::exists(Sav()));
        return ReadFile(Sav());
    }
    TempFolder folder;
};

TEST_F(KeptGame, TheNextStartTakesItUpWhereItStoodAndItGoesOnceOver) {
    FakeDialogs dialogs;
    std::string kept;
    {
        Session first(folder, dialogs);
        SeededRandom rng(4);
        for (int i = 0; i < 3; ++i) first.Move(rng);
        // Taken before the exit, so the file is compared with the state in play and not with
        // something the exit produced.
        kept = FormatSavedGame(first.Form().state);
        first.Exit();
    }
    EXPECT_EQ(ReadFile(Sav()), kept);

    // Another seed than the first session's 11, so a matching state must come from the file and
    // not from the same deal being made again.
    Session second(folder, dialogs, 99);
    TForm1& f = second.Form();
    EXPECT_FALSE(f.state.InitialDeal) << "no new deal";
    EXPECT_EQ(FormatSavedGame(f.state), kept);
    // The menu must follow the variant of the game taken up, so which item is checked depends on
    // the file.
    EXPECT_TRUE(f.Action(f.state.TransferVariant ? "GamePerevodnoy" : "GamePodkidnoy")->isChecked());
    EXPECT_TRUE(fs::exists(Sav())) << "kept until the game is over";

    SeededRandom rng(8);
    // The score starts at 0 because the folder is new and the first session finished no game. The
    // bound of 2000 moves stops a game that does not end, and the next line reports it.
    for (int i = 0; i < 2000 && f.score.ScoreGames == 0; ++i) second.Move(rng);
    ASSERT_EQ(f.score.ScoreGames, 1);
    EXPECT_FALSE(fs::exists(Sav())) << "the game is over";
    // The session is still running, so a count found in the file was written when the game ended
    // and not at exit.
    EXPECT_EQ(IniFile(Ini()).ReadInteger("Score", "Games", 0), 1) << "written as the game ended";
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(KeptGame, WithTheOptionOffNothingIsKeptOrTakenUp) {
    const std::string kept = LeaveGameInProgress();
    {
        IniFile ini(Ini());
        ini.WriteBool("Resume", "Continue", false);
        ini.Save();
    }
    FakeDialogs dialogs;
    Session s(folder, dialogs, 5);
    EXPECT_NE(FormatSavedGame(s.Form().state), kept) << "a new deal";
    EXPECT_FALSE(s.Form().cfg.CfgResume);
    SeededRandom rng(2);
    // A move gives this session a game under way that it would keep with the option on; the old
    // file must still come through the exit unchanged.
    s.Move(rng);
    s.Exit();
    EXPECT_EQ(ReadFile(Sav()), kept) << "another copy's kept game is left alone";
}

// One thing the player can do with a game that was taken up. act sets the answer the dialogs will
// give and then drives the form; kept tells whether durak.SAV must still exist right afterwards.
struct Abandon {
    const char* name;
    std::function<void(TForm1&, FakeDialogs&)> act;
    bool kept;
};

TEST_F(KeptGame, AbandoningTheTakenUpGameDropsIt) {
    const Abandon cases[] = {
        {"new game, Yes",
         [](TForm1& f, FakeDialogs& d) {
             d.answer = [](QDialog&) { return int(kResultYes); };
             f.GameNewClick();
         },
         false},
        {"new game, No",
         [](TForm1& f, FakeDialogs& d) {
             d.answer = [](QDialog&) { return int(kResultNo); };
             f.GameNewClick();
         },
         true},
        {"the other variant, Yes",
         [](TForm1& f, FakeDialogs& d) {
             d.answer = [](QDialog&) { return int(kResultYes); };
             // Asks for whichever variant the kept game is not, so the switch is a real change
             // whatever was dealt.
             f.GameChangeMode(!f.state.TransferVariant);
         },
         false},
        {"score reset",
         [](TForm1& f, FakeDialogs& d) {
             d.answer = [](QDialog& dialog) {
                 // Clicks the button inside the options dialog before answering OK, so the reset
                 // goes through the dialog's own handling.
                 dialog.findChild<QPushButton*>(QStringLiteral("ResetResult"))->click();
                 return int(kResultOk);
             };
             f.GameOptionsClick();
         },
         false},
        {"options without a reset",
         [](TForm1& f, FakeDialogs& d) {
             d.answer = [](QDialog&) { return int(kResultOk); };
             f.GameOptionsClick();
         },
         true},
    };
    for (const Abandon& c : cases) {
        // Each case needs a kept game of its own, since the case before may have dropped it.
        LeaveGameInProgress();
        FakeDialogs dialogs;
        Session s(folder, dialogs);
        // A case proves something only if the kept game was really taken up and not dealt anew.
        ASSERT_FALSE(s.Form().state.InitialDeal) << c.name;
        c.act(s.Form(), dialogs);
        // This must be checked before the session is ended, because the exit keeps whatever game
        // is then in progress and writes the file again.
        EXPECT_EQ(fs::exists(Sav()), c.kept) << c.name;
        s.Settle();
        s.Form().close();  // keeps the game then in progress again
        s.app.Finish();
        // Without this the next LeaveGameInProgress would take up this file instead of starting
        // from its own deal.
        fs::remove(Sav());
    }
}

TEST_F(KeptGame, AScoreResetIsNotUndoneByTheMerge) {
    {
        IniFile ini(Ini());
        // Totals left by an earlier run, 7 wins in 9 games, which must not come back at exit after
        // the reset.
        ini.WriteInteger("Score", "Wins", 7);
        ini.WriteInteger("Score", "Games", 9);
        ini.Save();
    }
    FakeDialogs dialogs;
    Session s(folder, dialogs);
    dialogs.answer = [](QDialog& dialog) {
        dialog.findChild<QPushButton*>(QStringLiteral("ResetResult"))->click();
        return int(kResultOk);
    };
    s.Form().GameOptionsClick();
    s.Exit();
    const IniFile ini(Ini());
    // The default is -1, so a zero means the key was really written as 0 and is not just missing.
    EXPECT_EQ(ini.ReadInteger("Score", "Wins", -1), 0);
    EXPECT_EQ(ini.ReadInteger("Score", "Games", -1), 0);
}

TEST_F(KeptGame, ADamagedFileIsSetAsideAndThePlayerToldOnce) {
    const std::string good = LeaveGameInProgress();
    std::string noise(300, '\0');
    SeededRandom rng(9);
    for (char& ch : noise) ch = static_cast<char>(rng.Below(256));
    std::string twice = good;
    // " human=" is 7 characters long and " computer=" is 10, so both positions point at the first
    // card of a hand. Copying two characters from one to the other puts the same card in both
    // hands.
    const std::size_t human = twice.find(" human=") + 7, computer = twice.find(" computer=") + 10;
    twice.replace(computer, 2, twice.substr(human, 2));
    std::string newer = good;
    newer.replace(newer.find("format=1"), 8, "format=2");
    // The record of the same game at its deal, before the moves that led to the kept state.
    std::string earlier = good;
    const std::size_t record = earlier.find("history=") + 8;
    // The moves begin at the first h or c after "history=". Cutting from there to the end of the
    // line leaves a readable record of the deal alone, which no longer agrees with the state
    // stored beside it.
    const std::size_t firstMove = earlier.find_first_of("hc", record);
    // Without a move there would be nothing to cut, and erase would throw on the missing position.
    ASSERT_NE(firstMove, std::string::npos);
    earlier.erase(firstMove, earlier.find('\n', record) - firstMove);
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {{"random bytes", noise},
                          {"truncated", good.substr(0, good.size() / 2)},
                          {"a card twice", twice},
                          {"a newer format", newer},
                          {"a record that does not lead to the state", earlier},
                          {"empty", ""}};
    for (const Case& c : cases) {
        WriteFile(Sav(), c.text);
        FakeDialogs dialogs;
        Session s(folder, dialogs);
        EXPECT_NE(FormatSavedGame(s.Form().state), good) << c.name << ": a new game";
        EXPECT_TRUE(s.Form().state.GameInProgress) << c.name;
        EXPECT_FALSE(fs::exists(Sav())) << c.name;
        // The file is moved aside byte for byte, even when empty, and takes the place of the one
        // set aside by the case before.
        EXPECT_EQ(ReadFile(Sav() + ".bad"), c.text) << c.name << ": set aside as it was";
        // The player gets exactly one message, with no dialog to answer and no error, and the
        // start goes on to a new deal.
        EXPECT_EQ(dialogs.shown, 0) << c.name;
        EXPECT_TRUE(dialogs.errors.empty()) << c.name;
        ASSERT_EQ(dialogs.messages.size(), 1u) << c.name << ": the player is told";
        EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("Прерванную игру продолжить не удалось")))
            << dialogs.messages[0].toStdString();
        EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("durak.SAV.bad"))) << dialogs.messages[0].toStdString();
        s.Form().close();
    }
    FakeDialogs dialogs;
    Session next(folder, dialogs);
    EXPECT_TRUE(dialogs.messages.empty()) << "told once: the file set aside says nothing more";
    next.Form().close();
}

TEST_F(KeptGame, ASecondCopyLeavesTheGameAnotherRunningCopyHasTakenUp) {
    const std::string kept = LeaveGameInProgress();
    FakeDialogs dialogs;
    // Held by pointer so the test can end this copy at a chosen moment, with another session still
    // to come in the same scope.
    auto firstCopy = std::make_unique<Session>(folder, dialogs);
    Session& first = *firstCopy;
    ASSERT_EQ(FormatSavedGame(first.Form().state), kept) << "the first copy takes the game up";
    {
        FakeDialogs secondDialogs;
        Session second(folder, secondDialogs, 99);
        EXPECT_NE(FormatSavedGame(second.Form().state), kept) << "the second deals a game of its own";
        EXPECT_TRUE(second.Form().state.GameInProgress);
        SeededRandom rng(3);
        second.Move(rng);
        // Closing and finishing are separate here because the refusal is expected from Finish;
        // Exit would run both.
        second.Form().close();
        try {
            second.app.Finish();
            ADD_FAILURE() << "the second copy wrote over the game the first plays";
        } catch (const IniWriteError& e) {
            // The error must name the saved game and not the settings file, which the exit may
            // write too.
            EXPECT_EQ(e.FullPath(), Sav());
        }
        EXPECT_EQ(ReadFile(Sav()), kept) << "the first copy's game stays";
    }
    // Once the first copy lets its game go, the file is free for whoever keeps one next.
    SeededRandom rng(6);
    first.Move(rng);
    const std::string moved = FormatSavedGame(first.Form().state);
    first.Exit();
    // Destroying the session stands for the end of its process. The third copy must start after
    // it, or the game could still count as taken.
    firstCopy.reset();  // the copy ends
    EXPECT_EQ(ReadFile(Sav()), moved);
    FakeDialogs thirdDialogs;
    Session third(folder, thirdDialogs, 7);
    EXPECT_EQ(FormatSavedGame(third.Form().state), moved);
    EXPECT_TRUE(thirdDialogs.messages.empty());
}

}  // namespace
}  // namespace durak::testing

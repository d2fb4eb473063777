// SPDX-License-Identifier: GPL-3.0-or-later
// The program's life through the shell: first start, the outdated-version box, the variant from the
// file, quitting mid-game, and a settings folder that cannot be written.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <sstream>

#include "dialogs/about.h"
#include "app/application.h"
#include "dialogs/help_window.h"
#include "app/main_window.h"
#include "tests/support/fake_dialogs.h"
#include "tests/support/full_disk.h"
#include "tests/support/temp_folder.h"

namespace durak::testing {
namespace {

// Takes the application from Start to Finish in a temporary folder, with FakeDialogs answering its
// boxes, and checks the window, the files left behind and the error path. A test that needs saved
// settings writes durak.INI before Start; durak.INI and durak.LOG are read back only after Finish
// has run. The folder and the dialogs are declared before the Application, so they outlive it. The
// two dates decide how a start looks: 2026-12-16 brings up the About box, 2000-10-15 does not.
constexpr CalendarDate kOutdated{2026, 12, 16};
constexpr CalendarDate kCurrent{2000, 10, 15};

// The name durak in exePath gives the files their names, durak.INI and durak.LOG in the same
// folder. The fallback folder lies there too, so the tests stay inside the temporary folder. The
// date is passed in, so whether the version counts as outdated does not depend on the day of the
// run.
StartOptions OptionsIn(const TempFolder& folder, CalendarDate today = kCurrent) {
    StartOptions o;
    o.exePath = folder.Path("durak");
    o.programFolder = QString::fromStdString(folder.Root());
    o.today = today;
    o.seed = 11;
    o.fallbackDir = folder.Path("config");
    return o;
}

// Runs the step timer by hand until the deal (and any computer lead) is over.
void SettleDeal(TForm1& form) {
    // Calls the timer's handler directly, so no event loop or waiting is needed. The limit of
    // 10000 ends the loop even if the timer never stops.
    for (int i = 0; i < 10000 && form.timer1().IsActive(); ++i) form.game().Timer1Timer();
}

// Keeps file order and repeated keys, and drops section names: "[Window]\nWidth=634" gives just
// Width.
std::vector<std::string> KeysOf(const std::string& text) {
    std::vector<std::string> keys;
    std::istringstream in(text);
    // line[0] is read only after an = was found, so the line cannot be empty there.
    for (std::string line; std::getline(in, line);)
        if (auto eq = line.find('='); eq != std::string::npos && line[0] != '[') keys.push_back(line.substr(0, eq));
    return keys;
}

TEST(Application, FirstStartUsesDefaultsAndWritesEveryKeyInOrder) {
    TempFolder folder;
    FakeDialogs dialogs;
    Application app(OptionsIn(folder), dialogs);
    app.Start();
    TForm1& form = app.Form();
    EXPECT_EQ(dialogs.shown, 0) << "no About box when the version is current";
    EXPECT_TRUE(form.Action("GamePerevodnoy")->isChecked());
    EXPECT_FALSE(form.Action("GamePodkidnoy")->isChecked());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Переводной дурак 2000.  / Счёт: 0:0 из 0. /"));
    EXPECT_EQ(form.cfg.CfgTimeAnimation, 15);
    EXPECT_EQ(form.timer3().Interval(), 600);
    EXPECT_TRUE(form.state.GameInProgress) << "the first game is dealt at once";
    // Start leaves the deal to the step timer, so it is played out here before the window closes.
    SettleDeal(form);
    form.close();
    // Finish is the step that writes the settings; closing the window alone is not relied on for
    // that.
    app.Finish();

    const std::string ini = ReadFile(folder.Path("durak.INI"));
    // One flat list across all sections: a missing, extra, repeated or moved key fails the
    // comparison.
    const std::vector<std::string> expected = {"Version", "Path",   "User",  "Company",       "WinVer",  "Wins",
                                               "Loses",   "Games",  "Sort",  "ToRight",       "ToLeft",  "Mast",
                                               "Dost",    "ShowStatistic", "Animate", "Hint", "Mode",    "QStart",
                                               "Sound",   "TimeAnimation", "Frames",  "Cursor", "CursorTime",
                                               "Continue", "Width",  "Height",  "Maximized",     "FullScreen"};
    EXPECT_EQ(KeysOf(ini), expected);
    // The newline after 634 matters: without it a width of 6340 would match as well.
    EXPECT_NE(ini.find("[Window]\nWidth=634\n"), std::string::npos) << "the default window is kept as it is";
    // Mode=1 is the saved form of the transfer variant checked above; Mode=0 starts the throw-in
    // one.
    EXPECT_NE(ini.find("Mode=1"), std::string::npos);
    EXPECT_NE(ini.find("Version=2.00.11 BETA"), std::string::npos);
}

TEST(Application, OutdatedVersionShowsTheAboutBoxWithItsLinkFirst) {
    TempFolder folder;
    FakeDialogs dialogs;
    bool linkShownAtStart = false;
    // Set before Start, because the box is shown and answered inside that call. The link is read
    // while the box is up; for another kind of dialog the cast gives null and the flag stays
    // false.
    dialogs.answer = [&](QDialog& d) {
        if (auto* about = qobject_cast<TAbout*>(&d)) linkShownAtStart = about->LinkShown();
        return kResultOk;
    };
    Application app(OptionsIn(folder, kOutdated), dialogs);
    app.Start();
    EXPECT_EQ(dialogs.shown, 1);
    EXPECT_TRUE(linkShownAtStart);
    app.Form().HelpAboutClick();
    EXPECT_TRUE(app.Form().about().LinkShown()) << "every later showing has the link too";
    app.Form().close();
}

TEST(Application, ModeZeroStartsTheThrowInVariant) {
    TempFolder folder;
    // Must be in place before Start. Games is a number of its own, not the sum of the other two: 3
    // + 5 is 8, yet the caption says 9. The computer leads because 5 is more than 3.
    WriteFile(folder.Path("durak.INI"), "[Main]\nMode=0\n[Score]\nWins=3\nLoses=5\nGames=9\n");
    FakeDialogs dialogs;
    Application app(OptionsIn(folder), dialogs);
    app.Start();
    EXPECT_TRUE(app.Form().Action("GamePodkidnoy")->isChecked());
    EXPECT_FALSE(app.Form().state.TransferVariant);
    EXPECT_EQ(app.Form().windowTitle(),
              QStringLiteral("Подкидной дурак 2000.  / Счёт: 3:5 из 9, выигрывает компьютер. /"));
    app.Form().close();
}

TEST(Application, QuittingMidGameWritesTheUnfinishedGamesRecord) {
    TempFolder folder;
    FakeDialogs dialogs;
    Application app(OptionsIn(folder), dialogs);
    app.Start();
    SettleDeal(app.Form());
    // A copy, so the comparison still holds the record as it was before quitting.
    const std::string record = app.Form().state.MoveHistory;
    // With an empty record the last search would be for "History=" alone and would prove nothing
    // about the moves.
    ASSERT_FALSE(record.empty());
    app.Form().GameExitClick();
    app.Finish();
    const std::string log = ReadFile(folder.Path("durak.LOG"));
    EXPECT_NE(log.find("[This file contain players history, please attach it to letter when mailing]"),
              std::string::npos);
    EXPECT_NE(log.find("History=" + record), std::string::npos);
}

TEST(Application, FailedWriteKeepsTheOldFileAndWritesNoHistory) {
    TempFolder folder;
    const std::string old = "[Score]\nWins=7\nLoses=1\nGames=8\n";
    WriteFile(folder.Path("durak.INI"), old);
    FakeDialogs dialogs;
    Application app(OptionsIn(folder), dialogs);
    app.Start();
    app.Form().close();
    {
        // Created after the game has started and closed, and gone before the files are read, so
        // only Finish runs under it.
        FullDisk full;
        try {
            app.Finish();
            // Reached only when Finish returns normally; an exception of another type passes the
            // catch and fails the test by itself.
            ADD_FAILURE() << "the write should have failed";
        } catch (const IniWriteError& e) {
            EXPECT_NE(std::string(e.what()).find("Не удалось записать файл " + folder.Path("durak.INI")), std::string::npos);
        }
    }
    EXPECT_EQ(ReadFile(folder.Path("durak.INI")), old);
    EXPECT_FALSE(std::filesystem::exists(folder.Path("durak.LOG")));
}

TEST(Application, RunShowsOneErrorBoxWhenTheSettingsCannotBeWritten) {
    TempFolder folder;
    // A plain file cannot hold entries, so any path below it fails to open or be created. Both the
    // program's path and the fallback are put under it, which leaves neither place writable.
    WriteFile(folder.Path("blocker"), "a file where a folder should be");
    StartOptions options = OptionsIn(folder);
    options.exePath = folder.Path("blocker") + "/durak";
    options.fallbackDir = folder.Path("blocker") + "/config";
    FakeDialogs dialogs;
    // Queued before RunApplication, which does not return until its event loop ends. The timer
    // fires once events are processed and closes the windows, and that ends the loop.
    QTimer::singleShot(0, [] { QApplication::closeAllWindows(); });
    // The failed write is reported through the error box; the exit code stays 0.
    EXPECT_EQ(RunApplication(options, dialogs), 0);
    // Stops the test here if there is no error, since errors[0] is read next.
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_TRUE(dialogs.errors[0].contains(QStringLiteral("Не удалось записать файл")));
    EXPECT_TRUE(dialogs.errors[0].contains(QStringLiteral("durak.INI")));
}

TEST(Application, MenuKeysToolbarTipsAndHelpTopic) {
    TempFolder folder;
    FakeDialogs dialogs;
    Application app(OptionsIn(folder), dialogs);
    app.Start();
    TForm1& form = app.Form();
    struct Key {
        const char* action;
        Qt::Key key;
    };
    for (Key k : {Key{"GameNew", Qt::Key_F2}, Key{"GameOptions", Qt::Key_F5}, Key{"GameExit", Qt::Key_F10},
                  Key{"HelpHelp", Qt::Key_F1}})
        EXPECT_EQ(form.Action(k.action)->shortcut(), QKeySequence(k.key)) << k.action;
    form.Action("HelpHelp")->trigger();
    EXPECT_EQ(form.help().CurrentTopic(), QStringLiteral("IDH_Pole"));
    form.close();
    EXPECT_FALSE(form.help().isVisible()) << "the help closes with the game";
}

TEST(Application, ScoreResetConfirmedWithOkShowsZeroAtOnce) {
    TempFolder folder;
    WriteFile(folder.Path("durak.INI"), "[Score]\nWins=4\nLoses=2\nGames=7\n[Game]\nUser=Игрок\n");
    FakeDialogs dialogs;
    Application app(OptionsIn(folder), dialogs);
    app.Start();
    TForm1& form = app.Form();
    SettleDeal(form);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Переводной дурак 2000.  / Счёт: 4:2 из 7, выигрывает Игрок. /"));
    // The reset button is pressed inside the open dialog, which is then cancelled. The second
    // answer differs only in its result, so OK alone accounts for the score being cleared.
    dialogs.answer = [](QDialog& d) {
        d.findChild<QPushButton*>(QStringLiteral("ResetResult"))->click();
        return kResultCancel;
    };
    form.GameOptionsClick();
    EXPECT_EQ(form.score.ScoreGames, 7) << "Cancel keeps the score";
    dialogs.answer = [](QDialog& d) {
        d.findChild<QPushButton*>(QStringLiteral("ResetResult"))->click();
        return kResultOk;
    };
    form.GameOptionsClick();
    // Read straight after the dialog, with no new game or timer step between, so accepting the
    // options has to refresh the caption itself.
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Переводной дурак 2000.  / Счёт: 0:0 из 0. /"));
    form.close();
}

}  // namespace
}  // namespace durak::testing

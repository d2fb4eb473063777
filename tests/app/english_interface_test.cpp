// SPDX-License-Identifier: GPL-3.0-or-later
// The interface in English: the main window's menus, toolbar and tool-tips, the options dialog, the
// About box and the close-game box hold no Russian word, and the caption reads as English in
// every case of the score.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QMenuBar>
#include <QPushButton>

#include "app/application.h"
#include "app/interface_language.h"
#include "app/main_window.h"
#include "app/title.h"
#include "dialogs/about.h"
#include "dialogs/my_close_game.h"
#include "dialogs/options.h"
#include "tests/support/fake_dialogs.h"
#include "tests/support/temp_folder.h"
#include "tests/support/widget_texts.h"

namespace durak::testing {
namespace {

// Switches the interface to English before each test body, then searches captions, menus,
// tool-tips and dialogs for Cyrillic text. The windows are therefore built with English already in
// use, and the language object, a fixture member, outlives them. If the switch fails, the
// assertion in SetUp keeps the body from running. CyrillicTexts returns the texts it found, so an
// empty list is a pass and a failure prints the offending words.
class EnglishInterface : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(language.Use(QStringLiteral("en"))); }
    InterfaceLanguage language;
};

StartOptions OptionsIn(const TempFolder& folder) {
    StartOptions o;
    o.exePath = folder.Path("durak");
    o.programFolder = QString::fromStdString(folder.Root());
    o.today = {2026, 12, 16};  // outdated: the About box shows its link
    o.seed = 5;
    o.fallbackDir = folder.Path("config");
    return o;
}

struct EnglishTitle {
    bool transfer;
    int wins, loses, games;
    const char* user;
    const char* caption;
};

// The count is singular for 1 only: 21 takes the plural, although Russian uses a singular form
// there. A tied score such as 2:2 names no leader, and an empty user name turns into "you lead".
// The name "%1 %n" must come out as typed, so text put in for the user may not be treated as a
// placeholder afterwards.
TEST_F(EnglishInterface, TheCaptionReadsAsEnglishInEveryCase) {
    for (const EnglishTitle& c : std::vector<EnglishTitle>{
             {true, 0, 0, 0, "Ann", "Transfer durak 2000 — score 0:0 in 0 games"},
             {false, 1, 0, 1, "Ann", "Throw-in durak 2000 — score 1:0 in 1 game, Ann leads"},
             {false, 3, 5, 9, "Ann", "Throw-in durak 2000 — score 3:5 in 9 games, the computer leads"},
             {true, 0, 1, 1, "Ann", "Transfer durak 2000 — score 0:1 in 1 game, the computer leads"},
             {true, 4, 2, 7, "Игрок", "Transfer durak 2000 — score 4:2 in 7 games, Игрок leads"},
             {false, 2, 2, 5, "Ann", "Throw-in durak 2000 — score 2:2 in 5 games"},
             {true, 1, 0, 1, "", "Transfer durak 2000 — score 1:0 in 1 game, you lead"},
             {true, 21, 0, 21, "%1 %n", "Transfer durak 2000 — score 21:0 in 21 games, %1 %n leads"},
         })
        EXPECT_EQ(BuildTitle(c.transfer, Score{c.wins, c.loses, c.games}, c.user), c.caption) << c.caption;
}

TEST_F(EnglishInterface, TheMainWindowItsMenusToolbarAndTipsAreEnglish) {
    TempFolder folder;
    FakeDialogs dialogs;
    QStringList aboutTexts;
    // Collects the texts while the box is being shown, which happens inside Start.
    dialogs.answer = [&](QDialog& d) {
        aboutTexts = test::CyrillicTexts(&d);
        return kResultOk;
    };
    Application app(OptionsIn(folder), dialogs);
    app.Start();
    TForm1& form = app.Form();
    // Also guards the next check: had no box appeared, aboutTexts would be empty and pass for the
    // wrong reason.
    EXPECT_EQ(dialogs.shown, 1) << "the outdated version's About box";
    EXPECT_TRUE(aboutTexts.isEmpty()) << aboutTexts.join('\n').toStdString();
    EXPECT_TRUE(form.about().LinkShown());
    // No durak.INI was put in the folder, so the default transfer variant is expected. The score's
    // wording is left to the caption test.
    EXPECT_TRUE(form.windowTitle().startsWith(QStringLiteral("Transfer durak 2000 — score "))) << form.windowTitle().toStdString();

    // The table's words for screen readers included.
    const QStringList russian = test::CyrillicTexts(&form);
    EXPECT_TRUE(russian.isEmpty()) << russian.join('\n').toStdString();
    QStringList menus;
    for (QAction* a : form.menuBar()->actions()) menus << a->text();
    // Comparing whole lists fixes the number and order of the menus too. The & marks the access
    // key, so &Game opens with Alt+G.
    EXPECT_EQ(menus, (QStringList{QStringLiteral("&Game"), QStringLiteral("&Help")}));
    EXPECT_EQ(form.Action("GameNew")->text(), QStringLiteral("&New"));
    EXPECT_EQ(form.Action("GamePerevodnoy")->text(), QStringLiteral("T&ransfer"));
    form.close();
}

TEST_F(EnglishInterface, TheOptionsTheAboutBoxAndTheCloseGameBoxAreEnglish) {
    TOptions options;
    Settings cfg;
    // The name is in Latin letters because the scan would report a Cyrillic one as untranslated
    // text.
    options.FillFrom(cfg, "Ann");
    EXPECT_TRUE(test::CyrillicTexts(&options).isEmpty()) << test::CyrillicTexts(&options).join('\n').toStdString();
    EXPECT_EQ(options.windowTitle(), QStringLiteral("Options"));
    auto* choice = options.Control<QComboBox>("Language");
    // The pointer is used on the next lines, so a missing control has to end the test here.
    ASSERT_NE(choice, nullptr);
    // The order is fixed as well as the words: entry 0 is Russian and entry 1 is English.
    EXPECT_EQ(choice->itemText(0), QStringLiteral("Russian"));
    EXPECT_EQ(choice->itemText(1), QStringLiteral("English"));

    TAbout about;
    // Called before the scan so that the box is searched in the state where its link is shown.
    about.ShowLink();
    EXPECT_TRUE(test::CyrillicTexts(&about).isEmpty()) << test::CyrillicTexts(&about).join('\n').toStdString();
    EXPECT_EQ(about.Label("L1")->text(), QStringLiteral("Durak 2000!"));

    TMyCloseGame close;
    close.SetText(QStringLiteral("Start a new game?"));  // the question is the game's own words
    EXPECT_TRUE(test::CyrillicTexts(&close).isEmpty()) << test::CyrillicTexts(&close).join('\n').toStdString();
    EXPECT_EQ(close.YesButton()->text(), QStringLiteral("&Yes"));
}

}  // namespace
}  // namespace durak::testing

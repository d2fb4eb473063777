// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's level chosen in the options during a game: the options apply at once to the
// settings the engine reads, without a question, while the game under way is counted at the
// level it was dealt at and the next deal takes the new one.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCheckBox>

#include "ai/human_choices.h"
#include "app/application.h"
#include "app/main_window.h"
#include "dialogs/options.h"
#include "files/ini_file.h"
#include "tests/support/fake_dialogs.h"
#include "tests/support/temp_folder.h"

namespace durak::testing {
namespace {

// Plays two whole games in one application set up in a temporary folder, with scripted dialogs,
// fixed seeds and the timer called by hand, so nothing waits on real time. The first game is
// dealt, the level is changed through the options box while that game is open, and then it and the
// next one are played out. The level of the game on the table comes from LevelInPlay and the
// chosen one from Config; the checks follow how the two part and meet again at the next deal.
StartOptions OptionsIn(const TempFolder& folder) {
    StartOptions o;
    o.exePath = folder.Path("durak");
    o.programFolder = QString::fromStdString(folder.Root());
    o.today = {2000, 6, 1};
    o.seed = 17;
    o.fallbackDir = folder.Path("config");
    return o;
}

TEST(OpponentLevel, AChangeDuringAGameStartsWithTheNextDealAndAsksNothing) {
    TempFolder folder;
    // No level is named here, so the first game is dealt at the normal one, as checked below.
    WriteFile(folder.Path("durak.INI"), "[Main]\nAnimate=0\nSound=0\n");
    FakeDialogs dialogs;
    Application app(OptionsIn(folder), dialogs);
    app.Start();
    TForm1& form = app.Form();
    // Calls the timer's handler directly until the timer is idle; the limit of 100000 calls keeps
    // a timer that never stops from hanging the test.
    auto settle = [&] {
        for (int i = 0; i < 100000 && form.timer1().IsActive(); ++i) form.game().Timer1Timer();
    };
    int ended = 0;
    QObject::connect(&form, &TForm1::gameEnded, [&] { ++ended; });
    SeededRandom player(3);
    // The target is one more than the games ended so far, so the second call goes from 1 to 2. An
    // ASSERT leaves only this lambda, not the test around it.
    auto playToTheEnd = [&] {
        const int target = ended + 1;
        for (int moves = 0; ended < target && moves < 5000; ++moves) {
            const auto choices = LegalHumanChoices(form.state);
            ASSERT_FALSE(choices.empty());
            PlayHumanChoice(form.game(), choices[player.Below(static_cast<int>(choices.size()))]);
            settle();
        }
        ASSERT_EQ(ended, target) << "the game never ended";
    };
    settle();
    ASSERT_TRUE(form.state.GameInProgress);
    EXPECT_EQ(form.LevelInPlay(), kLevelNormal);
    const std::string dealt = form.state.MoveHistory;

    // Boxes shown during the start are already in this count, so only the difference tells what
    // the options click opened.
    const int boxesBefore = dialogs.shown;
    dialogs.answer = [&](QDialog& d) {
        auto* options = qobject_cast<TOptions*>(&d);
        if (!options) {
            ADD_FAILURE() << "a box was asked: " << d.objectName().toStdString();
            return int(kResultCancel);
        }
        // The easy level: the quickest to play the next game through.
        options->Control<QCheckBox>("FairDeal")->setChecked(true);
        options->Control<QComboBox>("Level")->setCurrentText(QStringLiteral("Лёгкий"));
        return int(kResultOk);
    };
    form.GameOptionsClick();
    EXPECT_EQ(dialogs.shown, boxesBefore + 1) << "the options alone";
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(form.game().Config().Level, kLevelEasy) << "the settings the engine reads";
    EXPECT_TRUE(form.game().Config().FairDeal);
    // The same address, not just equal values: the engine reads the form's own settings, so there
    // is no copy to fall behind.
    EXPECT_EQ(&form.game().Config(), &form.cfg);
    EXPECT_TRUE(form.state.GameInProgress) << "the game under way goes on";
    EXPECT_EQ(form.state.MoveHistory, dealt);
    EXPECT_EQ(form.LevelInPlay(), kLevelNormal);

    dialogs.answer = nullptr;
    playToTheEnd();
    EXPECT_EQ(form.statistics.byLevel[kLevelNormal].all.games, 1) << "counted at the level it was dealt at";
    EXPECT_EQ(form.statistics.byLevel[kLevelEasy].all.games, 0);
    settle();
    ASSERT_TRUE(form.state.GameInProgress) << "the next game is dealt by itself";
    EXPECT_EQ(form.LevelInPlay(), kLevelEasy);
    playToTheEnd();
    EXPECT_EQ(form.statistics.byLevel[kLevelEasy].all.games, 1);
    EXPECT_EQ(form.statistics.all.games, 2);

    // Both are in the file as each game ended.
    const IniFile file(folder.Path("durak.INI"));
    // The form is still open here, so these values cannot come from a save at closing. A missing
    // key reads as -1 and cannot pass for a stored 0.
    EXPECT_EQ(file.ReadInteger("Opponent", "Level", -1), kLevelEasy);
    EXPECT_EQ(file.ReadInteger("Opponent", "FairDeal", -1), 1);
    EXPECT_EQ(file.ReadInteger("StatisticsByLevel", "NormalAllGames", -1), 1);
    EXPECT_EQ(file.ReadInteger("StatisticsByLevel", "EasyAllGames", -1), 1);
    EXPECT_EQ(file.ReadInteger("Statistics", "AllGames", -1), 2);
    form.close();
    app.Finish();
}

}  // namespace
}  // namespace durak::testing

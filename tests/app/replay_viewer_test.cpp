// SPDX-License-Identifier: GPL-3.0-or-later
// The viewer of a recorded game: stepping by keys and buttons, both hands face up on its own
// table, playing on at the options' speed, damaged records, and opening it from the game.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

#include "app/application.h"
#include "app/main_window.h"
#include "app/replay_viewer.h"
#include "app/table_widget.h"
#include "game/layout.h"
#include "tests/support/fake_dialogs.h"
#include "tests/support/temp_folder.h"
#include "game/hand_sort.h"

namespace durak::testing {
namespace {

// Trump 6♥: the human leads 9♠, the computer takes; Т♠ covered by В♥, bito; the computer leads
// 6♠, the human transfers with 6♣, the computer covers 6♠ with 7♠ and takes.
const std::string kShortGame =
    "|:|6[49;<=>]6[123CD?]Hh4|6[9;<=>T]7[123CD?4]Gh9c?|6[;<=>TL]6[123CD4]Fc1hLc2|6[;<=>TS]7[3CD421L]E";

// Delivers the key straight to the widget and returns once it is handled, so the caller can check
// the result on the next line, and the widget needs neither focus nor to be shown.
void Press(QWidget& w, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&w, &press);
}

QImage Region(const QImage& image, int x, int y) { return image.copy(x, y, kCardW, kCardH); }
// What the viewer's table widget shows of its picture.
QImage Shown(const ReplayViewer& v) {
    return v.Picture().copy(0, 0, TableWidget::kClientWidth, TableWidget::kClientHeight);
}

TEST(ReplayViewer, KeysAndButtonsStepThroughTheGameAndBackToTheSamePicture) {
    ReplayViewer v;
    v.ShowRecord(kShortGame, "test");
    // Thirteen steps are numbered 0 to 12, and step 0 is the deal, before any move.
    ASSERT_EQ(v.StepCount(), 13);
    const QImage start = Shown(v);
    EXPECT_EQ(v.MoveText(), "Сдача: козырь 6♥, в колоде 24");

    Press(v, Qt::Key_Right);
    EXPECT_EQ(v.MoveText(), "Вы ходите 9♠");
    EXPECT_NE(Shown(v), start);
    v.findChild<QPushButton*>("Forward")->click();
    EXPECT_EQ(v.MoveText(), "Компьютер берёт");
    Press(v, Qt::Key_Left);
    EXPECT_EQ(v.StepIndex(), 1);
    Press(v, Qt::Key_End);
    EXPECT_EQ(v.StepIndex(), 12);
    Press(v, Qt::Key_Right);
    EXPECT_EQ(v.StepIndex(), 12) << "nothing past the end";
    // Back goes from step 12 to 11, where the computer takes for the second time, so the text is
    // the same as at step 2.
    v.findChild<QPushButton*>("Back")->click();
    EXPECT_EQ(v.MoveText(), "Компьютер берёт");
    Press(v, Qt::Key_Home);
    EXPECT_EQ(v.StepIndex(), 0);
    Press(v, Qt::Key_Left);
    EXPECT_EQ(v.StepIndex(), 0);
    EXPECT_EQ(Shown(v), start);
    // The same return to the deal, now in two jumps instead of single steps; the picture must not
    // depend on the way it was reached.
    v.findChild<QPushButton*>("Last")->click();
    v.findChild<QPushButton*>("First")->click();
    EXPECT_EQ(Shown(v), start);
}

TEST(ReplayViewer, ItsTableSpeaksBothHandsAndEachStep) {
    ReplayViewer v;
    v.ShowRecord(kShortGame, "test");
    auto* table = v.findChild<TableWidget*>();
    ASSERT_NE(table, nullptr);
    const std::string words = table->AccessibleDescription().toStdString();
    EXPECT_NE(words.find("Козырь: шестёрка червей."), std::string::npos) << words;
    EXPECT_NE(words.find("Ваши карты: "), std::string::npos) << words;
    EXPECT_NE(words.find("Карты компьютера: "), std::string::npos) << words;
    Press(v, Qt::Key_Right);
    EXPECT_EQ(table->LastAnnouncement(), v.MoveText());
    Press(v, Qt::Key_Right);
    // The literal text backs up the comparison above, which two empty strings would also satisfy.
    EXPECT_EQ(table->LastAnnouncement().toStdString(), "Компьютер берёт");
}

TEST(ReplayViewer, BothHandsLieFaceUp) {
    ReplayViewer v;
    Settings cfg;
    v.SetSettings(cfg);
    v.ShowRecord(kShortGame, "test");
    const GameState& s = v.Record().steps[0].state;
    const Pictures pictures;
    // The last card of each hand shows whole; the hands are shown sorted as the player sorts.
    GameState computer;
    // SortHumanHand sorts only the human's side, so the computer's cards are put there in a
    // scratch state, sorted, and moved back for ComputeComputerLayout. Without this the expected
    // last card would be the last one dealt, not the last one shown.
    computer.Stock[0] = s.Stock[0];
    computer.HumanHand = s.ComputerHand;
    computer.HumanCount = s.ComputerCount;
    SortHumanHand(computer, cfg);
    computer.ComputerHand = computer.HumanHand;
    computer.ComputerCount = computer.HumanCount;
    ComputeComputerLayout(computer);
    // The deal leaves 24 of 36 cards in the stock, six to each side, so this is 5.
    const int last = computer.ComputerCount - 1;
    EXPECT_EQ(Region(v.Picture(), computer.ComputerCardX[last], kComputerCardsY),
              pictures.CardImages[computer.ComputerHand[last]]);

    // Sorted in a copy, as the recorded step itself keeps the cards in the order of the record.
    GameState human = s;
    SortHumanHand(human, cfg);
    ComputeHumanLayout(human);
    EXPECT_EQ(Region(v.Picture(), human.HumanCardX[human.HumanCount - 1], human.HandTop),
              pictures.CardImages[human.HumanHand[human.HumanCount - 1]]);
}

TEST(ReplayViewer, SpacePlaysOnAtTheOptionsSpeedAndStopsAtTheEnd) {
    ReplayViewer v;
    Settings cfg;
    cfg.CfgTimeAnimation = 20;
    cfg.CfgFrames = 10;
    v.SetSettings(cfg);
    v.ShowRecord(kShortGame, "test");
    Press(v, Qt::Key_Space);
    EXPECT_TRUE(v.Playing());
    const int slow = v.PlayInterval();
    cfg.CfgTimeAnimation = 10;
    // The settings change while the viewer is playing, so the new interval has to apply without
    // stopping and starting again.
    v.SetSettings(cfg);
    EXPECT_LT(v.PlayInterval(), slow) << "faster animation plays faster";
    Press(v, Qt::Key_Space);
    EXPECT_FALSE(v.Playing());

    Press(v, Qt::Key_Space);
    // PlayStep is called directly instead of waiting for the interval. The limit of 100 is well
    // above the 13 steps and only guards against playing that never stops.
    for (int i = 0; i < 100 && v.Playing(); ++i) v.PlayStep();
    EXPECT_EQ(v.StepIndex(), 12);
    EXPECT_FALSE(v.Playing());
    Press(v, Qt::Key_Space);
    EXPECT_EQ(v.StepIndex(), 0) << "played to the end, it starts again from the deal";
    // The Space above started playing again from the deal, so hiding the viewer has something to
    // stop.
    v.show();
    v.hide();
    EXPECT_FALSE(v.Playing()) << "a closed viewer stops playing";
}

TEST(ReplayViewer, DamagedRecordsShowTheirMessageAndTheGameUpToThere) {
    ReplayViewer v;
    // Four ways to be damaged: bytes that are no record, nothing at all, a cut after 40
    // characters, which falls inside the computer's hand of the second deal, and a wrong card
    // where the computer covers Т♠. The order matters, because the step count after the loop
    // belongs to the last one.
    for (const std::string& record : {std::string("\x8f\x01zz", 4), std::string(), kShortGame.substr(0, 40),
                                      std::string(kShortGame).replace(kShortGame.find("c?"), 2, "c3")}) {
        // One viewer takes all the records in turn, so nothing of the one before may remain.
        v.ShowRecord(record, "bad");
        EXPECT_TRUE(v.ErrorText().startsWith(QStringLiteral("Запись повреждена в знаке "))) << v.ErrorText().toStdString();
        // With no steps to show, the keys must still do no harm. Space is pressed twice so that
        // playing started by the first press is stopped by the second, before the next record.
        for (Qt::Key k : {Qt::Key_End, Qt::Key_Right, Qt::Key_Left, Qt::Key_Home, Qt::Key_Space, Qt::Key_Space})
            Press(v, k);
        // A record damaged before its first deal is complete has no steps, and then there is no
        // game to speak of in the message.
        if (v.StepCount() > 0) {
            EXPECT_TRUE(v.ErrorText().endsWith(QStringLiteral("Игра показана до этого места.")));
        }
    }
    // The cover c? has become c3, so the game shown ends just before it.
    EXPECT_EQ(v.StepCount(), 5) << "the deal, 9♠, the take, the next deal and Т♠";
    // A good record in the same viewer must also clear the message the damaged one left.
    v.ShowRecord(kShortGame, "good");
    EXPECT_TRUE(v.ErrorText().isEmpty());
}

TEST(ReplayViewer, HistoryFilesAreReadWholeWhateverTheirLength) {
    TempFolder folder;
    std::string longRecord = kShortGame;
    while (longRecord.size() < 3000) longRecord += "h1";
    // The section and key are in lower case, with spaces around the equals sign and Windows line
    // ends; the record must come back without any of these, the carriage return included.
    WriteFile(folder.Path("a.LOG"), "[this file contain players history, please attach it to letter when mailing]\r\n"
                                    "history = " + longRecord + "\r\n");
    EXPECT_EQ(ReadHistoryRecord(folder.Path("a.LOG")), longRecord);
    WriteFile(folder.Path("b.LOG"), "[Other]\nHistory=x\n");
    // A file without the right section gives an empty record, even though a History key stands
    // under another one, while a file that is not there gives no value at all. Callers can tell
    // the two apart.
    EXPECT_EQ(ReadHistoryRecord(folder.Path("b.LOG")), "");
    EXPECT_EQ(ReadHistoryRecord(folder.Path("missing.LOG")), std::nullopt);
}

TEST(ReplayViewer, TheGameMenuShowsTheHistoryFileThenTheLastFinishedGameAndLeavesTheTableAlone) {
    TempFolder folder;
    // Written before the application starts, so it stands for a game left by an earlier run.
    WriteFile(folder.Path("durak.LOG"),
              "[This file contain players history, please attach it to letter when mailing]\nHistory=" + kShortGame + "\n");
    FakeDialogs dialogs;
    StartOptions o;
    o.exePath = folder.Path("durak");
    o.programFolder = QString::fromStdString(folder.Root());
    o.today = {2000, 10, 15};
    o.seed = 11;
    Application app(o, dialogs);
    app.Start();
    TForm1& form = app.Form();
    for (int i = 0; i < 10000 && form.timer1().IsActive(); ++i) form.game().Timer1Timer();
    // Taken once the timer is idle, so any later difference in the record or the picture comes
    // from the viewer and not from a deal still being shown.
    const std::string record = form.state.MoveHistory;
    const QImage table = form.view().BackBuffer().copy();

    form.Action("GameReplay")->trigger();
    ReplayViewer* v = form.replayViewer();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(v->StepCount(), 13) << "the game the last run left in the history file";
    Press(*v, Qt::Key_End);
    EXPECT_EQ(form.state.MoveHistory, record);
    EXPECT_EQ(form.view().BackBuffer(), table) << "the main table is not touched";

    // The signal is sent by hand with the game still open, so its record so far counts as the
    // finished game. The last step ending at the record's full length shows that this record was
    // loaded, and read to its end, in place of the file's.
    emit form.gameEnded(1);
    form.Action("GameReplay")->trigger();
    EXPECT_EQ(v->Record().steps.back().recordEnd, record.size()) << "now the game just finished";
    // The viewer is a window of its own, and closing the main one must take it along.
    form.close();
    EXPECT_FALSE(v->isVisible());
}

}  // namespace
}  // namespace durak::testing

// SPDX-License-Identifier: GPL-3.0-or-later
// The confirmation and About dialogs, their placement, and the platform seam on Qt.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <optional>

#include "dialogs/about.h"
#include "dialogs/centring.h"
#include "dialogs/dialogs.h"
#include "dialogs/my_close_game.h"
#include "app/qt_platform.h"
#include "tests/support/fake_dialogs.h"

namespace durak {
namespace {

using testing::FakeDialogs;

// Sends the press alone, without a release. sendEvent delivers at once, so the effect can be
// checked right after the call.
void Key(QWidget* w, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

// The point is in the widget's own coordinates and is also mapped to the screen, since a mouse
// event carries both. No button is held, so this is a hover and not a drag.
void MouseMove(QWidget* w, QPoint at) {
    QMouseEvent e(QEvent::MouseMove, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void Click(QWidget* w) {
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // The last button argument is the state after the event: the left button is down on the
        // press, and none is on the release.
        QMouseEvent e(type, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

// Each size is halved as an integer before the sum: across, 317 + 100 - 151 = 266, and down, 202 +
// 50 - 43 = 209. In the second case 301 halves to 150, which gives -100: a dialog larger than its
// owner gets a negative position, with no clamping.
TEST(Centring, IntegerHalvesOfClientSizesFromTheOuterCorner) {
    EXPECT_EQ(CentredPosition({100, 50}, {634, 405}, {303, 87}), QPoint(317 + 100 - 151, 202 + 50 - 43));
    EXPECT_EQ(CentredPosition({0, 0}, {100, 100}, {301, 301}), QPoint(50 - 150, 50 - 150));
}

TEST(ConfirmDialog, LooksAsDesigned) {
    TMyCloseGame dlg;
    EXPECT_EQ(dlg.windowTitle(), "Завершение игры");
    EXPECT_EQ(dlg.size(), QSize(303, 87));
    EXPECT_EQ(dlg.YesButton()->text(), "&Да");
    EXPECT_EQ(dlg.NoButton()->text(), "&Нет");
    EXPECT_TRUE(dlg.YesButton()->isDefault());
    EXPECT_EQ(dlg.Label1()->geometry(), QRect(0, 16, 305, 13));
    EXPECT_TRUE(dlg.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(dlg.windowFlags() & Qt::WindowCloseButtonHint);
}

// One way to answer: the action must both hide the dialog and leave the expected result in it.
struct AnswerCase {
    const char* how;
    std::function<void(TMyCloseGame&)> act;
    int result;
};

TEST(ConfirmDialog, ButtonsEnterAndEscapeAnswer) {
    // Closing the window counts as No, the same as Escape, so leaving the question never confirms
    // it.
    const std::vector<AnswerCase> cases = {
        {"Yes", [](TMyCloseGame& d) { d.YesButton()->click(); }, kResultYes},
        {"No", [](TMyCloseGame& d) { d.NoButton()->click(); }, kResultNo},
        {"Enter", [](TMyCloseGame& d) { Key(&d, Qt::Key_Return); }, kResultYes},
        {"Escape", [](TMyCloseGame& d) { Key(&d, Qt::Key_Escape); }, kResultNo},
        {"close", [](TMyCloseGame& d) { d.close(); }, kResultNo},
    };
    for (const AnswerCase& c : cases) {
        // A new dialog for each case, so that no result is left over from the one before. It is
        // shown without its own event loop, and the action runs directly on it.
        TMyCloseGame dlg;
        dlg.show();
        c.act(dlg);
        EXPECT_FALSE(dlg.isVisible()) << c.how;
        EXPECT_EQ(dlg.result(), c.result) << c.how;
    }
}

TEST(ConfirmDialog, CentredOnTheMainWindowWhenShown) {
    QWidget main;
    main.resize(634, 405);
    main.move(100, 60);
    main.show();
    TMyCloseGame dlg;
    dlg.SetPlacementOwner(&main);
    dlg.show();
    // Uses the outer corner but the inner size of the main window, the same mix that
    // CentredPosition is tested with. Both are read from the real window after it is shown, so the
    // check holds for whatever frame the platform gives.
    EXPECT_EQ(dlg.pos(), CentredPosition(main.frameGeometry().topLeft(), main.size(), dlg.size()));
}

// LinkShown tells whether the link was asked for, while isVisible also needs the box on screen, so
// the box is shown before each look at the label. Hiding the box must not undo ShowLink.
TEST(AboutDialog, LinkIsHiddenUntilShownAndStaysShown) {
    TAbout about;
    EXPECT_EQ(about.windowTitle(), "О программе");
    EXPECT_EQ(about.size(), QSize(464, 194));
    EXPECT_EQ(about.Label("L1")->text(), "Тамрель 2000!");
    EXPECT_TRUE(about.Label("L5")->text().startsWith("Version 2.00.11 BETA,  "));
    EXPECT_TRUE(about.Label("L4")->text().startsWith("При возникновении ошибок сообщите по адресу  "));
    EXPECT_EQ(about.Label("MyLink")->text(),
              "Эта версия устарела! Нажмите сюда, чтобы получить свежую версию ТАМРЕЛЬ из Интернета.");
    EXPECT_EQ(about.Label("L1")->font().pixelSize(), 30);
    EXPECT_TRUE(about.Label("L1")->font().bold());
    about.show();
    EXPECT_FALSE(about.LinkShown());
    EXPECT_FALSE(about.Label("MyLink")->isVisible());
    about.hide();
    about.ShowLink();
    about.show();
    EXPECT_TRUE(about.Label("MyLink")->isVisible());
    about.hide();
    about.show();
    EXPECT_TRUE(about.LinkShown());
}

// The steps build on each other: the colour changes only on entering the link or the bare
// background, so a move over another label must leave it as it was.
TEST(AboutDialog, LinkTurnsBlueUnderThePointerOpensTheHomePageAndTurnsNavyOnTheBackground) {
    TAbout about;
    int opened = 0;
    // The handler takes the click, so the test counts openings instead of starting a browser.
    about.SetHomePageHandler([&] { ++opened; });
    about.ShowLink();
    about.show();
    QLabel* link = about.Label("MyLink");
    EXPECT_EQ(about.LinkColor(), QColor(0, 0, 0x80));
    MouseMove(link, {5, 5});
    EXPECT_EQ(about.LinkColor(), QColor(0, 0, 0xFF));
    MouseMove(about.Label("L2"), {5, 5});  // another label: stays blue
    EXPECT_EQ(about.LinkColor(), QColor(0, 0, 0xFF));
    Click(link);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(about.isVisible());  // the box stays open
    MouseMove(&about, {2, 190});     // the background
    EXPECT_EQ(about.LinkColor(), QColor(0, 0, 0x80));
}

// A plain QDialog closes on Escape, so the box has to hold that key back itself; the test fails if
// that handling is lost.
TEST(AboutDialog, OkOrEnterClosesButEscapeDoesNot) {
    TAbout about;
    about.show();
    Key(&about, Qt::Key_Escape);
    EXPECT_TRUE(about.isVisible());
    Key(&about, Qt::Key_Return);
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), kResultOk);
}

TEST(QtPlatform, BoxesGoThroughTheDialogsAndTheQuestionIsTheConfirmation) {
    FakeDialogs dialogs;
    TMyCloseGame confirm;
    QWidget window;
    int titles = 0;
    // The null argument is the sound player, and the callback stands for the title update, counted
    // below.
    QtPlatform platform(dialogs, confirm, &window, nullptr, [&] { ++titles; });

    platform.ShowMessage("Компьютер выиграл.");
    EXPECT_EQ(dialogs.messages, std::vector<QString>{"Компьютер выиграл."});

    // Runs in place of showing the dialog, so it sees what AskYesNo has prepared: the one shared
    // confirmation with the question already in its label. Clicking Yes sets the result that is
    // then handed back.
    dialogs.answer = [&](QDialog& d) {
        EXPECT_EQ(&d, &confirm);
        EXPECT_EQ(confirm.Label1()->text(), "Начать новую игру?");
        confirm.YesButton()->click();
        return confirm.result();
    };
    EXPECT_TRUE(platform.AskYesNo("Начать новую игру?"));
    // The conversion makes the lambda return a plain int. This time no button is pressed, so the
    // answer must come from the returned value.
    dialogs.answer = [&](QDialog&) { return int(kResultNo); };
    EXPECT_FALSE(platform.AskYesNo("Начать новую игру?"));

    platform.UpdateTitle();
    EXPECT_EQ(titles, 1);
    platform.PlaySound("falldown.wav", true);  // no player: silent, returns at once
}

// The shape is set on the window given to the constructor. The title callback is left empty, which
// is fine as long as UpdateTitle is not called here.
TEST(QtPlatform, PointerShapes) {
    FakeDialogs dialogs;
    TMyCloseGame confirm;
    QWidget window;
    QtPlatform platform(dialogs, confirm, &window, nullptr, {});
    platform.SetPointer(Pointer::HandPoint);
    EXPECT_EQ(window.cursor().shape(), Qt::PointingHandCursor);
    platform.SetPointer(Pointer::NoDrop);
    EXPECT_EQ(window.cursor().shape(), Qt::ForbiddenCursor);
    // Default must set the arrow again after the other shapes, or the last one would stay.
    platform.SetPointer(Pointer::Default);
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
}

TEST(QtTimer, TicksItsHandlerAtItsInterval) {
    int ticks = 0;
    QEventLoop loop;
    // The third tick ends the loop, and the timer is stopped right after it, so the count stays at
    // exactly 3.
    QtTimer timer([&] {
        if (++ticks == 3) loop.quit();
    });
    timer.SetInterval(1);
    EXPECT_EQ(timer.Interval(), 1);
    // Setting the interval must not start the timer; only Start does.
    EXPECT_FALSE(timer.IsActive());
    timer.Start();
    EXPECT_TRUE(timer.IsActive());
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);  // a safety net, not a measure
    loop.exec();
    timer.Stop();
    EXPECT_FALSE(timer.IsActive());
    EXPECT_EQ(ticks, 3);
}

// The error box quotes a path that may hold anything: a folder named like markup stays text.
TEST(QtDialogs, TheErrorBoxShowsItsTextAsPlainText) {
    const QString text = QStringLiteral("Unable to write to /home/<h1>big</h1><img src=\"x.png\">/durak.INI\nPermission denied");
    // Stays empty if no box was ever found, which tells that case apart from a box with the wrong
    // format.
    std::optional<Qt::TextFormat> format;
    QString shown;
    // Looks for the open box among the top-level windows, since ShowError gives no access to it.
    // What it shows is recorded before done(), because the box is gone once ShowError returns.
    auto closeBox = [&](bool record) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible()) continue;
            if (record) {
                // The label is Qt's own, found by its object name, and its format is the one
                // really used for drawing. If it is not found, the box's setting is taken instead.
                const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
                format = label ? label->textFormat() : box->textFormat();
                shown = box->text();
            }
            box->done(QMessageBox::Ok);
        }
    };
    // Queued before the call because ShowError blocks: the timer fires inside the box's own event
    // loop.
    QTimer::singleShot(0, [&] { closeBox(true); });
    QTimer::singleShot(5000, [&] { closeBox(false); });  // a safety net, not a measure
    QtDialogs().ShowError(nullptr, text);
    ASSERT_TRUE(format.has_value());
    EXPECT_EQ(*format, Qt::PlainText);
    EXPECT_EQ(shown, text);
}

}  // namespace
}  // namespace durak

namespace durak {
namespace {

// A single space between letters is dropped and a run of three becomes one space between words.
// Capitals after a word's first letter are lowered, so "В Ы" turns into "Вы". Texts with ordinary
// words, and a single letter, must come back unchanged.
TEST(SpokenText, LetterSpacedTextsAreSaidAsWords) {
    const std::pair<const char*, const char*> cases[] = {
        {"В Ы   п о б е д и л и !", "Вы победили!"},
        {"Р о з ы г р ы ш .", "Розыгрыш."},
        {"Компьютер выиграл.", "Компьютер выиграл."},  // an ordinary text stays as it is
        {"Вы ходите первым.", "Вы ходите первым."},
        {"А", "А"},
    };
    for (const auto& [shown, spoken] : cases)
        EXPECT_EQ(SpokenText(QString::fromUtf8(shown)).toStdString(), spoken) << shown;
}

}  // namespace
}  // namespace durak

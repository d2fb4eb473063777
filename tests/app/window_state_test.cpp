// SPDX-License-Identifier: GPL-3.0-or-later
// The window's kept size through its states: a window system that reports the normal state for a
// moment between full screen and maximised does not make the full screen the normal size, and a
// window opened at a kept size larger than the screen fits on it with its frame.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>

#include "app/application.h"
#include "app/main_window.h"
#include "tests/support/fake_dialogs.h"
#include "tests/support/temp_folder.h"

namespace durak::testing {
namespace {

StartOptions OptionsIn(const TempFolder& folder) {
    StartOptions o;
    o.exePath = folder.Path("durak");
    o.programFolder = QString::fromStdString(folder.Root());
    o.today = {2000, 10, 15};
    o.seed = 11;
    o.fallbackDir = folder.Path("config");
    return o;
}

void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// What the window system does on the way out of the full screen: the normal state for a moment,
// at the full screen's size, then maximised.
void PassThroughNormalAtSize(TForm1& form, QSize size) {
    form.overrideWindowState(Qt::WindowNoState);
    form.resize(size);
    Settle();
    form.overrideWindowState(Qt::WindowMaximized);
    Settle();
}

TEST(WindowState, MaximisedThenFullScreenThenBackKeepsTheNormalSize) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QSize whole = screen->geometry().size(), available = screen->availableGeometry().size();
    ASSERT_GT(available.width(), 700);
    ASSERT_GT(available.height(), 500);
    TempFolder folder;
    WriteFile(folder.Path("durak.INI"), "[Main]\nQStart=1\n[Window]\nWidth=700\nHeight=500\n");
    FakeDialogs dialogs;
    Application app(OptionsIn(folder), dialogs);
    app.Start();
    TForm1& form = app.Form();
    Settle();
    ASSERT_EQ(form.size(), QSize(700, 500));

    form.showMaximized();
    Settle();
    form.SetFullScreen(true);
    Settle();
    ASSERT_TRUE(form.isFullScreen());
    form.SetFullScreen(false);
    PassThroughNormalAtSize(form, whole);
    ASSERT_TRUE(form.isMaximized());
    const WindowPlacement kept = form.Placement();
    EXPECT_EQ(QSize(kept.width, kept.height), QSize(700, 500));
    EXPECT_TRUE(kept.maximized);
    EXPECT_FALSE(kept.fullScreen);

    form.close();
    app.Finish();
    EXPECT_NE(ReadFile(folder.Path("durak.INI")).find("[Window]\nWidth=700\nHeight=500\nMaximized=1\nFullScreen=0\n"),
              std::string::npos)
        << ReadFile(folder.Path("durak.INI"));
}

TEST(WindowState, AWindowKeptLargerThanTheScreenOpensInsideItWithItsFrame) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect available = screen->availableGeometry();
    TempFolder folder;
    WriteFile(folder.Path("durak.INI"), "[Main]\nQStart=1\n[Window]\nWidth=" + std::to_string(available.width() + 300) +
                                            "\nHeight=" + std::to_string(available.height() + 200) + "\n");
    FakeDialogs dialogs;
    Application app(OptionsIn(folder), dialogs);
    app.Start();
    TForm1& form = app.Form();
    Settle();
    const QRect frame = form.frameGeometry();
    ASSERT_NE(frame, form.geometry()) << "the platform gives the window no frame";
    EXPECT_TRUE(available.contains(frame)) << "frame " << frame.x() << "," << frame.y() << " " << frame.width()
                                           << "x" << frame.height() << " on " << available.width() << "x"
                                           << available.height();
    form.close();
    app.Finish();
}

}  // namespace
}  // namespace durak::testing

// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's toolbar pointer and the program's tool-tips: colour, timing and time on screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

#include "app/main_window.h"
#include "dialogs/options.h"
#include "app/table_widget.h"
#include "dialogs/tool_tips.h"
#include "tests/support/fake_dialogs.h"
#include "tests/support/temp_folder.h"

namespace durak::testing {
namespace {

// Builds the main window on a fresh temporary folder for each test and reads pointer shapes and
// tool-tips from the live widgets. Tips are raised by sending the tool-tip event to a control,
// then checked through QToolTip and in a grab of the tip's own window. The style's delays and the
// tip palette belong to the whole application, so they are read from there and not from the
// window.
class ToolbarAndTips : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the folder and the dialogs
    // exist before the form and outlive it.
    TempFolder folder;
    FakeDialogs dialogs;
    TForm1 form{dialogs, QString::fromStdString(folder.Root()), 1};
};

TEST_F(ToolbarAndTips, TheToolbarKeepsTheArrowWhateverTheTableShows) {
    // Both shapes differ from the arrow, so a toolbar that took over the table's pointer would be
    // noticed.
    for (Qt::CursorShape tablePointer : {Qt::PointingHandCursor, Qt::ForbiddenCursor}) {
        form.table().setCursor(tablePointer);  // as the mouse handling sets it over a card
        EXPECT_EQ(form.toolBar().cursor().shape(), Qt::ArrowCursor);
        for (QWidget* w : form.toolBar().findChildren<QWidget*>()) {
            if (!w->isVisible()) continue;
            const Qt::CursorShape expected = qobject_cast<QToolButton*>(w) ? Qt::PointingHandCursor : Qt::ArrowCursor;
            EXPECT_EQ(w->cursor().shape(), expected) << w->metaObject()->className();
        }
    }
}

TEST_F(ToolbarAndTips, EveryTipIsGreyWakesInHalfASecondAndStays65Seconds) {
    form.show();
    QStyle* style = QApplication::style();
    EXPECT_EQ(style->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
    // No shortcut for the next control: it waits the half second as well.
    EXPECT_EQ(style->styleHint(QStyle::SH_ToolTip_FallAsleepDelay), 0);
    // Qt paints tips in the inactive colour group, since a tip is never the active window.
    EXPECT_EQ(QToolTip::palette().color(QPalette::Inactive, QPalette::ToolTipBase), QColor(0xE0, 0xE0, 0xE0));

    QWidget* toolButton = nullptr;
    // The loop runs to its end but keeps the first button that has a tip.
    for (QToolButton* b : form.toolBar().findChildren<QToolButton*>())
        if (!toolButton && !b->toolTip().isEmpty()) toolButton = b;
    ASSERT_NE(toolButton, nullptr);
    TOptions& options = form.options();
    options.show();
    // The casts bring the buttons and the spin box to one pointer type, which the braced list
    // needs.
    for (QWidget* w : {toolButton, static_cast<QWidget*>(options.Control<QPushButton>("OK")),
                       static_cast<QWidget*>(options.Control<QPushButton>("ResetResult")),
                       static_cast<QWidget*>(options.Control<QSpinBox>("FramesCount"))}) {
        SCOPED_TRACE(w->objectName().toStdString());
        ASSERT_FALSE(w->toolTip().isEmpty());
        // Sending the event directly replaces resting the pointer on the control, so the test
        // spends no wake-up delay.
        QHelpEvent tip(QEvent::ToolTip, QPoint(2, 2), w->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(w, &tip);
        EXPECT_EQ(w->toolTipDuration(), kToolTipShowMs);
        ASSERT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), w->toolTip());
        // The tip as drawn: its inside is the grey.
        QWidget* label = nullptr;
        // The tip's widget is private to Qt, so it can be found only by class name among the
        // top-level windows.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->inherits("QTipLabel") && top->isVisible()) label = top;
        ASSERT_NE(label, nullptr);
        const QImage drawn = label->grab().toImage();
        // Three pixels from the left edge is inside the frame; the mask drops the alpha byte,
        // which rgb() puts above the colour.
        EXPECT_EQ(drawn.pixelColor(3, drawn.height() / 2 - 1).rgb() & 0xFFFFFF, 0xE0E0E0u);
        QToolTip::hideText();
    }
    options.hide();
    SetUpToolTips();  // again: nothing changes
    // Compares the object itself: a second call that installed another style would fail here.
    EXPECT_EQ(QApplication::style(), style);
}

}  // namespace
}  // namespace durak::testing

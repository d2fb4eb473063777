// SPDX-License-Identifier: GPL-3.0-or-later
// Shared fixture of the mouse tests: a real main window with answering dialogs, positions loaded from
// their text form, mouse events sent to the table widget, and the card pictures to compare pixels with.
#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/dialogs.h"
#include "app/main_window.h"
#include "app/table_widget.h"
#include "game/layout.h"
#include "game/move_history.h"
#include "game/state_text.h"
#include "tests/support/fakes.h"
#include "tools/autoplay/mouse_player.h"
#include "view/drawing.h"
#include "view/pictures.h"

namespace durak {
inline void PrintTo(const Point& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
}  // namespace durak

namespace durak::testing {

// Answers every modal box at once and records the texts of the message boxes.
class AnsweringDialogs : public Dialogs {
public:
    int ShowModal(QDialog&) override {
        ++modals;
        return answer;
    }
    void ShowMessage(QWidget*, const QString& text) override {
        messages.push_back(text.toStdString());
        if (onMessage) onMessage(text.toStdString());
    }
    void ShowError(QWidget*, const QString& text) override { errors.push_back(text.toStdString()); }

    int answer = kResultYes;
    int modals = 0;
    std::vector<std::string> messages;
    std::vector<std::string> errors;
    std::function<void(const std::string&)> onMessage;
};

inline CardCode C(std::string_view text) { return *ParseCard(text); }

// The card pictures as the program loads them, for comparing with the back buffer.
inline const Pictures& Faces() {
    static const Pictures pictures;
    return pictures;
}

// True when the w x h area of image at (x, y) equals picture's area at (0, 0).
inline bool AreaShows(const QImage& image, int x, int y, const QImage& picture, int w, int h) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if ((image.pixel(x + i, y + j) & 0xFFFFFFu) != (picture.pixel(i, j) & 0xFFFFFFu)) return false;
    return true;
}
inline bool Shows(const QImage& image, int x, int y, const QImage& picture) {
    return AreaShows(image, x, y, picture, picture.width(), picture.height());
}

class FormTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm1>(dialogs, folder.path(), 20240611u);
        form->cfg.CfgSound = false;
        form->cfg.CfgAnimate = true;  // the state right after a release stays to be looked at
        form->cfg.CfgSort = false;    // the hand keeps the order the position gives
    }

    GameState& S() { return form->state; }
    QImage& Buffer() { return form->view().BackBuffer(); }
    Qt::CursorShape Pointer() { return form->table().cursor().shape(); }

    // A position in its text form, drawn as the game would show it; button: the action button is shown.
    void Load(std::string_view text, bool button = false) {
        form->state = PositionFromText(text);
        GameState& s = S();
        s.TrumpShown = true;
        if (button) MarkButtonShown(s);
        form->view().FullRepaint();
    }

    void Move(QPoint p, Qt::MouseButtons held = Qt::NoButton) { autoplay::SendMouseMove(form->table(), p, held); }
    void Press(QPoint p, Qt::MouseButton b = Qt::LeftButton) { autoplay::SendMousePress(form->table(), b, p); }
    void Release(QPoint p, Qt::MouseButton b = Qt::LeftButton) { autoplay::SendMouseRelease(form->table(), b, p); }
    // A click where the pointer already is.
    void Click(QPoint p, Qt::MouseButton b = Qt::LeftButton) {
        Press(p, b);
        Release(p, b);
    }
    void MoveAndClick(QPoint p, Qt::MouseButton b = Qt::LeftButton) {
        Move(p);
        Click(p, b);
    }
    void Settle() { ASSERT_LT(autoplay::SettleGame(*form, 20000), 20000); }

    int IndexOf(CardCode c) {
        for (int i = 0; i < S().HumanCount; ++i)
            if (S().HumanHand[i] == c) return i;
        return kNone;
    }
    // The middle of the part of the card that shows in the hand.
    QPoint OnCard(CardCode c) {
        const int i = IndexOf(c);
        EXPECT_NE(i, kNone) << CardText(c) << " is not in the hand";
        const int width = i == S().HumanCount - 1 ? kCardW : S().HandStep;
        return {S().HumanCardX[i] + width / 2, S().HandTop + kCardH / 2};
    }
    QPoint OnMark(int m) { return {S().ChoiceX[m] + kCardW / 2, S().ChoiceY[m] + kCardH / 2}; }
    static QPoint OnButton() { return {50, 272}; }
    static QPoint OnBareTable() { return {300, 200}; }

    // The card's visible strip in the hand, down or raised by 15 pixels.
    bool CardShownAt(CardCode c, int top) {
        const int i = IndexOf(c);
        const int width = i == S().HumanCount - 1 ? kCardW : std::min(S().HandStep, kCardW);
        return AreaShows(Buffer(), S().HumanCardX[i], top, Faces().CardImages[c], width, kCardH);
    }
    bool Raised(CardCode c) { return CardShownAt(c, S().HandTop - 15); }
    bool Down(CardCode c) { return CardShownAt(c, S().HandTop); }
    bool GhostAt(CardCode c, Point p) { return Shows(Buffer(), p.x, p.y, Faces().CardImages[c]); }
    bool MarkAt(CardCode c, Point p) {
        QImage mark;
        BuildMarkImage(mark, Faces().CardImages[c]);
        return Shows(Buffer(), p.x, p.y, mark);
    }
    std::vector<Point> Targets() {
        std::vector<Point> t;
        for (int i = 0; i < S().ChoiceCount; ++i) t.push_back({S().ChoiceX[i], S().ChoiceY[i]});
        return t;
    }
    static std::string Entry(char who, CardCode c) { return std::string{who, HistoryChar(c)}; }

    AnsweringDialogs dialogs;
    QTemporaryDir folder;
    std::unique_ptr<TForm1> form;
};

}  // namespace durak::testing

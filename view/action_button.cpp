// SPDX-License-Identifier: GPL-3.0-or-later
// The action button on the table, the move-hint ghosts and their blinking.
#include "game/layout.h"
#include "view/qt_table_view.h"

namespace durak {

namespace {

// The button's erase area: x 0..105, y ButtonY - 3 .. ButtonY + 30.
constexpr int kEraseRight = 106;
constexpr int kEraseAbove = 3;
constexpr int kEraseBelow = 31;

const char* ButtonFace(int mode, int look) {
    static const char* const kFaces[3][2] = {
        {"BITONORMAL", "BITOSELECTED"}, {"TAKENORMAL", "TAKESELECTED"}, {"GIVENORMAL", "GIVESELECTED"}};
    if (mode < 1 || mode > 3) return nullptr;
    return kFaces[mode - 1][look == 1 ? 0 : 1];
}

}  // namespace

void QtTableView::EraseActionButton() {
    canvas_.penWidth = 1;
    canvas_.SetFill(kGreen);
    canvas_.Rectangle(0, s_.ButtonY - kEraseAbove, kEraseRight, s_.ButtonY + kEraseBelow);
}

void QtTableView::DrawActionButton(int look) {
    pictures_.IconImage = QImage();
    EraseActionButton();
    if (const char* face = ButtonFace(s_.ButtonMode, look))
        pictures_.IconImage = pictures_.ScratchPicture(QString::fromLatin1(face));
    const int y = s_.ButtonY;
    int faceX = 5, faceY = y;
    if (look == 2) {  // hovered: raised, one pixel left of and above the normal face
        DrawBevel(canvas_, 3, y - 2, 101, y + 29, kWhite, kBlack);
        faceX = 4;
        faceY = y - 1;
    } else if (look == 3) {  // pressed: sunken, one pixel right of and below it
        DrawBevel(canvas_, 5, y, 103, y + 31, kBlack, kWhite);
        faceX = 6;
        faceY = y + 1;
    }
    canvas_.Picture(faceX, faceY, pictures_.IconImage);
    FRefresh();
    pictures_.IconImage = QImage();
}

void QtTableView::ShowActionButton() {
    DrawActionButton(1);
    MarkButtonShown(s_);
}

void QtTableView::ShowHintTarget(int kind, bool show) {
    if (!show) {
        // ChoiceCount is left alone; the callers reset it.
        ClearTableZone();
        DrawTableCards();
        blinkTimer_.Stop();
        s_.BlinkState = false;
        return;
    }
    if (!AddHintTarget(s_, kind)) return;
    const int i = s_.ChoiceCount - 1;
    if (s_.SelectedIndex >= 0 && s_.SelectedIndex < s_.HumanCount)
        canvas_.Picture(s_.ChoiceX[i], s_.ChoiceY[i],
                    pictures_.Card(s_.HumanHand[s_.SelectedIndex]));
    s_.BlinkState = true;
    // Switching on a running timer leaves its phase alone.
    if (cfg_.CfgCursor && !blinkTimer_.IsActive()) blinkTimer_.Start();
}

void QtTableView::StopBlinking() { blinkTimer_.Stop(); }

void QtTableView::Timer3Timer() {
    if (s_.BlinkState) {
        ClearTableZone();
        DrawTableCards();
    } else if (s_.SelectedIndex >= 0 && s_.SelectedIndex < s_.HumanCount) {
        const QImage& ghost = pictures_.Card(s_.HumanHand[s_.SelectedIndex]);
        for (int i = 0; i < s_.ChoiceCount; ++i) canvas_.Picture(s_.ChoiceX[i], s_.ChoiceY[i], ghost);
    }
    s_.BlinkState = !s_.BlinkState;
    FRefresh();
}

}  // namespace durak

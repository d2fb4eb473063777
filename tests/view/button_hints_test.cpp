// SPDX-License-Identifier: GPL-3.0-or-later
// The action button's three looks, the hint ghosts and their blinking.
#include <gtest/gtest.h>

#include "tests/view/view_fixture.h"

namespace durak::testing {
namespace {

// One expected drawing of the button: where the face picture starts, the bevel's rectangle, and
// its colours, c1 for the left and top edges and c2 for the right and bottom ones.
struct LookCase {
    int look;
    int faceX, faceY;
    const char* face;
    int bevelLeft, bevelTop, bevelRight, bevelBottom;  // 0 = no bevel
    QRgb c1, c2;
};

class ActionButtonTest : public ViewTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(ActionButtonTest, LookGeometry) {
    const LookCase& c = GetParam();
    s.ButtonMode = kButtonTake;
    refreshes = 0;
    view->DrawActionButton(c.look);
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(ShowsPicture(Buffer(), c.faceX, c.faceY, LoadScratchPicture(c.face)));
    if (c.bevelRight) {
        // The right and bottom bounds are exclusive: look 2 gives 101 and 289, so its last bevel
        // column is 100 and its last row 288.
        const int r = c.bevelRight - 1, b = c.bevelBottom - 1;
        EXPECT_EQ(Px(c.bevelLeft, c.bevelTop), Rgb(c.c1));
        EXPECT_EQ(Px(c.bevelLeft, c.bevelTop + 10), Rgb(c.c1));
        EXPECT_EQ(Px(c.bevelLeft + 50, c.bevelTop), Rgb(c.c1));
        // The top right and bottom left corners belong to the c2 edges, so the order in which the
        // edges are drawn matters.
        EXPECT_EQ(Px(r, c.bevelTop), Rgb(c.c2));
        EXPECT_EQ(Px(c.bevelLeft, b), Rgb(c.c2));
        EXPECT_EQ(Px(r, b), Rgb(c.c2));
        EXPECT_EQ(Px(r, c.bevelTop + 10), Rgb(c.c2));
        EXPECT_EQ(Px(c.bevelLeft + 50, b), Rgb(c.c2));
    } else {
        // Without a bevel, the columns on both sides of the face must stay green.
        EXPECT_EQ(Px(4, 270), Rgb(kGreen));
        EXPECT_EQ(Px(101, 270), Rgb(kGreen));
    }
    // The erase area x 0..105, y 257..290 is green around the button; nothing outside is touched.
    EXPECT_EQ(Px(0, 257), Rgb(kGreen));
    EXPECT_EQ(Px(105, 290), Rgb(kGreen));
    // One pixel past the right, top and bottom limits still holds the marker colour, which shows
    // that the erase did not reach it.
    EXPECT_EQ(Px(106, 270), Rgb(kMarker));
    EXPECT_EQ(Px(50, 256), Rgb(kMarker));
    EXPECT_EQ(Px(50, 291), Rgb(kMarker));
    EXPECT_TRUE(pictures->IconImage.isNull());  // the scratch picture is released
}

// Look 3 is look 2 moved by two pixels right and down with the bevel colours swapped: the face
// goes from 4, 259 to 6, 261 and the bevel's left edge from 3 to 5.
INSTANTIATE_TEST_SUITE_P(Looks, ActionButtonTest,
                         ::testing::Values(LookCase{1, 5, 260, "TAKENORMAL", 0, 0, 0, 0, 0, 0},
                                           LookCase{2, 4, 259, "TAKESELECTED", 3, 258, 101, 289, kWhite, kBlack},
                                           LookCase{3, 6, 261, "TAKESELECTED", 5, 260, 103, 291, kBlack, kWhite}));

// Modes count from 1 and the array from 0, hence mode - 1; the face comes from the mode, while the
// look picks its variant and place.
TEST_F(ViewTest, EachModeShowsItsFace) {
    const char* normal[] = {"BITONORMAL", "TAKENORMAL", "GIVENORMAL"};
    for (int mode = 1; mode <= 3; ++mode) {
        s.ButtonMode = static_cast<std::uint8_t>(mode);
        view->DrawActionButton(1);
        EXPECT_TRUE(ShowsPicture(Buffer(), 5, 260, LoadScratchPicture(normal[mode - 1]))) << mode;
    }
}

// Mode 0 has no face, so the inside of look 3's bevel stays green; 5, 260 is the bevel's own top
// left corner, black in this look.
TEST_F(ViewTest, ModeOutsideTheRangeDrawsOnlyTheBevel) {
    s.ButtonMode = 0;
    view->DrawActionButton(3);
    EXPECT_EQ(Px(5, 260), Rgb(kBlack));
    EXPECT_TRUE(AreaIs(Buffer(), 6, 261, 101, 287, kGreen));
}

// ButtonPressed starts as true so that finding it false proves the call resets it.
TEST_F(ViewTest, ShowActionButtonMarksItShownIdle_EraseWipesIt) {
    s.ButtonMode = kButtonBito;
    s.ButtonPressed = true;
    view->ShowActionButton();
    EXPECT_TRUE(s.ButtonShown);
    EXPECT_TRUE(s.ButtonIdle);
    EXPECT_FALSE(s.ButtonPressed);
    EXPECT_TRUE(ShowsPicture(Buffer(), 5, 260, LoadScratchPicture("BITONORMAL")));
    view->EraseActionButton();
    EXPECT_TRUE(AreaIs(Buffer(), 0, 257, 105, 290, kGreen));
}

// A hint fixture: the human's card 30 under the pointer.
class HintTest : public ViewTest {
protected:
    // Card 30 replaces the middle card and is selected, because the ghost shows the selected card.
    // The table zone is cleared to green first, so the later checks can tell a ghost from the
    // background.
    void SetUp() override {
        ViewTest::SetUp();
        SetHumanHand(3);
        s.HumanHand[1] = 30;
        s.SelectedIndex = 1;
        view->ClearTableZone();
    }
    bool GhostAt(int x, int y) { return ShowsPicture(Buffer(), x, y, pictures->CardImages[30]); }
};

// Attack slots are the odd numbers, and each pair of slots lies 87 pixels right of the one before.
// The first cover is at x 15, so the sixth is at 15 + 5 * 87 = 450. ChoiceSlot keeps the attack
// slot being covered, 11, not the cover's own slot.
TEST_F(HintTest, CoverOfTheSixthAttackCardIsAtSlotTwelve) {
    for (int k = 1; k <= 11; k += 2) s.Table[k] = static_cast<CardCode>(k);
    s.AttackSlot = 11;
    s.AttackTurn = false;
    s.DefenceSlot = 11;
    view->ShowHintTarget(0, true);
    ASSERT_EQ(s.ChoiceCount, 1);
    EXPECT_EQ(s.ChoiceX[0], 450);
    EXPECT_EQ(s.ChoiceY[0], 154);
    EXPECT_EQ(s.ChoiceSlot[0], 11);
    EXPECT_TRUE(GhostAt(450, 154));
    EXPECT_TRUE(s.BlinkState);
    EXPECT_TRUE(blink.active);
    EXPECT_EQ(refreshes, 0);  // the caller refreshes
}

// AttackSlot 9 means slots 1, 3, 5, 7 and 9 are taken, so the transferred card goes to slot 11 at
// x 1 + 5 * 87 = 436. It covers no card, hence kNone as its slot.
TEST_F(HintTest, TransferTargetWithFiveAttackCards) {
    s.AttackSlot = 9;
    view->ShowHintTarget(1, true);
    ASSERT_EQ(s.ChoiceCount, 1);
    EXPECT_EQ(s.ChoiceX[0], 436);
    EXPECT_EQ(s.ChoiceY[0], 141);
    EXPECT_EQ(s.ChoiceSlot[0], kNone);
    EXPECT_TRUE(GhostAt(436, 141));
}

// Slot 11 is the last attack slot, so no target is added: the picture, the blink state and the
// timer must all stay as they were.
TEST_F(HintTest, NoTransferSlotWithSixAttackCards) {
    s.AttackSlot = 11;
    const QImage before = Buffer();
    view->ShowHintTarget(1, true);
    EXPECT_EQ(s.ChoiceCount, 0);
    EXPECT_FALSE(s.BlinkState);
    EXPECT_FALSE(blink.active);
    EXPECT_EQ(Buffer(), before);
}

// From AttackSlot 2 the next attack slot is 3, the second pair, at x 1 + 87 = 88.
TEST_F(HintTest, AttackTurnTargetsTheNextAttackSlot) {
    s.AttackTurn = true;
    s.AttackSlot = 2;
    view->ShowHintTarget(0, true);
    ASSERT_EQ(s.ChoiceCount, 1);
    EXPECT_TRUE(GhostAt(88, 141));
}

// With CfgCursor off, BlinkState still becomes true, as it says the ghosts are visible, but the
// timer never starts to hide them.
TEST_F(HintTest, WithoutBlinkingTheGhostsStay) {
    cfg.CfgCursor = false;
    s.AttackTurn = true;
    view->ShowHintTarget(0, true);
    EXPECT_TRUE(s.BlinkState);
    EXPECT_FALSE(blink.active);
    EXPECT_EQ(blink.starts, 0);
    EXPECT_TRUE(GhostAt(1, 141));
}

// Targets add up over calls, one for each open attack card, and all ghosts blink together. They
// are visible before the first tick, so odd ticks hide them and even ticks bring them back.
TEST_F(HintTest, GhostsBlinkStartingVisible) {
    s.AttackTurn = false;
    s.AttackSlot = 3;
    s.Table[1] = 1;
    s.Table[3] = 3;
    s.DefenceSlot = 1;
    view->ShowHintTarget(0, true);
    s.DefenceSlot = 3;
    view->ShowHintTarget(0, true);
    ASSERT_EQ(s.ChoiceCount, 2);
    EXPECT_EQ(blink.starts, 1);  // a running timer is not restarted
    for (int tick = 1; tick <= 4; ++tick) {
        refreshes = 0;
        view->Timer3Timer();
        const bool visible = tick % 2 == 0;
        EXPECT_EQ(s.BlinkState, visible) << tick;
        EXPECT_EQ(GhostAt(15, 154), visible) << tick;
        EXPECT_EQ(GhostAt(102, 154), visible) << tick;
        if (!visible) {
            EXPECT_EQ(Px(15, 240), Rgb(kGreen));
            EXPECT_EQ(Px(1, 141), Rgb(Coded(1, 0, 0)));  // the table cards stay
        }
        EXPECT_EQ(refreshes, 1);
    }
}

// Hiding leaves ChoiceCount at 1, so a zero count cannot be used to tell that the ghosts are gone;
// BlinkState tells that.
TEST_F(HintTest, HidingRemovesGhostsStopsTheTimerKeepsTheCount) {
    s.AttackTurn = true;
    view->ShowHintTarget(0, true);
    ASSERT_TRUE(blink.active);
    view->ShowHintTarget(0, false);
    EXPECT_FALSE(blink.active);
    EXPECT_FALSE(s.BlinkState);
    EXPECT_EQ(s.ChoiceCount, 1);
    EXPECT_TRUE(AreaIs(Buffer(), 0, 139, 520, 249, kGreen));
}

TEST_F(HintTest, StopBlinkingSwitchesTheTimerOff) {
    s.AttackTurn = true;
    view->ShowHintTarget(0, true);
    view->StopBlinking();
    EXPECT_FALSE(blink.active);
}

}  // namespace
}  // namespace durak::testing

// SPDX-License-Identifier: GPL-3.0-or-later
// Painting of the table's zones into the back buffer: hands, play area, stock, panel, flights.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "game/random.h"
#include "tests/view/view_fixture.h"

namespace durak::testing {
namespace {

// Checks the painted zones of the card table by reading pixels back from the buffer. Each test
// sets counts, cards and flags in the shared game state, calls layout and drawing steps of the
// view, and compares the result with fixed coordinates, coded faces or a second picture. The
// buffer starts filled with a marker colour, so a pixel that still has it shows that a zone was
// left alone. Where cards of a hand are checked, the layout step has to run first, because it sets
// the card positions that the later drawing and the checks rely on.
struct HandCase {
    int n;
    // Distance between the left edges of neighbouring cards. With cards 71 pixels wide, 74 leaves
    // a gap, while 69 and 15 make them overlap.
    int step;
    int right;  // HandRight: the frame's outline is centred on x right - 1
};

class HumanHandLayoutTest : public ViewTest, public ::testing::WithParamInterface<HandCase> {};

// The expected right edge is (n - 1) * step + 96: seven cards give 6 * 74 + 96 = 540 and eight
// give 7 * 69 + 96 = 579. The 96 is the left margin of 15, one card of 71 and 10 pixels of frame
// after it.
TEST_P(HumanHandLayoutTest, SpacingAndFrameEdges) {
    const HandCase& c = GetParam();
    SetHumanHand(c.n);
    view->LayoutHumanHand();

    EXPECT_EQ(s.HandStep, c.step);
    EXPECT_EQ(s.HandRight, c.right);
    const int mid = 350;
    // Outline: three aqua pixels around x 5 and x right - 1; blue inside, green outside.
    EXPECT_EQ(Px(3, mid), Rgb(kGreen));
    for (int x = 4; x <= 6; ++x) EXPECT_EQ(Px(x, mid), Rgb(kAqua)) << x;
    EXPECT_EQ(Px(7, mid), Rgb(kFrameBlue));
    for (int x = c.right - 2; x <= c.right; ++x) EXPECT_EQ(Px(x, mid), Rgb(kAqua)) << x;
    EXPECT_EQ(Px(c.right - 3, mid), Rgb(kFrameBlue));
    EXPECT_EQ(Px(c.right + 1, mid), Rgb(kGreen));
    EXPECT_EQ(Px(50, 294), Rgb(kAqua));
    EXPECT_EQ(Px(50, 300), Rgb(kFrameBlue));
    EXPECT_EQ(Px(50, 410), Rgb(kAqua));
    EXPECT_EQ(Px(50, 415), Rgb(kGreen));

    // Every card at 15 + i * step, y 312; each visible up to where the next one starts.
    for (int i = 0; i < c.n; ++i) {
        EXPECT_EQ(s.HumanCardX[i], 15 + i * c.step);
        // A later card covers everything from its own left edge on, so only min(step, card width)
        // columns can be compared. At step 69 that is 69 of 71 columns, at step 74 the whole card,
        // and the last card is always whole.
        const int visible = i + 1 < c.n ? std::min(c.step, kCardW) : kCardW;
        EXPECT_TRUE(AreaEquals(Buffer(), s.HumanCardX[i], 312, pictures->CardImages[i + 1], 0, 0, visible, kCardH))
            << "card " << i;
    }
    // The last card ends 10 pixels before the frame's right edge.
    EXPECT_EQ(Px(s.HumanCardX[c.n - 1] + kCardW, 350), Rgb(kFrameBlue));
}

// Seven cards are the largest hand that keeps the full step and eight the first that must overlap;
// 36 is the tightest spacing tested.
INSTANTIATE_TEST_SUITE_P(Sizes, HumanHandLayoutTest,
                         ::testing::Values(HandCase{1, 74, 96}, HandCase{7, 74, 540}, HandCase{8, 69, 579},
                                           HandCase{36, 15, 621}));

// Hands drawn as the table draws them look as if every card were drawn whole, left to right.
struct HandPaintCase {
    // The computer's test also derives its face-up index from this count, as n / 2.
    int n;
    int skip;  // kNone: every card
};

class HandPaintTest : public ViewTest, public ::testing::WithParamInterface<HandPaintCase> {
protected:
    // Builds the expected picture from a copy of what the view has just painted, with the cards
    // drawn whole on top from left to right. Pixels outside the cards are therefore equal by
    // construction; a difference can only come from a card area, for example a strip that the view
    // left out although no neighbour covers it.
    QImage DrawnWhole(const std::array<int, 36>& cardX, int y, const std::function<CardCode(int)>& card) {
        QImage whole = Buffer().copy();
        for (int i = 0; i < GetParam().n; ++i)
            if (i != GetParam().skip) DrawPicture(whole, cardX[i], y, pictures->CardImages[card(i)]);
        return whole;
    }
};

// The frame is painted again after the layout, which wipes the cards already there, so the cards
// in the buffer come from the drawing call alone.
TEST_P(HandPaintTest, HumanCardsAsIfDrawnWhole) {
    SetHumanHand(GetParam().n);
    view->LayoutHumanHand();
    view->DrawHumanHandFrame();
    view->DrawHumanCards(GetParam().skip);
    EXPECT_EQ(Buffer(), DrawnWhole(s.HumanCardX, s.HandTop, [&](int i) { return s.HumanHand[i]; }));
}

TEST_P(HandPaintTest, ComputerCardsAsIfDrawnWhole) {
    s.ComputerCount = GetParam().n;
    for (int i = 0; i < s.ComputerCount; ++i) s.ComputerHand[i] = static_cast<CardCode>(i + 1);
    // For one card with skip 0 this gives index 0 as well, so the case also covers a face-up card
    // that is itself left out.
    const int faceUp = GetParam().n / 2;
    view->LayoutComputerHand();
    view->DrawComputerCards(faceUp, GetParam().skip);
    EXPECT_EQ(Buffer(), DrawnWhole(s.ComputerCardX, kComputerCardsY,
                                   [&](int i) { return i == faceUp ? s.ComputerHand[i] : kNoCard; }));
}

// A hand laid out with a card still in the air equals the whole hand laid out, its frame drawn
// again and the cards drawn without that one.
TEST_P(HandPaintTest, LayoutWithACardInTheAirEqualsFrameAndCardsDrawnAgain) {
    // Without a left-out card there is nothing to compare, so those parameter sets end here.
    if (GetParam().skip == kNone) return;
    SetHumanHand(GetParam().n);
    view->BufferCanvas().penWidth = 1;  // the cloth takes the pen the previous drawing left
    // A deep copy, so both ways of drawing can start from the same pixels.
    const QImage before = Buffer().copy();
    view->LayoutHumanHand();
    view->DrawHumanHandFrame();
    view->DrawHumanCards(GetParam().skip);
    const QImage expected = Buffer().copy();
    Buffer() = before;
    // Restoring the pixels does not restore the canvas, whose pen was changed by the first pass.
    // Without the same width at both starts the two pictures could differ for a reason unrelated
    // to the skipped card.
    view->BufferCanvas().penWidth = 1;
    view->LayoutHumanHand(GetParam().skip);
    EXPECT_EQ(Buffer(), expected);
}

// The left-out card is tried at the left end, in the middle and at the right end, since a missing
// card uncovers a different part of its neighbours in each place. Both spaced and overlapping
// hands occur.
INSTANTIATE_TEST_SUITE_P(Hands, HandPaintTest,
                         ::testing::Values(HandPaintCase{1, kNone}, HandPaintCase{1, 0}, HandPaintCase{7, 6},
                                           HandPaintCase{8, kNone}, HandPaintCase{8, 0}, HandPaintCase{8, 7},
                                           HandPaintCase{12, 5}, HandPaintCase{36, kNone}, HandPaintCase{36, 35}));

// The first card fills x 15 to 85 and the second starts at 15 + 74 = 89, which leaves columns 86
// to 88 over the full card height, y 312 to 407.
TEST_F(ViewTest, SevenCardsLeaveAThreePixelGapOfFrameBlue) {
    SetHumanHand(7);
    view->LayoutHumanHand();
    EXPECT_TRUE(AreaIs(Buffer(), 86, 312, 88, 407, kFrameBlue));
    EXPECT_EQ(Px(89, 312), Rgb(Coded(2, 0, 0)));
}

// The hand is laid out with five cards first, so that there is something to erase and a right edge
// of 392 to keep.
TEST_F(ViewTest, EmptyHumanHandIsClearedToGreenWithoutFrame) {
    SetHumanHand(5);
    view->LayoutHumanHand();
    s.HumanCount = 0;
    view->LayoutHumanHand();
    EXPECT_TRUE(AreaIs(Buffer(), 0, 293, 633, 415, kGreen));
    EXPECT_EQ(Px(0, 280), Rgb(kMarker));  // the zone above is left alone
    EXPECT_EQ(s.HandRight, 4 * 74 + 96);  // layout of the last non-empty hand is kept
}

TEST_F(ViewTest, RaisedCardLiesFifteenPixelsHigherUnderItsRightNeighbour) {
    SetHumanHand(8);
    view->LayoutHumanHand();
    // Eight cards are spaced 69 apart, so the right neighbour overlaps the raised card's last two
    // columns.
    s.SelectedIndex = 3;
    view->DrawHumanCardsRaised();
    EXPECT_EQ(Px(s.HumanCardX[3], 297), Rgb(Coded(4, 0, 0)));
    EXPECT_EQ(Px(s.HumanCardX[3], 392), Rgb(Coded(4, 0, 95)));
    // The raised card ends at y 392, and the left neighbour reaches only to this card's second
    // column. Two pixels in and at y 400, neither covers the frame, so a remnant of the unraised
    // card would show here.
    EXPECT_EQ(Px(s.HumanCardX[3] + 2, 400), Rgb(kFrameBlue));
    EXPECT_EQ(Px(s.HumanCardX[4], 312), Rgb(Coded(5, 0, 0)));  // the next card covers it
    EXPECT_EQ(Px(s.HumanCardX[2], 312), Rgb(Coded(3, 0, 0)));
}

// The layout has already painted all three cards. Drawing the frame again clears them, and only
// then can the skipped place show the frame's blue.
TEST_F(ViewTest, DrawHumanCardsLeavesTheSkippedPlaceEmpty) {
    SetHumanHand(3);
    view->LayoutHumanHand();
    view->DrawHumanHandFrame();
    view->DrawHumanCards(1);
    EXPECT_EQ(Px(s.HumanCardX[1] + 10, 350), Rgb(kFrameBlue));
    EXPECT_EQ(Px(s.HumanCardX[2], 312), Rgb(Coded(3, 0, 0)));
}

TEST_F(ViewTest, ComputerHandFrameAndBacks) {
    s.ComputerCount = 8;
    for (int i = 0; i < 8; ++i) s.ComputerHand[i] = static_cast<CardCode>(20 + i);
    view->LayoutComputerHand();
    view->DrawComputerCards(2);
    // The same formula as for the human's frame, with eight cards at step 69: 579.
    const int right = 7 * 69 + 96;
    EXPECT_EQ(Px(5, 80), Rgb(kSilver));
    EXPECT_EQ(Px(right - 1, 80), Rgb(kSilver));
    EXPECT_EQ(Px(right + 1, 80), Rgb(kGreen));
    EXPECT_EQ(Px(100, 33), Rgb(kSilver));
    EXPECT_EQ(Px(100, 35), Rgb(kFrameBlue));
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(s.ComputerCardX[i], 15 + i * 69);
        const int code = i == 2 ? 22 : 0;  // the face-up index shows its face, the others the back
        EXPECT_EQ(Px(s.ComputerCardX[i], 36), Rgb(Coded(code, 0, 0))) << i;
    }
}

// The computer's zone remembers what it last showed and paints only what may differ. After any mix
// of drawing in and around it, laying it out must still give the picture a view without that
// memory paints over the same pixels.
TEST_F(ViewTest, ComputerZoneLaidOutAgainLooksAsIfPaintedAfresh) {
    Pictures reference;
    // Both views use the same faces, so a difference can only come from the way they paint.
    reference.CardImages = pictures->CardImages;
    // The fixed seed repeats the same mix in the same build, so the step number in a failure
    // message can be reached again.
    SeededRandom rng(17);
    auto pick = [&](int n) { return rng.Below(n); };
    // No index in about a third of the calls, otherwise one inside the hand. The test for an empty
    // hand keeps the random range from being zero.
    auto someIndex = [&] { return pick(3) == 0 || s.ComputerCount == 0 ? kNone : pick(s.ComputerCount); };
    for (int i = 0; i < 36; ++i) s.ComputerHand[i] = static_cast<CardCode>(i + 1);
    s.HumanCount = 6;
    for (int i = 0; i < 6; ++i) s.HumanHand[i] = static_cast<CardCode>(30 + i);
    int checks = 0, faceUp = kNone, skip = kNone;
    for (int step = 0; step < 600; ++step) {
        switch (pick(8)) {
        case 0:
        case 1: {
            // Mostly laid out again as before, sometimes with a card more or less or another look.
            if (pick(3) == 0) s.ComputerCount = pick(13);
            // Both indexes persist between steps while the count may shrink, so they can also
            // point past the end of the hand. Both views then get the same arguments.
            if (pick(3) == 0) faceUp = someIndex();
            if (pick(3) == 0) skip = someIndex();
            // Taken before the view paints, so that the second view starts from identical pixels,
            // including whatever the other steps left there.
            reference.BackBuffer = Buffer().copy();
            view->LayoutComputerHand(faceUp, skip);
            FakeTimer blink2, banner2;
            // Built anew for each check, so it cannot know of earlier painting. It has its own
            // timers and no refresh callback, which keeps it from disturbing the fixture's, but it
            // reads the same game state.
            QtTableView fresh(s, cfg, reference, blink2, banner2, nullptr);
            fresh.LayoutComputerHand(faceUp, skip);
            ASSERT_EQ(Buffer(), reference.BackBuffer) << "step " << step;
            ++checks;
            break;
        }
        case 2:
            // The ranges let a card hang over the left and top edges, lie across the computer's
            // zone or miss it altogether.
            view->DrawCard(pick(720) - 80, pick(300) - 100, static_cast<CardCode>(pick(37)));
            break;
        case 3:
            // A complete flight: background saved, shadow and card drawn, background put back. The
            // pixels end as they began, although the zone was painted over in between.
            s.FlightX = pick(700) - 80;
            s.FlightY = pick(260) - 100;
            view->SaveFlightBackground();
            view->DrawShadow();
            view->DrawCard(s.FlightX, s.FlightY, kNoCard);
            view->RestoreFlightBackground();
            break;
        case 4:
            // Draws cards without a layout before it, so the zone may show another face-up or
            // left-out card than the last layout did.
            view->DrawComputerCards(someIndex(), someIndex());
            break;
        case 5:
            // Clears everything in a quarter of the cases, otherwise fills an area from four
            // independent numbers, which need not come in ascending order.
            if (pick(4) == 0) view->ClearTable();
            else view->FillGreen(pick(640), pick(200), pick(640), pick(200));
            break;
        case 6:
            // Painting elsewhere on the table, below the computer's zone, which has to leave that
            // zone's picture valid.
            view->LayoutHumanHand();
            view->DrawStatusPanel();
            break;
        default:
            view->ClearTableZone();
            view->DrawStock();
            break;
        }
    }
    // Two of eight branches compare, so about 150 checks are expected in 600 steps. The bound
    // makes sure the loop really tested something.
    EXPECT_GT(checks, 100);
}

TEST_F(ViewTest, EmptyComputerHandIsClearedToGreenWithoutFrame) {
    s.ComputerCount = 0;
    view->LayoutComputerHand();
    EXPECT_TRUE(AreaIs(Buffer(), 0, 0, 633, 134, kGreen));
    EXPECT_EQ(Px(300, 138), Rgb(kMarker));
}

// A cover lies 14 pixels right of and 13 below its attack card, so the first pair ends at x 85 and
// the next attack card starts at 88. Slot 4 stays empty, and its place shows the card in slot 3.
TEST_F(ViewTest, TableCardsCoverInAscendingSlots) {
    s.AttackSlot = 4;
    s.Table[1] = 1;
    s.Table[2] = 2;
    s.Table[3] = 3;
    view->ClearTableZone();
    view->DrawTableCards();
    EXPECT_EQ(Px(1, 141), Rgb(Coded(1, 0, 0)));
    EXPECT_EQ(Px(15, 154), Rgb(Coded(2, 0, 0)));    // the cover lies over its attack card
    EXPECT_EQ(Px(85, 249), Rgb(Coded(2, 70, 95)));
    EXPECT_EQ(Px(88, 141), Rgb(Coded(3, 0, 0)));
    EXPECT_EQ(Px(86, 200), Rgb(kGreen));             // pairs do not overlap
    EXPECT_EQ(Px(110, 200), Rgb(Coded(3, 22, 59)));  // no cover in slot 4
    EXPECT_EQ(Px(520, 139), Rgb(kGreen));
    // The play area ends at x 520; the stock's side begins right after it and must not be touched.
    EXPECT_EQ(Px(521, 139), Rgb(kMarker));
    EXPECT_EQ(Px(100, 250), Rgb(kMarker));
}

struct StockCase {
    int count;
    // For more than one card this is count / 5 + 1 in whole numbers: 4 gives 1, 5 gives 2, 24
    // gives 5. A single card is the trump itself and has no back.
    int backs;
};

class StockTest : public ViewTest, public ::testing::WithParamInterface<StockCase> {};

TEST_P(StockTest, PileOfBacksOnTheTurnedTrump) {
    s.StockCount = GetParam().count;
    s.TrumpShown = true;
    // The stock paints this prepared picture, so it has to be built before the drawing call.
    view->BuildTrumpImage(s.TrumpCard());
    view->DrawStock();
    // Each back lies one pixel right of and below the previous: the diagonal shows their corners.
    int backs = 0;
    while (backs < 12 && Px(525 + backs, 144 + backs) == Rgb(Coded(0, 0, 0))) ++backs;
    // A later back starts one pixel further along the diagonal, so it never covers the corner of
    // an earlier one. Counting corners therefore counts backs.
    EXPECT_EQ(backs, GetParam().backs);
    // The right end of the trump picture shows beside the pile.
    EXPECT_EQ(Px(630, 200), Rgb(pictures->TrumpImage.pixel(95, 39)));
    // Sunken frame and dot grid.
    EXPECT_EQ(Px(522, 139), Rgb(kBlack));
    EXPECT_EQ(Px(632, 252), Rgb(kWhite));
    EXPECT_EQ(Px(632, 139), Rgb(kWhite));
    EXPECT_EQ(Px(524, 253 - 2), Rgb(kBlack));
    EXPECT_EQ(Px(525, 251), Rgb(kGreen));
    EXPECT_EQ(Px(633, 200), Rgb(kMarker));
    // The pile looks as if every back were drawn whole, one over the other.
    QImage whole = Buffer().copy();
    if (s.StockCount > 1)
        for (int i = -1; i < s.StockCount / 5; ++i)
            DrawPicture(whole, s.StockLeft + 4 + i, s.StockTop + 3 + i, pictures->CardImages[0]);
    EXPECT_EQ(Buffer(), whole);
}

// The counts sit on both sides of the steps, such as 4 and 5, and include 35 and 36, which give
// the same pile.
INSTANTIATE_TEST_SUITE_P(Counts, StockTest,
                         ::testing::Values(StockCase{1, 0}, StockCase{2, 1}, StockCase{4, 1}, StockCase{5, 2},
                                           StockCase{9, 2}, StockCase{24, 5}, StockCase{35, 8},
                                           StockCase{36, 8}));

TEST_F(ViewTest, OneCardStockShowsTheTrumpAloneOnTheDots) {
    s.StockCount = 1;
    s.TrumpShown = true;
    view->BuildTrumpImage(s.TrumpCard());
    view->DrawStock();
    // The trump is drawn over the dots here, so the whole picture must be intact.
    EXPECT_TRUE(ShowsPicture(Buffer(), 535, 161, pictures->TrumpImage));
    EXPECT_EQ(Px(524, 151), Rgb(kBlack));
    EXPECT_EQ(Px(525, 151), Rgb(kGreen));
}

TEST_F(ViewTest, EmptyStockDotsOverTheTrump) {
    s.StockCount = 0;
    s.TrumpShown = true;
    view->BuildTrumpImage(s.TrumpCard());
    view->DrawStock();
    // The dots fall on even x and odd y. At (536, 161) one covers the trump's pixel (1, 0), while
    // the neighbours at x 537 still show the picture.
    EXPECT_EQ(Px(536, 161), Rgb(kBlack));
    EXPECT_EQ(Px(537, 162), Rgb(pictures->TrumpImage.pixel(2, 1)));
    EXPECT_EQ(Px(537, 161), Rgb(pictures->TrumpImage.pixel(2, 0)));
}

TEST_F(ViewTest, EmptyStockWithoutTrumpIsJustTheDottedArea) {
    s.StockCount = 0;
    s.TrumpShown = false;
    view->DrawStock();
    EXPECT_EQ(Px(580, 201), Rgb(kBlack));
    EXPECT_EQ(Px(581, 201), Rgb(kGreen));
    EXPECT_EQ(Px(580, 200), Rgb(kGreen));
}

TEST_F(ViewTest, StatusPanelIsUntouchedWhenStatisticsAreOff) {
    // The view was built before this change, so it has to read the setting when it draws.
    cfg.CfgShowStatistic = false;
    const QImage before = Buffer();
    view->DrawStatusPanel();
    EXPECT_EQ(Buffer(), before);
}

struct RoleCase {
    // 0 shows no role icons, 1 makes the human the attacker and 2 the computer. The two icon names
    // are either both set or both null, and the test checks only the first.
    int attacker;
    const char* human;     // icon at x 262, or nullptr
    const char* computer;  // icon at x 462, or nullptr
};

class StatusPanelTest : public ViewTest, public ::testing::WithParamInterface<RoleCase> {};

// The panel spans x 196 to 495 and y 252 to 291. Its separators stop short of the border, at y 254
// and 289, which the green pixels just above and below them confirm.
TEST_P(StatusPanelTest, IconsCountsAndRoles) {
    s.Attacker = GetParam().attacker;
    s.HumanCount = 6;
    s.StockCount = 24;
    s.ComputerCount = 6;
    view->DrawStatusPanel();
    // Sunken box with two white separators.
    EXPECT_EQ(Px(196, 252), Rgb(kBlack));
    EXPECT_EQ(Px(495, 252), Rgb(kWhite));
    EXPECT_EQ(Px(196, 291), Rgb(kWhite));
    EXPECT_EQ(Px(300, 252), Rgb(kBlack));
    EXPECT_EQ(Px(300, 291), Rgb(kWhite));
    EXPECT_EQ(Px(296, 253), Rgb(kGreen));
    EXPECT_EQ(Px(296, 254), Rgb(kWhite));
    EXPECT_EQ(Px(296, 289), Rgb(kWhite));
    EXPECT_EQ(Px(296, 290), Rgb(kGreen));
    EXPECT_EQ(Px(396, 270), Rgb(kWhite));
    EXPECT_EQ(Px(197, 260), Rgb(kGreen));
    EXPECT_EQ(Px(195, 260), Rgb(kMarker));
    EXPECT_TRUE(ShowsPicture(Buffer(), 200, 256, LoadScratchPicture("YOURCARDS")));
    EXPECT_TRUE(ShowsPicture(Buffer(), 300, 256, LoadScratchPicture("KOLODA")));
    EXPECT_TRUE(ShowsPicture(Buffer(), 400, 256, LoadScratchPicture("COMPCARDS")));
    if (GetParam().human) {
        EXPECT_TRUE(ShowsPicture(Buffer(), 262, 256, LoadScratchPicture(GetParam().human)));
        EXPECT_TRUE(ShowsPicture(Buffer(), 462, 256, LoadScratchPicture(GetParam().computer)));
    } else {
        EXPECT_TRUE(AreaIs(Buffer(), 262, 256, 293, 287, kGreen));
        EXPECT_TRUE(AreaIs(Buffer(), 462, 256, 493, 287, kGreen));
    }
    // Counts in their colours on the green.
    auto has = [&](int x1, int x2, QRgb c) {
        // One pixel of the exact colour is enough, so the check does not depend on the shapes of
        // the digits.
        for (int y = 260; y < 288; ++y)
            for (int x = x1; x <= x2; ++x)
                if (Px(x, y) == Rgb(c)) return true;
        return false;
    };
    EXPECT_TRUE(has(236, 261, kAqua));
    EXPECT_TRUE(has(350, 395, kWhite));
    EXPECT_TRUE(has(436, 461, kSilver));
}

INSTANTIATE_TEST_SUITE_P(Roles, StatusPanelTest,
                         ::testing::Values(RoleCase{0, nullptr, nullptr}, RoleCase{1, "HGO", "DEFENCE"},
                                           RoleCase{2, "DEFENCE", "CGO"}));

// Both counts go from two digits to one. The same panel painted on a fresh marker background then
// serves as the reference, so any leftover of the wider number shows up as a difference.
TEST_F(ViewTest, ShorterCountLeavesNoTraceOfTheLongerOne) {
    s.HumanCount = 12;
    s.StockCount = 10;
    view->DrawStatusPanel();
    s.HumanCount = 3;
    s.StockCount = 9;
    view->DrawStatusPanel();
    const QImage after = Buffer();
    Buffer().fill(kMarker);
    view->DrawStatusPanel();
    EXPECT_EQ(Buffer(), after);
}

TEST_F(ViewTest, TableMessageIsWhiteThenYellowOnATransparentBackground) {
    view->DrawTableMessage("Вы ходите первым.");
    // The extremes start outside the picture, so the first changed pixel sets both of them.
    int white = 0, yellow = 0, left = 640, right = -1;
    for (int y = 185; y < 230; ++y)
        for (int x = 0; x < 640; ++x) {
            const QRgb c = Px(x, y);
            if (c == Rgb(kWhite)) ++white;
            if (c == Rgb(kYellow)) ++yellow;
            if (c != Rgb(kMarker)) left = std::min(left, x), right = std::max(right, x);
        }
    EXPECT_GT(white, 0);
    EXPECT_GT(yellow, 0);
    EXPECT_EQ(Px(0, 190), Rgb(kMarker));  // no background box
    // Centred on the part of the table left of the stock (x 0..521).
    EXPECT_NEAR((left + right) / 2, 261, 6);
    // Canvas settings outlast the call, so the transparent text background must not carry over
    // into later drawing.
    EXPECT_TRUE(view->BufferCanvas().brushSolid);
}

TEST_F(ViewTest, FlightBackgroundShadowAndCardRoundTrip) {
    SetHumanHand(6);
    view->LayoutHumanHand();
    const QImage before = Buffer();
    s.FlightX = 100;
    s.FlightY = 250;
    view->SaveFlightBackground();
    // The background has to be saved first, or the shadow and card would be put back along with
    // it. The shadow lies 10 pixels right and down, with dots at even offsets only: 100 + 10 + 70
    // = 180 and 250 + 10 + 94 = 354.
    view->DrawShadow();
    view->DrawCard(s.FlightX, s.FlightY, 0);
    EXPECT_EQ(Px(100, 250), Rgb(Coded(0, 0, 0)));
    EXPECT_EQ(Px(180, 354), Rgb(kBlack));  // last shadow dot (i 70, j 94)
    EXPECT_EQ(Px(179, 354), Rgb(before.pixel(179, 354)));
    EXPECT_EQ(Px(180, 353), Rgb(before.pixel(180, 353)));
    EXPECT_EQ(Px(172, 346), Rgb(kBlack));
    view->RestoreFlightBackground();
    EXPECT_EQ(Buffer(), before);
}

// At (600, 400) only 40 columns and 60 rows of the card fit, so the buffer's last pixel (639, 459)
// shows the card's pixel (39, 59). The corner at (0, 0) shows that nothing wraps round.
TEST_F(ViewTest, FlightNearTheEdgeIsClipped) {
    s.FlightX = 600;
    s.FlightY = 400;
    view->SaveFlightBackground();
    view->DrawShadow();
    view->DrawCard(s.FlightX, s.FlightY, 7);
    EXPECT_EQ(Px(639, 459), Rgb(Coded(7, 39, 59)));
    view->RestoreFlightBackground();
    EXPECT_EQ(Px(639, 459), Rgb(kMarker));
    EXPECT_EQ(Px(0, 0), Rgb(kMarker));
}

TEST_F(ViewTest, MarkIsDrawnFromTheCardsSilhouette) {
    QImage face(71, 96, QImage::Format_RGB32);
    // White pixels of the face become silver in the mark and the single red one becomes black. The
    // face must be replaced before the mark is built from it.
    face.fill(kWhite);
    face.setPixel(3, 4, qRgb(200, 0, 0));
    pictures->CardImages[9] = face;
    view->BuildMarkImage(9);
    view->DrawMark(50, 60);
    EXPECT_EQ(Px(50, 60), Rgb(kSilver));
    EXPECT_EQ(Px(53, 64), Rgb(kBlack));
    EXPECT_EQ(Px(121, 60), Rgb(kMarker));
}

TEST_F(ViewTest, FullRepaintInReferenceOrder) {
    cfg.CfgShowStatistic = false;
    SetHumanHand(4);
    s.HumanHand[0] = MakeCard(1, 14);  // a trump, sorted to the right
    view->LayoutHumanHand();
    s.ComputerCount = 3;
    s.StockCount = 10;
    s.AttackSlot = 1;
    s.Table[1] = 5;
    s.ButtonShown = true;
    s.ButtonMode = kButtonBito;
    int titles = 0;
    // The layout above may already have asked for refreshes, so counting restarts before the full
    // repaint.
    refreshes = 0;
    Buffer().fill(kMarker);
    view->FullRepaint([&] { ++titles; });
    EXPECT_EQ(titles, 1);
    EXPECT_GE(refreshes, 1);
    EXPECT_TRUE(AreaIs(Buffer(), 110, 252, 495, 291, kGreen));  // panel off: plain green
    // The trump was put at index 0 and is now last, so the repaint sorts the hand before it draws
    // it.
    EXPECT_EQ(s.HumanHand[3], MakeCard(1, 14));
    EXPECT_EQ(Px(s.HumanCardX[3], 312), Rgb(Coded(MakeCard(1, 14), 0, 0)));
    EXPECT_EQ(Px(15, 36), Rgb(Coded(0, 0, 0)));
    EXPECT_EQ(Px(1, 141), Rgb(Coded(5, 0, 0)));
    EXPECT_TRUE(ShowsPicture(Buffer(), 5, 260, LoadScratchPicture("BITONORMAL")));
}

}  // namespace
}  // namespace durak::testing

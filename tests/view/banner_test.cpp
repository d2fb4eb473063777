// SPDX-License-Identifier: GPL-3.0-or-later
// The scrolling banner: its pass of ticks, the strip and the repaint of the hand at the end.
#include <gtest/gtest.h>

#include "tests/view/view_fixture.h"

namespace durak::testing {
namespace {

class BannerTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        banner.interval = kBannerFirstDelayMs;
        banner.active = true;
        SetHumanHand(6);
        view->LayoutHumanHand();
    }
    int WhitePixelsInStrip(int x1 = 0, int x2 = 633) {
        int n = 0;
        for (int y = 391; y <= 405; ++y)
            for (int x = x1; x <= x2; ++x) n += Px(x, y) == Rgb(kWhite);
        return n;
    }
    bool StripIsBlackAndWhite() {
        for (int y = 391; y <= 405; ++y)
            for (int x = 0; x <= 633; ++x)
                if (Px(x, y) != Rgb(kWhite) && Px(x, y) != Rgb(kBlack)) return false;
        return true;
    }
};

TEST_F(BannerTest, TextNamesTheVersionTheAddressAndTheFilesToAttach) {
    const QString text = BannerText();
    EXPECT_TRUE(text.startsWith("Тамрель 2000! Version 2.00.11 BETA"));
    EXPECT_TRUE(text.contains(QLatin1String(kContactAddress)));
    EXPECT_TRUE(text.contains("durak.INI"));
    EXPECT_TRUE(text.contains("durak.LOG"));
}

TEST_F(BannerTest, APassCarriesTheWholeTextOffAndEndsWithTheHandRepainted) {
    s.SelectedIndex = 2;
    // At least the classic 422 ticks (BannerX 630 down to -1054); more when the text is wider.
    const int expectedTicks = (kBannerStartX - BannerEndX()) / kBannerStep + 1;
    EXPECT_GE(expectedTicks, 422);
    int ticks = 0;
    int lastTickWithText = 0;
    int tailColumn = -1;  // the rightmost column of text at the last tick that showed any
    do {
        view->Timer2Timer();
        ++ticks;
        if (ticks == 1) {
            EXPECT_EQ(s.BannerX, 630);
            EXPECT_TRUE(s.BannerRunning);
            EXPECT_EQ(banner.interval, kBannerTickMs);
            EXPECT_EQ(WhitePixelsInStrip(), 0);  // the text starts at x 645
        }
        if (s.BannerRunning && WhitePixelsInStrip() > 0) {
            lastTickWithText = ticks;
            for (int x = 0; x <= 633; ++x)
                if (WhitePixelsInStrip(x, x) > 0) tailColumn = x;
        }
        if (ticks == expectedTicks - 1) {
            // The last tick of the pass: the strip without text, the pass goes on.
            EXPECT_TRUE(s.BannerRunning);
            EXPECT_TRUE(AreaIs(Buffer(), 0, 391, 633, 405, kBlack));
        }
    } while (s.BannerRunning && ticks < 1000);
    EXPECT_EQ(ticks, expectedTicks);
    // The text's end travelled to the left edge and left the strip empty before it went.
    EXPECT_LT(lastTickWithText, ticks - 1);
    EXPECT_GE(tailColumn, 0);
    EXPECT_LT(tailColumn, kBannerStep);
    EXPECT_EQ(s.BannerX, 634);
    EXPECT_EQ(banner.interval, kBannerPauseMs);
    EXPECT_TRUE(banner.active);  // never switched off
    // The strip is green again beside the hand, and the hand is whole with card 2 still raised.
    EXPECT_TRUE(AreaIs(Buffer(), 544, 391, 633, 405, kGreen));
    EXPECT_EQ(Px(15, 400), Rgb(Coded(1, 0, 88)));
    EXPECT_EQ(Px(s.HumanCardX[2], 392), Rgb(Coded(3, 0, 95)));
    EXPECT_EQ(Px(s.HumanCardX[2] + 2, 400), Rgb(kFrameBlue));
    EXPECT_EQ(Px(300, 410), Rgb(kAqua));
}

TEST_F(BannerTest, EndOfAPassWithAnEmptyHandDrawsTheFrameAlone) {
    s.HumanCount = 0;
    s.BannerX = BannerEndX();  // the last tick of a pass comes next
    s.BannerRunning = true;
    view->Timer2Timer();
    EXPECT_FALSE(s.BannerRunning);
    EXPECT_TRUE(AreaIs(Buffer(), 20, 391, 450, 405, kFrameBlue));
    EXPECT_EQ(Px(466, 395), Rgb(kAqua));
    EXPECT_EQ(Px(467, 395), Rgb(kGreen));
}

TEST_F(BannerTest, StripIsRedrawnAtEveryRefreshWithoutMoving) {
    s.BannerRunning = true;
    s.BannerX = 300;
    view->FRefresh();
    EXPECT_TRUE(StripIsBlackAndWhite());
    EXPECT_EQ(WhitePixelsInStrip(0, 314), 0);  // the text begins at BannerX + 15
    EXPECT_GT(WhitePixelsInStrip(315, 633), 0);
    EXPECT_EQ(Px(87, 390), Rgb(kFrameBlue));
    EXPECT_EQ(Px(87, 406), Rgb(kFrameBlue));
    EXPECT_EQ(s.BannerX, 300);
    // A card drawn into the strip is covered again at the next refresh.
    view->DrawCard(100, 350, 5);
    view->FRefresh();
    EXPECT_TRUE(StripIsBlackAndWhite());
    EXPECT_EQ(Px(100, 350), Rgb(Coded(5, 0, 0)));
    EXPECT_EQ(view->BufferCanvas().fontHeight, 28);
}

TEST_F(BannerTest, NoStripWhileIdle) {
    view->FRefresh();
    EXPECT_EQ(Px(87, 395), Rgb(kFrameBlue));
    EXPECT_EQ(refreshes, 1);
}

}  // namespace
}  // namespace durak::testing

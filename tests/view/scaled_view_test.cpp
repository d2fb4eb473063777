// SPDX-License-Identifier: GPL-3.0-or-later
// The table painted at scales other than 1: the zones land where the table's own geometry says,
// times the scale; pictures are drawn at the size asked, not enlarged; texts sit in their scaled
// places; a flight leaves nothing behind; and going back to scale 1 paints today's pixels.
#include <gtest/gtest.h>

#include <cmath>

#include "game/state_text.h"
#include "view/artwork.h"
#include "view/picture_batch.h"
#include "tests/view/view_fixture.h"

namespace durak::testing {
namespace {

// The computer has led the nine of hearts; the human may take (the button shows БЕРУ).
constexpr const char* kPosition =
    "trump=6C stock=10 human=6S,TH,9D,9C,QC computer=7D,8D,JS,KS,AS,7H table=9H/- attacker=computer "
    "variant=transfer button=take";

// The real pictures, a view painting kPosition, and the colour of table pixel (x, y) at any scale.
class ScaledViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureGuiApplication();
        s = PositionFromText(kPosition);
        s.TrumpShown = true;
        MarkButtonShown(s);
        view = std::make_unique<QtTableView>(s, cfg, pictures, blink, banner, [](const QImage&) {});
        view->BuildTrumpImage(s.TrumpCard());
    }

    void PaintAt(double scale) {
        view->SetScale(scale, false);
        view->FullRepaint();
    }
    // The device pixel in the middle of table pixel (x, y).
    QRgb At(int x, int y) {
        const double k = view->Scale();
        const int dx = int(std::lround(x * k)), dy = int(std::lround(y * k));
        const int ex = int(std::lround((x + 1) * k)), ey = int(std::lround((y + 1) * k));
        return view->BackBuffer().pixel((dx + ex - 1) / 2, (dy + ey - 1) / 2) & 0xFFFFFFu;
    }
    // How many pixels of colour c lie in the device box of table pixels x1..x2 - 1, y1..y2 - 1.
    int CountIn(int x1, int y1, int x2, int y2, QRgb c) {
        const double k = view->Scale();
        int n = 0;
        for (int y = int(std::lround(y1 * k)); y < int(std::lround(y2 * k)); ++y)
            for (int x = int(std::lround(x1 * k)); x < int(std::lround(x2 * k)); ++x)
                n += (view->BackBuffer().pixel(x, y) & 0xFFFFFFu) == (c & 0xFFFFFFu);
        return n;
    }

    GameState s;
    Settings cfg;
    Pictures pictures;
    FakeTimer blink, banner;
    std::unique_ptr<QtTableView> view;
};

CardCode C(const char* text) { return *ParseCard(text); }

struct Sample {
    const char* what;
    int x, y;
    QRgb colour;
};

class ScaledZones : public ScaledViewTest, public ::testing::WithParamInterface<double> {};

TEST_P(ScaledZones, EdgesLandWhereTheTableGeometrySaysTimesTheScale) {
    const int handRow = s.HandFrameTop + 50, panelRow = 270, button = s.ButtonY;
    const Point slot = SlotPosition(1);
    const QRgb plate = qRgb(0, 88, 0), cardEdge = qRgb(40, 40, 40);
    const std::vector<Sample> samples = {
        {"cloth left of the human frame", 3, handRow, kGreen},
        {"human frame's pen, outer pixel", 4, handRow, kAqua},
        {"human frame's pen, inner pixel", 6, handRow, kAqua},
        {"inside the human frame", 7, handRow, kFrameBlue},
        {"cloth above the human frame", 300, s.HandFrameTop - 2, kGreen},
        {"human frame's top pen", 300, s.HandFrameTop, kAqua},
        {"computer frame's pen", 4, 85, kSilver},
        {"cloth left of the computer frame", 3, 85, kGreen},
        {"panel's left bevel", 196, panelRow, kBlack},
        {"panel's top bevel", 250, 252, kBlack},
        {"panel's right bevel", 495, panelRow, kWhite},
        {"panel's bottom bevel", 250, 291, kWhite},
        {"panel's separator", 296, panelRow, kWhite},
        {"cloth left of the panel", 194, panelRow, kGreen},
        {"stock's left bevel", s.StockLeft, 245, kBlack},
        {"stock's right bevel", kStockRight, 245, kWhite},
        {"stock's top bevel", 600, s.StockTop - 3, kBlack},
        {"stock's bottom bevel", 600, kStockBottom, kWhite},
        {"cloth left of the stock", s.StockLeft - 2, 245, kGreen},
        {"cloth left of the button", 4, button + 13, kGreen},
        {"button's plate", 10, button + 13, plate},
        {"card's left edge in slot 1", slot.x, slot.y + 48, cardEdge},
        {"card's white inside slot 1", slot.x + 3, slot.y + 48, kWhite},
        {"cloth right of slot 1's card", slot.x + kCardW + 1, slot.y + 48, kGreen},
    };
    PaintAt(1);
    for (const Sample& p : samples) ASSERT_EQ(At(p.x, p.y), p.colour & 0xFFFFFFu) << "scale 1: " << p.what;
    PaintAt(GetParam());
    for (const Sample& p : samples) EXPECT_EQ(At(p.x, p.y), p.colour & 0xFFFFFFu) << p.what;
}

TEST_P(ScaledZones, TextsSitInTheirScaledPlaces) {
    PaintAt(GetParam());
    // The human's count (aqua) and the stock's (white) in the panel; the computer's (silver).
    EXPECT_GT(CountIn(236, s.ButtonY, 262, s.ButtonY + 28, kAqua), 40);
    EXPECT_EQ(CountIn(200, s.ButtonY, 232, s.ButtonY + 28, kAqua), 0);
    EXPECT_GT(CountIn(350, s.ButtonY, 390, s.ButtonY + 28, kWhite), 40);
    EXPECT_GT(CountIn(436, s.ButtonY, 460, s.ButtonY + 28, kSilver), 40);
}

TEST_P(ScaledZones, AFlightLeavesTheTableAsItWas) {
    PaintAt(GetParam());
    const QImage before = view->BackBuffer().copy();
    s.FlightX = 300, s.FlightY = 30;
    view->SaveFlightBackground();
    for (int step = 0; step < 12; ++step) {
        view->RestoreFlightBackground();
        s.FlightX += 29, s.FlightY += 17;  // towards the right edge and past it
        view->SaveFlightBackground();
        view->DrawShadow();
        view->DrawCard(s.FlightX, s.FlightY, C("QC"));
    }
    view->RestoreFlightBackground();
    EXPECT_TRUE(view->BackBuffer() == before);
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledZones, ::testing::Values(1.5, 2.0));

// A picture enlarged pixel by pixel is made of uniform 2 x 2 blocks; one drawn for scale 2 is not.
int MixedBlocks(const QImage& image, int x0, int y0, int w, int h) {
    int mixed = 0;
    for (int y = y0; y + 1 < y0 + h; y += 2)
        for (int x = x0; x + 1 < x0 + w; x += 2) {
            const QRgb c = image.pixel(x, y);
            mixed += image.pixel(x + 1, y) != c || image.pixel(x, y + 1) != c || image.pixel(x + 1, y + 1) != c;
        }
    return mixed;
}

TEST_F(ScaledViewTest, CardsAreDrawnAtTheSizeAskedNotEnlarged) {
    PaintAt(2);
    const Point slot = SlotPosition(1);
    const QImage& face = pictures.Card(C("9H"));
    ASSERT_EQ(face.size(), QSize(142, 192));
    EXPECT_TRUE(ShowsPicture(view->BackBuffer(), 2 * slot.x, 2 * slot.y, face));
    const QImage doubled = pictures.CardImages[C("9H")].scaled(142, 192);
    EXPECT_EQ(MixedBlocks(doubled, 0, 0, 142, 192), 0);
    EXPECT_GT(MixedBlocks(view->BackBuffer(), 2 * slot.x, 2 * slot.y, 142, 192), 200);
    // The turned trump is the face at that size, a quarter turn round.
    EXPECT_EQ(pictures.TrumpImage.size(), QSize(192, 142));
}

TEST_F(ScaledViewTest, BackToScaleOnePaintsTodaysPixels) {
    PaintAt(1);
    const QImage today = view->BackBuffer().copy();
    PaintAt(1.5);
    PaintAt(1);
    EXPECT_EQ(view->BackBuffer().size(), QSize(640, 460));
    EXPECT_TRUE(view->BackBuffer() == today);
}

// A new scale paints the whole table at once, its pictures drawn on other threads and taken as
// they are needed: the same pixels as a full repaint at that scale afterwards.
TEST_F(ScaledViewTest, ANewScalePaintsWhatAFullRepaintPaints) {
    for (double scale : {1.5, 3.25}) {
        SCOPED_TRACE(scale);
        view->SetScale(scale, false);
        const QImage painted = view->BackBuffer().copy();
        view->FullRepaint();
        EXPECT_TRUE(painted == view->BackBuffer());
    }
}

TEST(PictureBatch, GivesEachPictureAsDrawnAloneTakenInAnyOrderOrWhenStopped) {
    EnsureGuiApplication();
    const std::vector<QString> names{"FACEOFF", "PIKI12", "CHERVI6", "HGO", "TAKENORMAL"};
    for (std::size_t urgent : {std::size_t(0), std::size_t(2), names.size()}) {
        SCOPED_TRACE(urgent);
        PictureBatch batch(names, 2.5, urgent);
        EXPECT_FALSE(batch.Take("BUBI7").has_value());  // not one of the batch's
        for (auto it = names.rbegin(); it != names.rend(); ++it) {  // the last first: drawn here or waited for
            const std::optional<QImage> picture = batch.Take(*it);
            ASSERT_TRUE(picture.has_value());
            EXPECT_TRUE(*picture == artwork::TablePicture(*it, 2.5)) << it->toStdString();
        }
        EXPECT_EQ(batch.Stop().size(), names.size());
    }
    // Stopped at once: what was drawn is whole, the rest is drawn when taken.
    PictureBatch stopped(names, 2.5, 1);
    for (const auto& [name, picture] : stopped.Stop())
        EXPECT_TRUE(picture == artwork::TablePicture(name, 2.5)) << name.toStdString();
    EXPECT_TRUE(*stopped.Take("HGO") == artwork::TablePicture("HGO", 2.5));
}

// Once a new size is shown, the idle steps bring every picture of that size in, each as drawn alone.
TEST(Pictures, AfterANewSizeTheIdleStepsPrepareEveryPicture) {
    EnsureGuiApplication();
    Pictures pictures;
    pictures.SetScale(1.75, {QStringLiteral("FACEOFF"), QStringLiteral("PIKI6")});
    int steps = 0;
    while (pictures.PrepareNext()) ASSERT_LT(++steps, 100);
    EXPECT_GT(steps, 30);
    EXPECT_FALSE(pictures.PrepareNext());
    for (int code = 0; code <= 36; ++code) {
        const QString name = code == 0 ? QStringLiteral("FACEOFF") : CardResourceName(code);
        EXPECT_TRUE(pictures.Card(code) == artwork::TablePicture(name, 1.75)) << code;
    }
    EXPECT_TRUE(pictures.ScratchPicture("GIVESELECTED") == artwork::TablePicture("GIVESELECTED", 1.75));
}

// Pictures asked for ahead of a whole table (a resumed game) while the idle steps are under way: they
// come as drawn alone, and the idle steps still bring in every other picture of the size.
TEST(Pictures, PicturesAskedForAheadComeAsDrawnAndTheIdleStepsStillBringTheRest) {
    EnsureGuiApplication();
    Pictures pictures;
    pictures.SetScale(2.25, {QStringLiteral("FACEOFF")});
    ASSERT_TRUE(pictures.PrepareNext());
    ASSERT_TRUE(pictures.PrepareNext());
    pictures.DrawSoon({QStringLiteral("KRESTI14"), QStringLiteral("BITONORMAL"), QStringLiteral("FACEOFF")});
    EXPECT_TRUE(pictures.Card(36) == artwork::TablePicture("KRESTI14", 2.25));
    EXPECT_TRUE(pictures.ScratchPicture("BITONORMAL") == artwork::TablePicture("BITONORMAL", 2.25));
    int steps = 0;
    while (pictures.PrepareNext()) ASSERT_LT(++steps, 100);
    for (int code = 0; code <= 36; ++code) {
        const QString name = code == 0 ? QStringLiteral("FACEOFF") : CardResourceName(code);
        EXPECT_TRUE(pictures.Card(code) == artwork::TablePicture(name, 2.25)) << code;
    }
    EXPECT_TRUE(pictures.ScratchPicture("HGO") == artwork::TablePicture("HGO", 2.25));
}

}  // namespace
}  // namespace durak::testing

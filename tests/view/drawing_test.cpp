// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing primitives and the pictures: copy with clipping, bevel, pen-width rule, turned trump, mark.
#include <gtest/gtest.h>

#include "tests/view/view_fixture.h"

namespace durak::testing {
namespace {

// Numbered pictures always have red 200, so a pixel of this colour cannot have come from one:
// reading it back means nothing was drawn there.
constexpr QRgb kBackground = qRgb(1, 2, 3);

// The default size matters to the clipping tests, whose edge coordinates (638, 639, 458, 459) are
// written for 640 x 460.
QImage Blank(int w = 640, int h = 460) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(kBackground);
    return image;
}

// Picture whose pixel (x, y) is RGB(200, x, y).
QImage Numbered(int w, int h) {
    // Position is coded in green and blue, so a wrong pixel also tells which source pixel arrived.
    // Sides must stay within 256, the range of one colour channel.
    QImage picture(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) picture.setPixel(x, y, qRgb(200, x, y));
    return picture;
}

TEST(DrawPictureTest, CopiesOpaquePixelForPixel) {
    QImage buffer = Blank();
    DrawPicture(buffer, 10, 20, Numbered(4, 3));
    EXPECT_EQ(buffer.pixel(10, 20), qRgb(200, 0, 0));
    // The last source pixel (3, 2) lands at 10 + 3, 20 + 2. The two checks after it look one step
    // past the right and the bottom edge.
    EXPECT_EQ(buffer.pixel(13, 22), qRgb(200, 3, 2));
    EXPECT_EQ(buffer.pixel(14, 22), kBackground);
    EXPECT_EQ(buffer.pixel(13, 23), kBackground);
}

TEST(DrawPictureTest, ClipsAtNegativeCoordinates) {
    QImage buffer = Blank();
    DrawPicture(buffer, -2, -1, Numbered(4, 3));
    // With the origin at (-2, -1), buffer pixel (0, 0) shows source (0 + 2, 0 + 1). Only 2 x 2
    // pixels stay visible, and column 2 would need source column 4, which a picture 4 wide lacks.
    EXPECT_EQ(buffer.pixel(0, 0), qRgb(200, 2, 1));
    EXPECT_EQ(buffer.pixel(1, 1), qRgb(200, 3, 2));
    EXPECT_EQ(buffer.pixel(2, 0), kBackground);
    // Nothing wraps to the end of the previous row or the bottom of the picture.
    EXPECT_EQ(buffer.pixel(638, 0), kBackground);
    EXPECT_EQ(buffer.pixel(639, 459), kBackground);
}

TEST(DrawPictureTest, ClipsAtTheFarEdgesWithoutWrapping) {
    QImage buffer = Blank();
    DrawPicture(buffer, 638, 458, Numbered(4, 3));
    EXPECT_EQ(buffer.pixel(638, 458), qRgb(200, 0, 0));
    EXPECT_EQ(buffer.pixel(639, 459), qRgb(200, 1, 1));
    // Source pixel (2, 0) belongs at x = 640. A copy that ran on through memory would put it here,
    // at the start of the next row.
    EXPECT_EQ(buffer.pixel(0, 459), kBackground);
    EXPECT_EQ(buffer.pixel(0, 0), kBackground);
}

TEST(DrawPictureTest, PicturesEntirelyOutsideOrEmptyDrawNothing) {
    QImage buffer = Blank();
    DrawPicture(buffer, 1000, 1000, Numbered(4, 3));
    DrawPicture(buffer, -100, -100, Numbered(4, 3));
    // x = 640 is the first column outside the buffer, the tightest case of a picture that misses
    // it.
    DrawPicture(buffer, 640, 0, Numbered(4, 3));
    DrawPicture(buffer, 5, 5, QImage());
    // Comparing whole images catches a stray pixel anywhere, which single samples could miss.
    EXPECT_EQ(buffer, Blank());
}

TEST(DrawBevelTest, EdgesAndCornersAndThePenLeftBehind) {
    QImage image = Blank(40, 30);
    Canvas canvas(image);
    // A width other than 1 shows that the bevel sets its own pen: its lines come out one pixel
    // wide and the width is 1 afterwards.
    canvas.penWidth = 3;
    const QRgb c1 = qRgb(10, 0, 0), c2 = qRgb(0, 0, 20);
    // The right and bottom arguments are exclusive: the box covers columns 10..19 and rows 10..14,
    // and its inside is left unpainted.
    DrawBevel(canvas, 10, 10, 20, 15, c1, c2);
    EXPECT_EQ(image.pixel(10, 10), c1);  // top-left
    EXPECT_EQ(image.pixel(19, 10), c2);  // top-right: colour 2 wins
    EXPECT_EQ(image.pixel(10, 14), c2);  // bottom-left: colour 2 wins
    EXPECT_EQ(image.pixel(19, 14), c2);  // bottom-right
    EXPECT_EQ(image.pixel(15, 10), c1);  // top edge
    EXPECT_EQ(image.pixel(10, 12), c1);  // left edge
    EXPECT_EQ(image.pixel(19, 12), c2);  // right edge
    EXPECT_EQ(image.pixel(15, 14), c2);  // bottom edge
    EXPECT_EQ(image.pixel(15, 12), kBackground);
    EXPECT_EQ(image.pixel(20, 10), kBackground);
    EXPECT_EQ(image.pixel(10, 15), kBackground);
    // The caller's pen is not restored, so code drawing after a bevel must set width and colour
    // again.
    EXPECT_EQ(canvas.penWidth, 1);
    EXPECT_EQ(canvas.penColor, c2);
}

struct PenCase {
    int width;
    int first, last;  // covered range on both axes of Rectangle(10, 10, 20, 20)
};

class PenWidthTest : public ::testing::TestWithParam<PenCase> {};

TEST_P(PenWidthTest, FilledRectangleCoversTheBoxWidenedByThePen) {
    const PenCase& c = GetParam();
    QImage image = Blank(40, 40);
    Canvas canvas(image);
    canvas.penWidth = c.width;
    // The box is expected in one colour out to its pen edge, so the fill has to set the pen as
    // well as the brush.
    canvas.SetFill(kGreen);
    canvas.Rectangle(10, 10, 20, 20);
    EXPECT_TRUE(AreaIs(image, c.first, c.first, c.last, c.last, kGreen));
    EXPECT_EQ(image.pixel(c.first - 1, 15), kBackground);
    EXPECT_EQ(image.pixel(c.last + 1, 15), kBackground);
    EXPECT_EQ(image.pixel(15, c.first - 1), kBackground);
    EXPECT_EQ(image.pixel(15, c.last + 1), kBackground);
}

// Width 1 covers 10..19, as the far coordinate 20 is left out. Width 3 adds one pixel on each
// side: 10 - 1 = 9 and 19 + 1 = 20.
INSTANTIATE_TEST_SUITE_P(Widths, PenWidthTest, ::testing::Values(PenCase{1, 10, 19}, PenCase{3, 9, 20}));

TEST(RectangleTest, OutlineInThePenInsideInTheBrush) {
    QImage image = Blank(40, 40);
    Canvas canvas(image);
    canvas.penColor = kWhite;
    canvas.brushColor = kGreen;
    canvas.Rectangle(10, 10, 20, 20);
    EXPECT_EQ(image.pixel(10, 15), kWhite);
    EXPECT_EQ(image.pixel(19, 19), kWhite);
    // With the outline on 10 and 19, the brush is left with 11..18 on both axes.
    EXPECT_TRUE(AreaIs(image, 11, 11, 18, 18, kGreen));
}

TEST(DrawPicturePartTest, CopiesTheTopLeftPartOnlyClipped) {
    QImage buffer = Blank();
    DrawPicturePart(buffer, 10, 20, Numbered(8, 6), 3, 2);
    EXPECT_EQ(buffer.pixel(12, 21), qRgb(200, 2, 1));
    EXPECT_EQ(buffer.pixel(13, 21), kBackground);
    EXPECT_EQ(buffer.pixel(12, 22), kBackground);
    // The 100 x 100 request is cut to the picture's 8 x 6. From (-1, -1) that reaches column 6 and
    // row 4, where the last source pixel (7, 5) lands.
    DrawPicturePart(buffer, -1, -1, Numbered(8, 6), 100, 100);  // no more than the picture
    EXPECT_EQ(buffer.pixel(6, 4), qRgb(200, 7, 5));
    EXPECT_EQ(buffer.pixel(7, 4), kBackground);
    EXPECT_EQ(buffer.pixel(6, 5), kBackground);
}

TEST(LineTest, LeavesOutTheEndPointInEitherDirectionAndClips) {
    QImage image = Blank(20, 20);
    Canvas canvas(image);
    canvas.penColor = kWhite;
    canvas.Line(3, 2, 3, 6);  // down: 2..5
    canvas.Line(9, 6, 9, 2);  // up: 6..3
    // Asks for columns 18..24, of which an image 20 wide keeps 18 and 19.
    canvas.Line(18, 10, 25, 10);
    // Asks for rows -5..0, so just row 0 is visible; the end point, row 1, stays out although it
    // is inside the image.
    canvas.Line(2, -5, 2, 1);
    EXPECT_TRUE(AreaIs(image, 3, 2, 3, 5, kWhite));
    EXPECT_EQ(image.pixel(3, 6), kBackground);
    EXPECT_TRUE(AreaIs(image, 9, 3, 9, 6, kWhite));
    EXPECT_EQ(image.pixel(9, 2), kBackground);
    EXPECT_TRUE(AreaIs(image, 18, 10, 19, 10, kWhite));
    EXPECT_TRUE(AreaIs(image, 2, 0, 2, 0, kWhite));
    EXPECT_EQ(image.pixel(2, 1), kBackground);
}

// A cloth cleared around a frame that is drawn next ends up exactly as a cloth cleared whole and
// the frame drawn over it: the frame does paint every pixel of its cover.
struct ClothCase {
    // The cases fill these fields by position, so changing their order silently changes the
    // meaning of each case.
    int clothPen, framePen, ellipse;
    int x1, y1, x2, y2;  // the frame
};

class ClothAroundFrameTest : public ::testing::TestWithParam<ClothCase> {};

TEST_P(ClothAroundFrameTest, SamePixelsAsClothUnderTheWholeFrame) {
    const ClothCase& c = GetParam();
    // Both copies start from the same noise. A pixel inside the cover that the frame fails to
    // paint keeps its noise in one copy and turns green in the other, so the final comparison
    // fails.
    QImage noise(60, 50, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x) noise.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x * y) % 251));
    QImage whole = noise, around = noise;
    Canvas a(whole), b(around);
    for (Canvas* canvas : {&a, &b}) {
        canvas->penWidth = c.clothPen;
        canvas->SetFill(kGreen);
    }
    a.Rectangle(2, 1, 58, 48);
    // The last argument is the area left uncleared. It depends on the frame's pen width, not the
    // cloth's, since a wider pen paints further out.
    b.Rectangle(2, 1, 58, 48, RoundRectCover(c.x1, c.y1, c.x2, c.y2, c.ellipse, c.framePen));
    for (Canvas* canvas : {&a, &b}) {
        canvas->penWidth = c.framePen;
        canvas->penColor = kAqua;
        canvas->brushColor = kFrameBlue;
        canvas->RoundRect(c.x1, c.y1, c.x2, c.y2, c.ellipse);
    }
    EXPECT_EQ(whole, around);
}

// Besides ordinary frames, the cases take square corners (ellipse 0), frames running off the top
// left and the bottom right, boxes smaller than their ellipse (4 x 3 and 1 x 1), and one whose
// right side, 9, lies left of its left side, 10.
INSTANTIATE_TEST_SUITE_P(Frames, ClothAroundFrameTest,
                         ::testing::Values(ClothCase{3, 3, 20, 5, 5, 50, 45}, ClothCase{1, 3, 20, 5, 10, 40, 45},
                                           ClothCase{3, 1, 0, 3, 3, 30, 30}, ClothCase{1, 1, 6, -5, -5, 20, 20},
                                           ClothCase{3, 3, 20, 40, 30, 70, 60}, ClothCase{3, 3, 20, 10, 10, 14, 13},
                                           ClothCase{1, 3, 20, 10, 10, 11, 11}, ClothCase{3, 3, 20, 10, 10, 9, 30}));

TEST(BuildTrumpImageTest, TurnsTheFaceAQuarterCounterClockwise) {
    const QImage face = CodedFace(5);
    QImage trump;
    BuildTrumpImage(trump, face);
    // The sides swap from 71 x 96. This has to be an ASSERT, because the pixel reads below rely on
    // that size.
    ASSERT_EQ(trump.size(), QSize(96, 71));
    for (int y : {0, 35, 70})
        for (int x : {0, 47, 95}) EXPECT_EQ(trump.pixel(x, y), face.pixel(70 - y, x)) << x << "," << y;
    // The face's top edge becomes the left edge; its top-left corner the bottom-left one.
    EXPECT_EQ(trump.pixel(0, 70), Coded(5, 0, 0));
    EXPECT_EQ(trump.pixel(0, 0), Coded(5, 70, 0));
    EXPECT_EQ(trump.pixel(95, 70), Coded(5, 0, 95));
}

TEST(BuildMarkImageTest, LightPixelsBecomeSilverAllOthersBlack) {
    QImage face(71, 96, QImage::Format_RGB32);
    // Near-white must come out black, so being bright is not enough to become silver; pixel (2, 0)
    // repeats this one step of blue away from white.
    face.fill(qRgb(250, 250, 250));
    face.setPixel(0, 0, kWhite);
    face.setPixel(1, 0, kYellow);
    face.setPixel(2, 0, qRgb(255, 255, 254));
    face.setPixel(70, 95, kWhite);
    QImage mark;
    BuildMarkImage(mark, face);
    ASSERT_EQ(mark.size(), QSize(71, 96));
    EXPECT_EQ(mark.pixel(0, 0), kSilver);
    EXPECT_EQ(mark.pixel(1, 0), kSilver);
    EXPECT_EQ(mark.pixel(2, 0), kBlack);
    EXPECT_EQ(mark.pixel(70, 95), kSilver);
    EXPECT_EQ(mark.pixel(30, 30), kBlack);
}

TEST(PicturesTest, LoadsEveryPictureAtItsSize) {
    EnsureGuiApplication();
    Pictures pictures;
    // Index 0 is checked along with the card codes 1..36, making 37 pictures.
    for (int c = 0; c <= 36; ++c) {
        EXPECT_EQ(pictures.CardImages[c].size(), QSize(71, 96)) << c;
        EXPECT_EQ(pictures.CardImages[c].format(), QImage::Format_RGB32) << c;
    }
    EXPECT_NE(pictures.CardImages[1], pictures.CardImages[2]);
    EXPECT_EQ(pictures.BackBuffer.size(), QSize(640, 460));
    EXPECT_EQ(pictures.TrumpImage.size(), QSize(96, 71));
    // Ten pixels more than a card's 71 x 96 in each direction.
    EXPECT_EQ(pictures.FlightBackground.size(), QSize(81, 106));
    EXPECT_EQ(pictures.MarkImage.size(), QSize(71, 96));
    for (const char* icon : {"YOURCARDS", "KOLODA", "COMPCARDS", "HGO", "CGO", "DEFENCE"})
        EXPECT_EQ(LoadScratchPicture(icon).size(), QSize(32, 32)) << icon;
    for (const char* face :
         {"BITONORMAL", "BITOSELECTED", "TAKENORMAL", "TAKESELECTED", "GIVENORMAL", "GIVESELECTED"})
        EXPECT_EQ(LoadScratchPicture(face).size(), QSize(96, 27)) << face;
}

TEST(PicturesTest, CardResourceNamesFollowTheCodeOrder) {
    // Nine codes per suit, ranks 6 to 14: the suit is (code - 1) / 9 and the rank (code - 1) % 9 +
    // 6. Code 19 gives suit 2, rank 6; code 36 gives suit 3, rank 14.
    EXPECT_EQ(CardResourceName(1), "PIKI6");
    EXPECT_EQ(CardResourceName(9), "PIKI14");
    EXPECT_EQ(CardResourceName(10), "CHERVI6");
    EXPECT_EQ(CardResourceName(19), "BUBI6");
    EXPECT_EQ(CardResourceName(36), "KRESTI14");
}

TEST(PicturesTest, MissingPictureThrowsNamingIt_ScratchStaysEmpty) {
    EnsureGuiApplication();
    // Caught by hand because the exception's contents are checked, not just its type.
    try {
        LoadPicture("NOSUCHPICTURE");
        FAIL() << "no exception";
    } catch (const PictureLoadError& e) {
        EXPECT_EQ(e.Resource(), "NOSUCHPICTURE");
        EXPECT_NE(std::string(e.what()).find("NOSUCHPICTURE"), std::string::npos);
    }
    // The same missing name gives a null image here instead of an exception, so callers have to
    // test for it.
    EXPECT_TRUE(LoadScratchPicture("NOSUCHPICTURE").isNull());
}

// The dot grid of the stock and of a flight's shadow: one table pixel in four up to scale 2, from
// there an even shade half way to the colour (dots that large would show as a grid).
TEST(DotsTest, LargeScalesShadeEvenlyHalfWaySmallerOnesKeepTheDots) {
    // The dots are black, so half way from the cloth to them is each channel halved.
    const QRgb cloth = kGreen, half = qRgb(qRed(kGreen) / 2, qGreen(kGreen) / 2, qBlue(kGreen) / 2);
    for (double scale : {1.0, 1.5, 2.0, 3.0}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        QImage image(int(40 * scale), int(40 * scale), QImage::Format_RGB32);
        image.fill(cloth);
        Canvas canvas(image);
        // From here on, coordinates are table units, and Device turns them into image pixels.
        canvas.SetScale(scale);
        canvas.Dots(10, 10, 30, 30, kBlack);
        int black = 0, shaded = 0, untouched = 0;
        // Bounds go through Device so that the count covers the same rounded box: at scale 1.5 it
        // is 15..44 on both axes.
        for (int y = canvas.Device(10); y < canvas.Device(30); ++y)
            for (int x = canvas.Device(10); x < canvas.Device(30); ++x) {
                // The mask drops the alpha byte, so only red, green and blue are compared.
                const QRgb c = image.pixel(x, y) & 0xFFFFFFu;
                black += c == (kBlack & 0xFFFFFFu);
                shaded += c == (half & 0xFFFFFFu);
                untouched += c == (cloth & 0xFFFFFFu);
            }
        const int all = (canvas.Device(30) - canvas.Device(10)) * (canvas.Device(30) - canvas.Device(10));
        // Scale 2 itself already gets the even shade; 1.0 and 1.5 keep the dots.
        if (scale >= 2) {
            EXPECT_EQ(shaded, all);
        } else {
            EXPECT_EQ(black + untouched, all);
            // The limits are loose around one in four: at scale 1 the box has 400 pixels, so about
            // 100 black and 300 untouched are tested against 80 and 200.
            EXPECT_GT(black, all / 5);
            EXPECT_GT(untouched, all / 2);
        }
        EXPECT_EQ(image.pixel(canvas.Device(30), canvas.Device(30)) & 0xFFFFFFu, cloth & 0xFFFFFFu) << "outside the box";
        EXPECT_EQ(image.pixel(canvas.Device(10) - 1, canvas.Device(10)) & 0xFFFFFFu, cloth & 0xFFFFFFu);
    }
}

}  // namespace
}  // namespace durak::testing

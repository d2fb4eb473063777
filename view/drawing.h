// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing primitives of the back buffer: the opaque picture copy, a canvas with a remembered pen,
// brush and font (filled shapes, lines, text), the 3-D bevel and the per-pixel picture rules.
#pragma once

#include <QImage>
#include <QRgb>
#include <QString>
#include <algorithm>
#include <cmath>
#include <utility>

namespace durak {

// Colours are written as the class library writes them, 0x00BBGGRR (lowest byte red).
constexpr QRgb FromVcl(unsigned v) { return qRgb(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }

constexpr QRgb kBlack = FromVcl(0x000000);
constexpr QRgb kWhite = FromVcl(0xFFFFFF);
constexpr QRgb kGreen = FromVcl(0x008000);   // clGreen, the table cloth
constexpr QRgb kSilver = FromVcl(0xC0C0C0);  // clSilver
constexpr QRgb kAqua = FromVcl(0xFFFF00);    // clAqua
constexpr QRgb kYellow = FromVcl(0x00FFFF);  // clYellow
constexpr QRgb kFrameBlue = FromVcl(0xA86400);  // fill of both hand frames

// Row pointers of a picture, taken once per drawing call: every scanLine() call checks whether the
// picture must be detached first, which costs more than filling a short row.
class Rows {
public:
    explicit Rows(QImage& image) : bits_(image.bits()), stride_(image.bytesPerLine()) {}
    QRgb* operator[](int y) const { return reinterpret_cast<QRgb*>(bits_ + y * stride_); }

private:
    uchar* bits_;
    qsizetype stride_;
};

class ConstRows {
public:
    explicit ConstRows(const QImage& image) : bits_(image.constBits()), stride_(image.bytesPerLine()) {}
    const QRgb* operator[](int y) const { return reinterpret_cast<const QRgb*>(bits_ + y * stride_); }

private:
    const uchar* bits_;
    qsizetype stride_;
};

// Copies the whole picture to (x, y) of dst, pixel for pixel and opaque; clipped, never wrapped.
// A 0 x 0 picture draws nothing.
void DrawPicture(QImage& dst, int x, int y, const QImage& picture);
// The same for the picture's top-left width x height part only: the part of a card that shows
// when the next card drawn covers the rest anyway.
void DrawPicturePart(QImage& dst, int x, int y, const QImage& picture, int width, int height);

// Whole pixels from (left, top) to (right, bottom) inclusive; empty when right < left or bottom < top.
struct PixelBox {
    int left = 0, top = 0, right = -1, bottom = -1;

    bool Empty() const { return right < left || bottom < top; }
    bool Meets(const PixelBox& o) const {
        return !Empty() && !o.Empty() && left <= o.right && o.left <= right && top <= o.bottom && o.top <= bottom;
    }
    // Grows to take in o as well.
    void Add(const PixelBox& o);
    // The part inside o.
    PixelBox Within(const PixelBox& o) const {
        return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
    }
};

// A canvas on one picture that keeps its pen, brush and font between calls, so that a routine
// which relies on the pen an earlier step left behind sees exactly that pen.
class Canvas {
public:
    explicit Canvas(QImage& target) : image_(target) {}

    // The picture itself, for helpers that write pixels directly (they report them, see NoteWritten).
    QImage& Image() { return image_; }

    // Device pixels per table unit. Every coordinate, size and pen width handed to the canvas is in
    // table units; at scale 1 they are the picture's own pixels. At any other scale each shape is
    // drawn at the scaled geometry, and the pictures handed in must be drawn for that scale too
    // (artwork::PixelsFor pixels per table unit side).
    void SetScale(double scale) { scale_ = scale; }
    double Scale() const { return scale_; }
    // The device pixel where table coordinate v begins: table pixel v covers Device(v) .. Device(v + 1) - 1.
    int Device(int v) const { return scale_ == 1 ? v : static_cast<int>(std::lround(v * scale_)); }
    // The table units a picture of that many pixels stands for at this scale.
    int Units(int pixels) const {
        return scale_ == 1 ? pixels : static_cast<int>(std::floor(pixels / scale_ + 1e-6));
    }

    QRgb penColor = kBlack;
    int penWidth = 1;
    QRgb brushColor = kWhite;
    bool brushSolid = true;  // text is drawn on a filled background in the brush colour
    QRgb fontColor = kBlack;
    int fontHeight = 28;     // cell height in pixels; the face is the buffer's bold Times New Roman

    // Pen and brush both in colour c (the "filled rectangle in colour c" of the table painting).
    void SetFill(QRgb c) {
        penColor = c;
        brushColor = c;
    }

    // Rectangle (x1, y1)-(x2, y2): with pen width 1 it covers x1 <= x < x2, y1 <= y < y2, outline
    // in the pen, inside in the brush. A wider pen is centred on the outline pixels, so it
    // reaches (w - 1) / 2 pixels further out on every side (one pixel for width 3).
    void Rectangle(int x1, int y1, int x2, int y2) { Shape(x1, y1, x2, y2, 0, PixelBox()); }
    // The same leaving the pixels of hole as they are: a zone cleared under a frame that is drawn
    // next paints those pixels once, with the frame (see RoundRectCover).
    void Rectangle(int x1, int y1, int x2, int y2, const PixelBox& hole) { Shape(x1, y1, x2, y2, 0, hole); }
    // The same with elliptical corners of the given width and height (equal here).
    void RoundRect(int x1, int y1, int x2, int y2, int ellipse) { Shape(x1, y1, x2, y2, ellipse, PixelBox()); }

    // Line from (x1, y1) to (x2, y2), horizontal or vertical, end point not drawn; pen width 1 only.
    void Line(int x1, int y1, int x2, int y2);

    // Every second pixel in colour c: x = x1, x1 + 2, ... below x2 on the rows y = y1, y1 + 2, ...
    // below y2 (the stock's dot grid, the flight's shadow); clipped. From kEvenShadeScale up, where
    // the dots would show as a grid, the box is shaded evenly half way to c instead.
    void Dots(int x1, int y1, int x2, int y2, QRgb c);
    static constexpr double kEvenShadeScale = 2;

    // Text with its cell's top-left corner at (x, y): font colour, on the brush when it is solid.
    void TextOut(int x, int y, const QString& text);
    int TextWidth(const QString& text) const;

    // Pictures copied onto the canvas's picture (see DrawPicture and DrawPicturePart).
    void Picture(int x, int y, const QImage& picture) { PicturePart(x, y, picture, picture.width(), picture.height()); }
    void PicturePart(int x, int y, const QImage& picture, int width, int height);

    // The box around every pixel drawn in the watched zone since ForgetWritten(): a zone painted
    // once can tell whether anything has been drawn over it since, and where.
    void Watch(const PixelBox& zone) { watched_ = zone; }
    const PixelBox& Written() const { return written_; }
    void ForgetWritten() { written_ = PixelBox(); }
    void NoteWritten(const PixelBox& box) {
        written_.Add(box.Within(watched_));
        if (scale_ != 1) changed_.Add(box);
    }
    // At a scale other than 1: the box around everything drawn since the last call, so that only
    // that part need be copied to the window.
    PixelBox TakeChanged() { return std::exchange(changed_, PixelBox()); }

private:
    void Shape(int x1, int y1, int x2, int y2, int ellipse, const PixelBox& hole);
    // The same operations at a scale other than 1 (scaled_drawing.cpp).
    void ScaledShape(int x1, int y1, int x2, int y2, int ellipse);
    void ScaledLine(int x1, int y1, int x2, int y2);
    void ScaledDots(int x1, int y1, int x2, int y2, QRgb c);
    void ScaledTextOut(int x, int y, const QString& text);
    void ScaledPicturePart(int x, int y, const QImage& picture, int width, int height);
    friend void DrawBevel(Canvas&, int, int, int, int, QRgb, QRgb);
    // Fills device pixels x0..x1 - 1, y0..y1 - 1, clipped.
    void FillDevice(int x0, int y0, int x1, int y1, QRgb c);
    // The table pixels a box of device pixels touches.
    PixelBox UnitsTouched(int x0, int y0, int x1, int y1) const;

    double scale_ = 1;
    QImage& image_;
    PixelBox watched_;
    PixelBox written_;
    PixelBox changed_;
};

// The box RoundRect(x1, y1, x2, y2, ellipse) paints entirely with a pen of the given width,
// whatever lay there before: its rows between the rounded corners, from the outline's outer edge
// on one side to the other's.
PixelBox RoundRectCover(int x1, int y1, int x2, int y2, int ellipse, int penWidth);

// One-pixel 3-D frame on the outermost pixels of (left, top)-(right, bottom): left and top edges in
// c1, then right and bottom edges in c2 over the top-right and bottom-left corners. Leaves the pen
// at width 1 in c2.
void DrawBevel(Canvas& canvas, int left, int top, int right, int bottom, QRgb c1, QRgb c2);

// The turned trump: (x, y) of trump (96 x 71) takes (70 - y, x) of the 71 x 96 face.
void BuildTrumpImage(QImage& trump, const QImage& face);
// The same for a face of any size w x h (drawn for another scale): the trump is h x w.
void BuildTrumpImage(QImage& trump, const QImage& face, QSize faceSize);

// The target mark: pure white and pure yellow of the face become silver, every other pixel black.
void BuildMarkImage(QImage& mark, const QImage& face);
void BuildMarkImage(QImage& mark, const QImage& face, QSize faceSize);

}  // namespace durak

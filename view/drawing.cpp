// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing primitives of the back buffer, done by direct pixel access where exactness matters.
#include "view/drawing.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <cwchar>
#include <map>
#include <tuple>
#include <vector>

namespace durak {

namespace {

// Every picture of the view is kept as RGB32; anything else is converted once on load.
const QImage& AsRgb32(const QImage& picture, QImage& scratch) {
    if (picture.format() == QImage::Format_RGB32) return picture;
    scratch = picture.convertToFormat(QImage::Format_RGB32);
    return scratch;
}

// The buffer's font (Times New Roman, bold) sized so that its cell height is the given one.
const QFont& CellFont(int cellHeight) {
    static std::map<int, QFont> cache;
    auto it = cache.find(cellHeight);
    if (it != cache.end()) return it->second;
    QFont font(QStringLiteral("Times New Roman"));
    font.setBold(true);
    // Plain pixels: the texts keep their exact colours on the table.
    font.setStyleStrategy(QFont::NoAntialias);
    int px = cellHeight;
    for (; px > 1; --px) {
        font.setPixelSize(px);
        if (QFontMetrics(font).height() <= cellHeight) break;
    }
    font.setPixelSize(px);
    return cache.emplace(cellHeight, font).first->second;
}

// n pixels of colour c. A pixel is as wide as wchar_t here, so the C library's wide fill does it
// with the widest stores the machine has.
static_assert(sizeof(wchar_t) == sizeof(QRgb));
void FillSpan(QRgb* p, int n, QRgb c) {
    if (n <= 16) {  // a call costs more than a few stores
        for (int i = 0; i < n; ++i) p[i] = c;
        return;
    }
    std::wmemset(reinterpret_cast<wchar_t*>(p), static_cast<wchar_t>(c), n);
}

// The radius of the rounded corners: RoundRect and RoundRectCover must agree on it.
int CornerRadius(int left, int top, int right, int bottom, int ellipse) {
    return std::min({ellipse / 2, (right - left) / 2, (bottom - top) / 2});
}

}  // namespace

void PixelBox::Add(const PixelBox& o) {
    if (o.Empty()) return;
    if (Empty()) {
        *this = o;
        return;
    }
    left = std::min(left, o.left);
    top = std::min(top, o.top);
    right = std::max(right, o.right);
    bottom = std::max(bottom, o.bottom);
}

void Canvas::PicturePart(int x, int y, const QImage& picture, int width, int height) {
    if (scale_ != 1) return ScaledPicturePart(x, y, picture, width, height);
    NoteWritten({x, y, x + std::min(width, picture.width()) - 1, y + std::min(height, picture.height()) - 1});
    DrawPicturePart(image_, x, y, picture, width, height);
}

void DrawPicture(QImage& dst, int x, int y, const QImage& picture) {
    DrawPicturePart(dst, x, y, picture, picture.width(), picture.height());
}

void DrawPicturePart(QImage& dst, int x, int y, const QImage& picture, int width, int height) {
    if (picture.isNull() || picture.width() == 0 || picture.height() == 0) return;
    QImage scratch;
    const QImage& src = AsRgb32(picture, scratch);
    width = std::min(width, src.width());
    height = std::min(height, src.height());
    const int x0 = std::max(0, x), x1 = std::min(dst.width(), x + width);
    const int y0 = std::max(0, y), y1 = std::min(dst.height(), y + height);
    if (x0 >= x1 || y0 >= y1) return;
    const ConstRows from_rows(src);
    const Rows to_rows(dst);
    for (int row = y0; row < y1; ++row) {
        const QRgb* from = from_rows[row - y] + (x0 - x);
        QRgb* to = to_rows[row] + x0;
        std::memcpy(to, from, sizeof(QRgb) * (x1 - x0));
    }
}

void Canvas::Dots(int x1, int y1, int x2, int y2, QRgb c) {
    if (scale_ != 1) return ScaledDots(x1, y1, x2, y2, c);
    NoteWritten({x1, y1, x2 - 1, y2 - 1});
    c |= 0xFF000000u;
    // Start on the pattern's first pixel inside the picture.
    const int xs = x1 < 0 ? x1 + ((-x1 + 1) / 2) * 2 : x1, xe = std::min(x2, image_.width());
    const int ys = y1 < 0 ? y1 + ((-y1 + 1) / 2) * 2 : y1, ye = std::min(y2, image_.height());
    const Rows rows(image_);
    for (int y = ys; y < ye; y += 2) {
        QRgb* line = rows[y];
        for (int x = xs; x < xe; x += 2) line[x] = c;
    }
}

PixelBox RoundRectCover(int x1, int y1, int x2, int y2, int ellipse, int penWidth) {
    const int left = x1, right = x2 - 1, top = y1, bottom = y2 - 1;
    if (right < left || bottom < top) return PixelBox();
    const int lo = -(std::max(1, penWidth) / 2);
    const int r = CornerRadius(left, top, right, bottom, ellipse);
    // Rows with rounded corners are only partly painted; every other row runs whole from
    // left + lo to right - lo.
    if (r > 0) return PixelBox{left + lo, top + r, right - lo, bottom - r};
    return PixelBox{left + lo, top + lo, right - lo, bottom - lo};
}

void Canvas::Shape(int x1, int y1, int x2, int y2, int ellipse, const PixelBox& hole) {
    // The outline runs through the pixels x1 and x2 - 1, y1 and y2 - 1. For each pixel d is its
    // distance inwards from that outline (negative outside); the pen covers the band of its width
    // around d = 0, the brush everything further in. Away from the rounded corners d is a whole
    // number, so each row is at most three spans: pen, brush, pen.
    if (scale_ != 1) return ScaledShape(x1, y1, x2, y2, ellipse);  // the frame paints any hole anyway
    const int left = x1, right = x2 - 1, top = y1, bottom = y2 - 1;
    if (right < left || bottom < top) return;
    const int w = std::max(1, penWidth);
    const int lo = -(w / 2);          // whole-number d drawn at all: d >= lo
    const int hi = (w - 1) / 2 + 1;   // whole-number d in the brush: d >= hi
    const int r = CornerRadius(left, top, right, bottom, ellipse);
    const int m = r + w / 2, n = r - (w - 1) / 2 - 1;
    const int outerSq = m * (m + 1), innerSq = n * (n + 1);
    const int reach = w / 2 + 1;
    NoteWritten({left - reach, top - reach, right + reach, bottom + reach});
    const int xs = std::max(0, left - reach), xe = std::min(image_.width() - 1, right + reach);
    const int ys = std::max(0, top - reach), ye = std::min(image_.height() - 1, bottom + reach);
    const QRgb pen = penColor | 0xFF000000u, brush = brushColor | 0xFF000000u;

    const Rows rows(image_);
    for (int py = ys; py <= ye; ++py) {
        QRgb* line = rows[py];
        const bool holeRow = py >= hole.top && py <= hole.bottom && hole.left <= hole.right;
        // A span of the row, less the hole's part of it (holes only come with plain rectangles).
        auto fill = [&](QRgb* row, int from, int to, QRgb c) {
            if (holeRow) {
                if (from < hole.left) FillSpan(row + from, std::min(to, hole.left - 1) - from + 1, c);
                from = std::max(from, hole.right + 1);
            }
            if (from <= to) FillSpan(row + from, to - from + 1, c);
        };
        const bool cornerRow = r > 0 && (py < top + r || py > bottom - r);
        // Columns whose distance is a whole number on this row.
        const int a = cornerRow ? std::max(xs, left + r) : xs;
        const int b = cornerRow ? std::min(xe, right - r) : xe;
        const int dv = std::min(py - top, bottom - py);
        if (dv >= lo) {
            const int drawnFrom = std::max(a, left + lo), drawnTo = std::min(b, right - lo);
            if (dv < hi) {
                fill(line, drawnFrom, drawnTo, pen);
            } else {
                const int brushFrom = std::max(a, left + hi), brushTo = std::min(b, right - hi);
                if (brushFrom <= brushTo) {
                    fill(line, drawnFrom, brushFrom - 1, pen);
                    fill(line, brushFrom, brushTo, brush);
                    fill(line, brushTo + 1, drawnTo, pen);
                } else {
                    fill(line, drawnFrom, drawnTo, pen);
                }
            }
        }
        if (!cornerRow) continue;
        const int cy = py < top + r ? top + r : bottom - r;
        // A corner pixel at squared distance q from the corner's centre has d = r - sqrt(q). It is
        // drawn while d > -(w / 2) - 0.5 and in the brush while d >= (w - 1) / 2 + 0.5; both bounds
        // are half-integers, so with m and n below the tests are exact in whole numbers.
        auto corner = [&](int px, int cx) {
            const int q = (px - cx) * (px - cx) + (py - cy) * (py - cy);
            if (q > outerSq) return;
            line[px] = (n >= 0 && q <= innerSq) ? brush : pen;
        };
        for (int px = xs; px <= std::min(xe, left + r - 1); ++px) corner(px, left + r);
        for (int px = std::max(xs, right - r + 1); px <= xe; ++px) corner(px, right - r);
    }
}

void Canvas::Line(int x1, int y1, int x2, int y2) {
    if (scale_ != 1) return ScaledLine(x1, y1, x2, y2);
    NoteWritten({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
    // The pixels from (x1, y1) up to but not including (x2, y2), clipped; the order does not
    // matter, as they all take the same colour.
    const int width = image_.width(), height = image_.height();
    const QRgb c = penColor | 0xFF000000u;
    const Rows rows(image_);
    if (x1 == x2) {
        if (x1 < 0 || x1 >= width) return;
        const int lo = y2 >= y1 ? y1 : y2 + 1, hi = y2 >= y1 ? y2 - 1 : y1;
        for (int y = std::max(0, lo); y <= std::min(height - 1, hi); ++y) rows[y][x1] = c;
    } else if (y1 == y2) {
        if (y1 < 0 || y1 >= height) return;
        const int lo = x2 >= x1 ? x1 : x2 + 1, hi = x2 >= x1 ? x2 - 1 : x1;
        QRgb* line = rows[y1];
        for (int x = std::max(0, lo); x <= std::min(width - 1, hi); ++x) line[x] = c;
    }
}

// A text as TextOut draws it, rendered once: opaque pixels where the text or its background go,
// transparent elsewhere, with room around the cell for glyphs that reach beyond it.
struct RenderedText {
    QImage image;  // trimmed to the pixels the text covers
    int dx = 0;    // where the image's top-left corner lies relative to the text's cell
    int dy = 0;
    struct Run {
        int row, from, to;  // opaque pixels from..to - 1 of the image's row
    };
    std::vector<Run> runs;
};

const RenderedText& RenderText(const QString& text, int fontHeight, QRgb fontColor, bool brushSolid,
                               QRgb brushColor) {
    using Key = std::tuple<QString, int, QRgb, bool, QRgb>;
    static std::map<Key, RenderedText> cache;
    const Key key{text, fontHeight, fontColor, brushSolid, brushSolid ? brushColor : 0};
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    if (cache.size() > 512) cache.clear();  // the table's texts are few; this only bounds odd callers

    const QFont& font = CellFont(fontHeight);
    const QFontMetrics fm(font);
    const int pad = fontHeight;
    QImage full(fm.horizontalAdvance(text) + 2 * pad, fm.height() + 2 * pad, QImage::Format_ARGB32_Premultiplied);
    full.fill(Qt::transparent);
    QPainter p(&full);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    if (brushSolid) p.fillRect(pad, pad, fm.horizontalAdvance(text), fm.height(), QColor(brushColor));
    p.setFont(font);
    p.setPen(QColor(fontColor));
    p.drawText(pad, pad + fm.ascent(), text);
    p.end();

    int left = full.width(), right = -1, top = full.height(), bottom = -1;
    for (int y = 0; y < full.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(full.constScanLine(y));
        for (int x = 0; x < full.width(); ++x)
            if (qAlpha(line[x]) != 0) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    }
    RenderedText r;
    if (right >= 0) {
        r.image = full.copy(left, top, right - left + 1, bottom - top + 1);
        r.dx = left - pad;
        r.dy = top - pad;
        // Every covered pixel is made opaque and the covered ones of a row gathered into runs.
        const Rows rows(r.image);
        for (int y = 0; y < r.image.height(); ++y) {
            QRgb* line = rows[y];
            for (int x = 0; x < r.image.width();) {
                if (qAlpha(line[x]) == 0) {
                    ++x;
                    continue;
                }
                const int from = x;
                for (; x < r.image.width() && qAlpha(line[x]) != 0; ++x) line[x] |= 0xFF000000u;
                r.runs.push_back({y, from, x});
            }
        }
    }
    return cache.emplace(key, std::move(r)).first->second;
}

void Canvas::TextOut(int x, int y, const QString& text) {
    if (scale_ != 1) return ScaledTextOut(x, y, text);
    // Drawn without antialiasing, every pixel is either fully covered or untouched.
    const RenderedText& r = RenderText(text, fontHeight, fontColor, brushSolid, brushColor);
    if (r.image.isNull()) return;
    const int left = x + r.dx, top = y + r.dy;
    NoteWritten({left, top, left + r.image.width() - 1, top + r.image.height() - 1});
    const int x0 = std::max(0, left), x1 = std::min(image_.width(), left + r.image.width());
    const int y0 = std::max(0, top), y1 = std::min(image_.height(), top + r.image.height());
    const ConstRows from_rows(r.image);
    const Rows to_rows(image_);
    for (const RenderedText::Run& run : r.runs) {
        const int row = top + run.row;
        if (row < y0 || row >= y1) continue;
        const int from = std::max(x0, left + run.from), to = std::min(x1, left + run.to);
        if (from < to) std::memcpy(to_rows[row] + from, from_rows[run.row] + (from - left), sizeof(QRgb) * (to - from));
    }
}

int Canvas::TextWidth(const QString& text) const { return QFontMetrics(CellFont(fontHeight)).horizontalAdvance(text); }

void DrawBevel(Canvas& canvas, int left, int top, int right, int bottom, QRgb c1, QRgb c2) {
    canvas.penWidth = 1;
    canvas.NoteWritten({left, top, right - 1, bottom - 1});
    if (canvas.Scale() != 1) {
        // Each edge is a line of table pixels, each of those a box of device pixels.
        auto d = [&](int v) { return canvas.Device(v); };
        canvas.FillDevice(d(left), d(top), d(left + 1), d(bottom), c1);
        canvas.FillDevice(d(left), d(top), d(right), d(top + 1), c1);
        canvas.FillDevice(d(right - 1), d(top), d(right), d(bottom), c2);
        canvas.FillDevice(d(left), d(bottom - 1), d(right), d(bottom), c2);
        canvas.penColor = c2;
        return;
    }
    QImage& image = canvas.Image();
    const Rows rows(image);
    const int width = image.width(), height = image.height();
    auto put = [&](int x, int y, QRgb c) {
        if (x >= 0 && y >= 0 && x < width && y < height) rows[y][x] = c | 0xFF000000u;
    };
    for (int y = bottom - 1; y >= top; --y) put(left, y, c1);
    for (int x = left; x < right; ++x) put(x, top, c1);
    for (int y = top; y < bottom; ++y) put(right - 1, y, c2);
    for (int x = right - 1; x >= left; --x) put(x, bottom - 1, c2);
    canvas.penColor = c2;
}

void BuildTrumpImage(QImage& trump, const QImage& face) { BuildTrumpImage(trump, face, QSize(71, 96)); }

void BuildTrumpImage(QImage& trump, const QImage& face, QSize faceSize) {
    const int w = faceSize.width(), h = faceSize.height();
    if (trump.size() != QSize(h, w)) trump = QImage(h, w, QImage::Format_RGB32);
    if (face.width() < w || face.height() < h) {
        trump.fill(kBlack);
        return;
    }
    QImage scratch;
    const ConstRows from(AsRgb32(face, scratch));
    const Rows to(trump);
    for (int y = 0; y < w; ++y) {
        QRgb* line = to[y];
        for (int x = 0; x < h; ++x) line[x] = from[x][w - 1 - y] | 0xFF000000u;
    }
}

void BuildMarkImage(QImage& mark, const QImage& face) { BuildMarkImage(mark, face, QSize(71, 96)); }

void BuildMarkImage(QImage& mark, const QImage& face, QSize faceSize) {
    const int w = faceSize.width(), h = faceSize.height();
    if (mark.size() != faceSize) mark = QImage(w, h, QImage::Format_RGB32);
    QImage scratch;
    const QImage& src = AsRgb32(face, scratch);
    const ConstRows from(src);
    const Rows to(mark);
    for (int y = 0; y < h; ++y) {
        QRgb* line = to[y];
        for (int x = 0; x < w; ++x) {
            const QRgb c = (x < src.width() && y < src.height()) ? (from[y][x] & 0xFFFFFFu) : 0;
            const bool light = c == (kWhite & 0xFFFFFFu) || c == (kYellow & 0xFFFFFFu);
            line[x] = light ? kSilver : kBlack;
        }
    }
}

}  // namespace durak

// Drawing primitives of the back buffer, done by direct pixel access where exactness matters.
#include "view/drawing.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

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

}  // namespace

void DrawPicture(QImage& dst, int x, int y, const QImage& picture) {
    if (picture.isNull() || picture.width() == 0 || picture.height() == 0) return;
    QImage scratch;
    const QImage& src = AsRgb32(picture, scratch);
    const int x0 = std::max(0, x), x1 = std::min(dst.width(), x + src.width());
    const int y0 = std::max(0, y), y1 = std::min(dst.height(), y + src.height());
    if (x0 >= x1 || y0 >= y1) return;
    for (int row = y0; row < y1; ++row) {
        const QRgb* from = reinterpret_cast<const QRgb*>(src.constScanLine(row - y)) + (x0 - x);
        QRgb* to = reinterpret_cast<QRgb*>(dst.scanLine(row)) + x0;
        std::memcpy(to, from, sizeof(QRgb) * (x1 - x0));
    }
}

void Canvas::Pixel(int x, int y, QRgb c) {
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return;
    reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = c | 0xFF000000u;
}

void Canvas::RoundRect(int x1, int y1, int x2, int y2, int ellipse) {
    // The outline runs through the pixels x1 and x2 - 1, y1 and y2 - 1. For each pixel d is its
    // distance inwards from that outline (negative outside); the pen covers the band of its width
    // around d = 0, the brush everything further in.
    const int left = x1, right = x2 - 1, top = y1, bottom = y2 - 1;
    if (right < left || bottom < top) return;
    const int w = std::max(1, penWidth);
    const double outer = -(w / 2) - 0.5;
    const double inner = (w - 1) / 2 + 0.5;
    const int r = std::min({ellipse / 2, (right - left) / 2, (bottom - top) / 2});
    const int reach = w / 2 + 1;
    const int xs = std::max(0, left - reach), xe = std::min(image_.width() - 1, right + reach);
    const int ys = std::max(0, top - reach), ye = std::min(image_.height() - 1, bottom + reach);
    for (int py = ys; py <= ye; ++py) {
        QRgb* line = reinterpret_cast<QRgb*>(image_.scanLine(py));
        for (int px = xs; px <= xe; ++px) {
            double d;
            const int cx = px < left + r ? left + r : (px > right - r ? right - r : px);
            const int cy = py < top + r ? top + r : (py > bottom - r ? bottom - r : py);
            if (r > 0 && cx != px && cy != py) {
                d = r - std::hypot(double(px - cx), double(py - cy));
            } else {
                d = std::min({px - left, right - px, py - top, bottom - py});
            }
            if (d <= outer) continue;
            line[px] = (d < inner ? penColor : brushColor) | 0xFF000000u;
        }
    }
}

void Canvas::Line(int x1, int y1, int x2, int y2) {
    if (x1 == x2) {
        const int step = y2 >= y1 ? 1 : -1;
        for (int y = y1; y != y2; y += step) Pixel(x1, y, penColor);
    } else if (y1 == y2) {
        const int step = x2 >= x1 ? 1 : -1;
        for (int x = x1; x != x2; x += step) Pixel(x, y1, penColor);
    }
}

void Canvas::TextOut(int x, int y, const QString& text) {
    const QFont& font = CellFont(fontHeight);
    const QFontMetrics fm(font);
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    if (brushSolid) p.fillRect(x, y, fm.horizontalAdvance(text), fm.height(), QColor(brushColor));
    p.setFont(font);
    p.setPen(QColor(fontColor));
    p.drawText(x, y + fm.ascent(), text);
}

int Canvas::TextWidth(const QString& text) const { return QFontMetrics(CellFont(fontHeight)).horizontalAdvance(text); }

void DrawBevel(Canvas& canvas, int left, int top, int right, int bottom, QRgb c1, QRgb c2) {
    canvas.penWidth = 1;
    for (int y = bottom - 1; y >= top; --y) canvas.Pixel(left, y, c1);
    for (int x = left; x < right; ++x) canvas.Pixel(x, top, c1);
    for (int y = top; y < bottom; ++y) canvas.Pixel(right - 1, y, c2);
    for (int x = right - 1; x >= left; --x) canvas.Pixel(x, bottom - 1, c2);
    canvas.penColor = c2;
}

void BuildTrumpImage(QImage& trump, const QImage& face) {
    if (trump.size() != QSize(96, 71)) trump = QImage(96, 71, QImage::Format_RGB32);
    if (face.width() < 71 || face.height() < 96) {
        trump.fill(kBlack);
        return;
    }
    for (int y = 0; y < 71; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(trump.scanLine(y));
        for (int x = 0; x < 96; ++x) line[x] = face.pixel(70 - y, x) | 0xFF000000u;
    }
}

void BuildMarkImage(QImage& mark, const QImage& face) {
    if (mark.size() != QSize(71, 96)) mark = QImage(71, 96, QImage::Format_RGB32);
    for (int y = 0; y < 96; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(mark.scanLine(y));
        for (int x = 0; x < 71; ++x) {
            const QRgb c = (x < face.width() && y < face.height()) ? (face.pixel(x, y) & 0xFFFFFFu) : 0;
            const bool light = c == (kWhite & 0xFFFFFFu) || c == (kYellow & 0xFFFFFFu);
            line[x] = light ? kSilver : kBlack;
        }
    }
}

}  // namespace durak

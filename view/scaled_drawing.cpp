// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas at a scale other than 1: every shape at the scaled geometry, in device pixels, with
// smooth rounded corners and smooth texts. Positions and sizes stay in table units; each table
// pixel v becomes the device pixels Device(v) .. Device(v + 1) - 1.
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "view/drawing.h"

namespace durak {

namespace {

// The buffer's font (Times New Roman, bold) with the given cell height in device pixels, smooth.
QFont SmoothCellFont(int cellHeight) {
    static std::map<int, QFont> cache;
    if (auto it = cache.find(cellHeight); it != cache.end()) return it->second;
    QFont font(QStringLiteral("Times New Roman"));
    font.setBold(true);
    // The largest size whose cell fits. Each size tried loads a font of its own, so the search
    // starts from the size in proportion to the cell and steps from there.
    auto height = [&font](int px) {
        font.setPixelSize(px);
        return QFontMetrics(font).height();
    };
    int px = std::max(1, cellHeight * cellHeight / std::max(1, height(cellHeight)));
    px = std::min(px, cellHeight);
    while (px > 1 && height(px) > cellHeight) --px;
    while (px < cellHeight && height(px + 1) <= cellHeight) ++px;
    font.setPixelSize(px);
    if (cache.size() > 64) cache.clear();
    return cache.emplace(cellHeight, font).first->second;
}

// A text with its background when the brush is solid, rendered once per size and colours.
struct ScaledText {
    QImage image;  // premultiplied, transparent around the text
    int dx = 0, dy = 0;  // its top-left corner relative to the text's cell
};

const ScaledText& RenderScaledText(const QString& text, int cellHeight, QRgb fontColor, bool brushSolid,
                                   QRgb brushColor) {
    using Key = std::tuple<QString, int, QRgb, bool, QRgb>;
    static std::map<Key, ScaledText> cache;
    const Key key{text, cellHeight, fontColor, brushSolid, brushSolid ? brushColor : 0};
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    if (cache.size() > 512) cache.clear();
    const QFont font = SmoothCellFont(cellHeight);
    const QFontMetrics fm(font);
    const int pad = cellHeight / 2;
    ScaledText r;
    r.image = QImage(fm.horizontalAdvance(text) + 2 * pad, fm.height() + 2 * pad, QImage::Format_ARGB32_Premultiplied);
    r.image.fill(Qt::transparent);
    r.dx = r.dy = -pad;
    QPainter p(&r.image);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    if (brushSolid) p.fillRect(pad, pad, fm.horizontalAdvance(text), fm.height(), QColor(brushColor));
    p.setFont(font);
    p.setPen(QColor(fontColor));
    p.drawText(pad, pad + fm.ascent(), text);
    p.end();
    return cache.emplace(key, std::move(r)).first->second;
}

}  // namespace

void Canvas::FillDevice(int x0, int y0, int x1, int y1, QRgb c) {
    x0 = std::max(0, x0), y0 = std::max(0, y0);
    x1 = std::min(image_.width(), x1), y1 = std::min(image_.height(), y1);
    if (x0 >= x1 || y0 >= y1) return;
    c |= 0xFF000000u;
    const Rows rows(image_);
    for (int y = y0; y < y1; ++y) std::fill(rows[y] + x0, rows[y] + x1, c);
}

PixelBox Canvas::UnitsTouched(int x0, int y0, int x1, int y1) const {
    auto below = [this](int v) { return static_cast<int>(std::floor(v / scale_)); };
    auto above = [this](int v) { return static_cast<int>(std::ceil(v / scale_)) - 1; };
    return {below(x0), below(y0), above(x1), above(y1)};
}

void Canvas::ScaledShape(int x1, int y1, int x2, int y2, int ellipse) {
    const int left = x1, right = x2 - 1, top = y1, bottom = y2 - 1;
    if (right < left || bottom < top) return;
    // As at scale 1: the pen's band runs from d = lo to d = hi - 1 inwards of the outline pixels,
    // the brush fills the rest.
    const int w = std::max(1, penWidth);
    const int lo = -(w / 2), hi = (w - 1) / 2 + 1;
    const int r = std::min({ellipse / 2, (right - left) / 2, (bottom - top) / 2});
    const int reach = w / 2 + 1;
    NoteWritten({left - reach, top - reach, right + reach, bottom + reach});
    const QRect outer(QPoint(Device(left + lo), Device(top + lo)),
                      QPoint(Device(right - lo + 1) - 1, Device(bottom - lo + 1) - 1));
    const QRect inner(QPoint(Device(left + hi), Device(top + hi)),
                      QPoint(Device(right - hi + 1) - 1, Device(bottom - hi + 1) - 1));
    const QRgb pen = penColor | 0xFF000000u, brush = brushColor | 0xFF000000u;
    if (r <= 0) {
        if (!inner.isValid()) {
            FillDevice(outer.left(), outer.top(), outer.right() + 1, outer.bottom() + 1, pen);
            return;
        }
        // The pen's band around the brush, each pixel written once: the table's cloth is one
        // large rectangle, painted again at every new size.
        FillDevice(outer.left(), outer.top(), outer.right() + 1, inner.top(), pen);
        FillDevice(outer.left(), inner.bottom() + 1, outer.right() + 1, outer.bottom() + 1, pen);
        FillDevice(outer.left(), inner.top(), inner.left(), inner.bottom() + 1, pen);
        FillDevice(inner.right() + 1, inner.top(), outer.right() + 1, inner.bottom() + 1, pen);
        FillDevice(inner.left(), inner.top(), inner.right() + 1, inner.bottom() + 1, brush);
        return;
    }
    // Rounded corners around the centres of the corner pixels, smoothed at this resolution.
    const double outerRadius = (r + w / 2 + 0.5) * scale_;
    const double innerRadius = (r - (w - 1) / 2 - 0.5) * scale_;
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    QPainterPath outerPath;
    outerPath.addRoundedRect(QRectF(outer.x(), outer.y(), outer.width(), outer.height()), outerRadius, outerRadius);
    p.fillPath(outerPath, QColor(pen));
    if (!inner.isValid()) return;
    QPainterPath innerPath;
    if (innerRadius > 0)
        innerPath.addRoundedRect(QRectF(inner.x(), inner.y(), inner.width(), inner.height()), innerRadius,
                                 innerRadius);
    else
        innerPath.addRect(QRectF(inner.x(), inner.y(), inner.width(), inner.height()));
    p.fillPath(innerPath, QColor(brush));
}

void Canvas::ScaledLine(int x1, int y1, int x2, int y2) {
    NoteWritten({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
    if (x1 == x2) {
        const int lo = y2 >= y1 ? y1 : y2 + 1, hi = y2 >= y1 ? y2 - 1 : y1;
        if (lo <= hi) FillDevice(Device(x1), Device(lo), Device(x1 + 1), Device(hi + 1), penColor);
    } else if (y1 == y2) {
        const int lo = x2 >= x1 ? x1 : x2 + 1, hi = x2 >= x1 ? x2 - 1 : x1;
        if (lo <= hi) FillDevice(Device(lo), Device(y1), Device(hi + 1), Device(y1 + 1), penColor);
    }
}

void Canvas::ScaledDots(int x1, int y1, int x2, int y2, QRgb c) {
    NoteWritten({x1, y1, x2 - 1, y2 - 1});
    if (scale_ >= kEvenShadeScale) {
        // Dots this large read as a grid: the box is shaded evenly, half way to c, instead.
        const int left = std::max(0, Device(x1)), right = std::min(image_.width(), Device(x2));
        const int top = std::max(0, Device(y1)), bottom = std::min(image_.height(), Device(y2));
        const QRgb half = (c & 0xFEFEFEu) >> 1;
        const Rows rows(image_);
        for (int y = top; y < bottom; ++y) {
            QRgb* line = rows[y];
            for (int x = left; x < right; ++x) line[x] = 0xFF000000u | (((line[x] & 0xFEFEFEu) >> 1) + half);
        }
        return;
    }
    // Each dot of the pattern is one table pixel; only those that reach the picture are drawn.
    const int lastX = std::min(x2, Units(image_.width()) + 2), lastY = std::min(y2, Units(image_.height()) + 2);
    const int firstX = x1 < 0 ? x1 + ((-x1 + 1) / 2) * 2 : x1, firstY = y1 < 0 ? y1 + ((-y1 + 1) / 2) * 2 : y1;
    for (int y = firstY; y < lastY; y += 2) {
        const int dy0 = Device(y), dy1 = Device(y + 1);
        for (int x = firstX; x < lastX; x += 2) FillDevice(Device(x), dy0, Device(x + 1), dy1, c);
    }
}

void Canvas::ScaledTextOut(int x, int y, const QString& text) {
    const ScaledText& r = RenderScaledText(text, Device(fontHeight), fontColor, brushSolid, brushColor);
    const int left = Device(x) + r.dx, top = Device(y) + r.dy;
    NoteWritten(UnitsTouched(left, top, left + r.image.width(), top + r.image.height()));
    QPainter p(&image_);
    p.drawImage(left, top, r.image);
}

void Canvas::ScaledPicturePart(int x, int y, const QImage& picture, int width, int height) {
    // The picture fills the scaled box of its table units exactly; it is drawn a pixel larger
    // than that box can be, so the box's last pixels are cut off rather than left out.
    const int units = std::min(width, Units(picture.width())), rows = std::min(height, Units(picture.height()));
    if (units <= 0 || rows <= 0) return;
    NoteWritten({x, y, x + units - 1, y + rows - 1});
    DrawPicturePart(image_, Device(x), Device(y), picture, Device(x + units) - Device(x),
                    Device(y + rows) - Device(y));
}

}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing primitives every picture of the artwork shares: curves cut for large sizes, suit
// shapes, fitted letters, pictures in units and crisp frames.
#include "view/artwork_shapes.h"

#include <QLineF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>

namespace durak::artwork {

namespace {

// Qt's raster engine cuts curves into ever more pieces as they grow on the device, and above twice
// the size that costs more than the filling itself. So above size 1 every curve goes to the painter
// already cut here, into pieces a few device pixels long; at size 1 Qt draws the curves itself, so
// that the pictures in resources/ stay exactly what this code draws.
constexpr double kPiecePixels = 2.5;

double DeviceScale(const QPainter& g) { return std::sqrt(std::abs(g.worldTransform().determinant())); }
bool AtSizeOne(const QPainter& g) { return std::abs(DeviceScale(g) - 1) < 1e-9; }

QPainterPath Flattened(const QPainterPath& path, double scale) {
  QPainterPath flat;
  flat.setFillRule(path.fillRule());
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    if (e.isMoveTo()) {
      flat.moveTo(e);
    } else if (e.isLineTo()) {
      flat.lineTo(e);
    } else {  // a cubic curve: this element and the next two
      const QPointF p0 = flat.currentPosition(), p1 = e, p2 = path.elementAt(i + 1), p3 = path.elementAt(i + 2);
      i += 2;
      const double reach = (QLineF(p0, p1).length() + QLineF(p1, p2).length() + QLineF(p2, p3).length()) * scale;
      const int pieces = std::clamp(int(std::ceil(reach / kPiecePixels)), 2, 64);
      for (int k = 1; k <= pieces; ++k) {
        const double t = double(k) / pieces, u = 1 - t;
        flat.lineTo(u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3);
      }
    }
  }
  return flat;
}

}  // namespace

void Shape(QPainter& g, const QPainterPath& path) {
  if (AtSizeOne(g)) g.drawPath(path);
  else g.drawPath(Flattened(path, DeviceScale(g)));
}

void Ellipse(QPainter& g, QPointF centre, double rx, double ry) {
  if (AtSizeOne(g)) return g.drawEllipse(centre, rx, ry);
  QPainterPath p;
  p.addEllipse(centre, rx, ry);
  Shape(g, p);
}

void RoundedRect(QPainter& g, const QRectF& r, double rx, double ry) {
  if (AtSizeOne(g)) return g.drawRoundedRect(r, rx, ry);
  QPainterPath p;
  p.addRoundedRect(r, rx, ry);
  Shape(g, p);
}

bool IsRed(int suit) { return suit == kHearts || suit == kDiamonds; }
QColor SuitColour(int suit) { return IsRed(suit) ? kRed : kInk; }

// Both halves go into one path, turning the same way, so the seam down the middle fills without a hairline.
QPainterPath Mirrored(const QPainterPath& half) {
  QPainterPath p = half;
  p.addPath(QTransform::fromScale(-1, 1).map(half).toReversed());
  p.setFillRule(Qt::WindingFill);
  return p;
}

QPainterPath Joined(QPainterPath a, const QPainterPath& b) {
  a.addPath(b);
  a.setFillRule(Qt::WindingFill);
  return a;
}

namespace {

// Suit shapes in a unit box centred on the origin, point of a heart downwards.
QPainterPath HeartShape() {
  QPainterPath p;
  p.moveTo(0, 0.5);
  p.cubicTo(-0.12, 0.32, -0.5, 0.1, -0.5, -0.2);
  p.cubicTo(-0.5, -0.4, -0.37, -0.5, -0.25, -0.5);
  p.cubicTo(-0.1, -0.5, -0.02, -0.41, 0, -0.28);
  p.lineTo(0, 0.5);
  p.closeSubpath();
  return Mirrored(p);
}

QPainterPath StemShape() {
  QPainterPath p;
  p.moveTo(-0.03, 0.05);
  p.lineTo(0.03, 0.05);
  p.cubicTo(0.04, 0.3, 0.12, 0.44, 0.24, 0.5);
  p.lineTo(-0.24, 0.5);
  p.cubicTo(-0.12, 0.44, -0.04, 0.3, -0.03, 0.05);
  p.closeSubpath();
  return p;
}

QPainterPath SpadeShape() {
  QPainterPath p;
  p.moveTo(0, -0.5);
  p.cubicTo(-0.12, -0.32, -0.5, -0.12, -0.5, 0.1);
  p.cubicTo(-0.5, 0.28, -0.37, 0.36, -0.25, 0.36);
  p.cubicTo(-0.12, 0.36, -0.04, 0.3, 0, 0.2);
  p.lineTo(0, -0.5);
  p.closeSubpath();
  return Joined(Mirrored(p), StemShape());
}

QPainterPath ClubShape() {
  QPainterPath p;
  const double r = 0.235;
  p.addEllipse(QPointF(0, -0.265), r, r);
  p.addEllipse(QPointF(-0.265, 0.085), r, r);
  p.addEllipse(QPointF(0.265, 0.085), r, r);
  p.addEllipse(QPointF(0, 0.02), 0.13, 0.13);
  p.setFillRule(Qt::WindingFill);
  return Joined(p, StemShape());
}

QPainterPath DiamondShape() {
  QPainterPath p;
  p.moveTo(0, -0.5);
  p.quadTo(0.2, -0.22, 0.42, 0);
  p.quadTo(0.2, 0.22, 0, 0.5);
  p.quadTo(-0.2, 0.22, -0.42, 0);
  p.quadTo(-0.2, -0.22, 0, -0.5);
  p.closeSubpath();
  return p;
}

}  // namespace

// Built once: every card draws a dozen of them.
const QPainterPath& SuitShape(int suit) {
  static const QPainterPath shapes[4] = {SpadeShape(), HeartShape(), DiamondShape(), ClubShape()};
  return shapes[suit];
}

// Fills a suit symbol of size w × h centred at c; flipped symbols point the other way (lower half of a card).
void DrawSuit(QPainter& g, int suit, QPointF c, double w, double h, bool flipped, QColor colour) {
  QTransform t;
  t.translate(c.x(), c.y());
  if (flipped) t.rotate(180);
  t.scale(w, h);
  g.save();
  g.setPen(Qt::NoPen);
  g.setBrush(colour.isValid() ? colour : SuitColour(suit));
  Shape(g, t.map(SuitShape(suit)));
  g.restore();
}

namespace {

// A text outline scaled to fit a box, so that "10" and "В" get the same height in the corner.
QPainterPath FittedTextUncached(const QString& text, const QFont& font, QRectF box, bool keepAspect) {
  QPainterPath p;
  p.addText(0, 0, font, text);
  QRectF r = p.boundingRect();
  double sx = box.width() / r.width();
  double sy = box.height() / r.height();
  if (keepAspect) sx = std::min(sx, sy), sy = sx;
  QTransform t;
  t.translate(box.center().x(), box.center().y());
  t.scale(sx, sy);
  t.translate(-r.center().x(), -r.center().y());
  return t.map(p);
}

}  // namespace

// The outlines are in units, the same at every scale: each is made once (a glyph outline at a
// large size costs more than the card it is drawn on).
QPainterPath FittedText(const QString& text, const QFont& font, QRectF box, bool keepAspect) {
  using Key = std::tuple<QString, QString, double, double, double, double, bool>;
  static std::map<Key, QPainterPath> made;
  static std::mutex guard;
  const Key key{text, font.key(), box.x(), box.y(), box.width(), box.height(), keepAspect};
  std::lock_guard lock(guard);
  auto it = made.find(key);
  if (it == made.end()) it = made.emplace(key, FittedTextUncached(text, font, box, keepAspect)).first;
  return it->second;
}

QFont BoldFont(const char* family) {
  QFont f(family);
  f.setPixelSize(100);
  f.setBold(true);
  return f;
}

// Light colours must be exactly white or yellow (the target mark keys on them): anything close snaps to the pure value.
void SnapLightColours(QImage& img) {
  const int width = img.width(), height = img.height();
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < width; ++x) {
      if ((line[x] | 0xFF000000u) == 0xFFFFFFFFu) continue;  // most of a card is already white
      int r = qRed(line[x]), gr = qGreen(line[x]), b = qBlue(line[x]);
      if (r < 191 || gr < 191) continue;  // too far from both white and yellow
      int toWhite = std::max({255 - r, 255 - gr, 255 - b});
      int toYellow = std::max({255 - r, 255 - gr, b});
      if (toWhite <= 64 && toWhite <= toYellow)
        line[x] = qRgb(255, 255, 255);
      else if (toYellow <= 64)
        line[x] = qRgb(255, 255, 0);
    }
  }
}

// A picture drawn in w x h units at the given scale: whole pixels, at least as many as the units take.
QImage NewPicture(int w, int h, QColor ground, double scale) {
  QImage img(PixelsFor(w, scale), PixelsFor(h, scale), QImage::Format_RGB32);
  img.fill(ground);
  return img;
}

// The painter draws in the picture's units: its w x h units cover the picture, but for less than a
// pixel along one side where the whole pixels round up. The scale is the same along both sides:
// strokes under an uneven scale leave Qt's fast path and take many times longer.
void InUnits(QPainter& g, const QImage& img, int w, int h) {
  if (img.width() == w && img.height() == h) return;
  const double k = std::min(img.width() / double(w), img.height() / double(h));
  g.scale(k, k);
}

// The one-pixel outline drawRect(r) gives at size 1; at other sizes a band of the scaled width
// along the scaled rectangle, so the line stays crisp and lies on the picture's own edges.
void PixelFrame(QPainter& g, const QImage& img, int w, int h, QRect r, QColor c) {
  g.save();
  g.setRenderHint(QPainter::Antialiasing, false);
  if (img.width() == w && img.height() == h) {
    g.setPen(c);
    g.setBrush(Qt::NoBrush);
    g.drawRect(r);
  } else {
    const double sx = img.width() / double(w), sy = img.height() / double(h);
    const int left = int(std::lround(r.left() * sx)), right = int(std::lround((r.right() + 2) * sx));
    const int top = int(std::lround(r.top() * sy)), bottom = int(std::lround((r.bottom() + 2) * sy));
    const int tx = std::max(1, int(std::lround(sx))), ty = std::max(1, int(std::lround(sy)));
    g.resetTransform();
    g.fillRect(left, top, right - left, ty, c);
    g.fillRect(left, bottom - ty, right - left, ty, c);
    g.fillRect(left, top, tx, bottom - top, c);
    g.fillRect(right - tx, top, tx, bottom - top, c);
  }
  g.restore();
}

// Small cards for the icons: a white card with a coloured pip, or a back.
void MiniCard(QPainter& g, QRectF r, double angle, int suit, bool back) {
  g.save();
  g.translate(r.center());
  g.rotate(angle);
  QRectF local(-r.width() / 2, -r.height() / 2, r.width(), r.height());
  g.setPen(QPen(kInk, 1));
  g.setBrush(back ? QColor(30, 60, 170) : kWhite);
  RoundedRect(g, local, 1.5, 1.5);
  if (back) {
    g.setPen(QPen(QColor(140, 170, 240), 1));
    g.setBrush(Qt::NoBrush);
    g.drawRect(local.adjusted(2, 2, -2, -2));
  } else {
    DrawSuit(g, suit, QPointF(0, 0), r.width() * 0.55, r.height() * 0.45);
  }
  g.restore();
}

QPainterPath ArrowUp(double cx, double top, double bottom, double head, double shaft) {
  QPainterPath p;
  double neck = top + head;
  p.moveTo(cx, top);
  p.lineTo(cx + head, neck);
  p.lineTo(cx + shaft / 2, neck);
  p.lineTo(cx + shaft / 2, bottom);
  p.lineTo(cx - shaft / 2, bottom);
  p.lineTo(cx - shaft / 2, neck);
  p.lineTo(cx - head, neck);
  p.closeSubpath();
  return p;
}

}  // namespace durak::artwork

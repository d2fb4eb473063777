// SPDX-License-Identifier: GPL-3.0-or-later
// The game's artwork drawn by code; every drawing is written in the units of its size-1 picture
// and the painter is scaled to the pixels asked for.
#include "view/artwork.h"

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <map>
#include <mutex>
#include <tuple>
#include <vector>

namespace durak::artwork {

namespace {

const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);
const QColor kRed(200, 0, 0);
const QColor kInk(0, 0, 0);
const QColor kBorder(40, 40, 40);
const QColor kRobeBlue(30, 50, 150);
const QColor kTableGreen(0, 128, 0);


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

// Built once: every card draws a dozen of them.
const QPainterPath& SuitShape(int suit) {
  static const QPainterPath shapes[4] = {SpadeShape(), HeartShape(), DiamondShape(), ClubShape()};
  return shapes[suit];
}

// Fills a suit symbol of size w × h centred at c; flipped symbols point the other way (lower half of a card).
void DrawSuit(QPainter& g, int suit, QPointF c, double w, double h, bool flipped = false,
              QColor colour = QColor()) {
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

// The outlines are in units, the same at every scale: each is made once (a glyph outline at a
// large size costs more than the card it is drawn on).
QPainterPath FittedText(const QString& text, const QFont& font, QRectF box, bool keepAspect = true) {
  using Key = std::tuple<QString, QString, double, double, double, double, bool>;
  static std::map<Key, QPainterPath> made;
  static std::mutex guard;
  const Key key{text, font.key(), box.x(), box.y(), box.width(), box.height(), keepAspect};
  std::lock_guard lock(guard);
  auto it = made.find(key);
  if (it == made.end()) it = made.emplace(key, FittedTextUncached(text, font, box, keepAspect)).first;
  return it->second;
}

QFont BoldFont(const char* family = "DejaVu Sans") {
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
QImage NewPicture(int w, int h, QColor ground, double scale = 1) {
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

void CardBorder(QPainter& g, const QImage& img) { PixelFrame(g, img, kCardW, kCardH, QRect(0, 0, kCardW - 1, kCardH - 1), kBorder); }

const char* RankText(int rank) {
  static const char* const texts[] = {"6", "7", "8", "9", "10", "В", "Д", "К", "Т"};
  return texts[rank - 6];
}

// One corner: the rank letter with a small suit under it; the painter is already turned for the lower corner.
void DrawCornerIndex(QPainter& g, int suit, int rank) {
  QFont f = BoldFont(rank == 10 ? "DejaVu Sans Condensed" : "DejaVu Sans");
  QString text = QString::fromUtf8(RankText(rank));
  QRectF box(1.5, 3, rank == 10 ? 12.5 : 11, 11);
  g.setPen(Qt::NoPen);
  g.setBrush(SuitColour(suit));
  Shape(g, FittedText(text, f, box, rank != 10));
  DrawSuit(g, suit, QPointF(box.center().x(), 21), 8.5, 9);
}

void DrawBothCorners(QPainter& g, int suit, int rank) {
  DrawCornerIndex(g, suit, rank);
  g.save();
  g.translate(kCardW, kCardH);
  g.rotate(180);
  DrawCornerIndex(g, suit, rank);
  g.restore();
}

// Pip centres of the number cards in the usual columns; pips below the middle are drawn upside down.
std::vector<QPointF> PipLayout(int rank) {
  const double l = 22.5, c = 35.5, r = 48.5;
  const double top = 17.5, bottom = 78.5, mid = 48;
  const double q1 = top + (bottom - top) / 3, q2 = top + 2 * (bottom - top) / 3;
  std::vector<QPointF> pips;
  auto column = [&](double x, std::initializer_list<double> ys) {
    for (double y : ys) pips.emplace_back(x, y);
  };
  if (rank <= 8) {
    column(l, {top, mid, bottom});
    column(r, {top, mid, bottom});
    if (rank >= 7) column(c, {(top + mid) / 2});
    if (rank == 8) column(c, {(mid + bottom) / 2});
  } else {
    column(l, {top, q1, q2, bottom});
    column(r, {top, q1, q2, bottom});
    if (rank == 9) column(c, {mid});
    if (rank == 10) column(c, {(top + q1) / 2, (q2 + bottom) / 2});
  }
  return pips;
}

void DrawPips(QPainter& g, int suit, int rank) {
  for (QPointF p : PipLayout(rank)) DrawSuit(g, suit, p, 12, 13, p.y() > 48.5);
}

void DrawAce(QPainter& g, int suit) {
  DrawSuit(g, suit, QPointF(35.5, 48), 32, 36);
  if (suit == kSpades) {
    // The ace of spades traditionally carries a little ornament.
    g.setPen(QPen(kWhite, 1.2));
    g.setBrush(Qt::NoBrush);
    Ellipse(g, QPointF(35.5, 46), 5, 5);
    g.setPen(Qt::NoPen);
    g.setBrush(kYellow);
    Ellipse(g, QPointF(35.5, 46), 2.5, 2.5);
  }
}

// Court figures ------------------------------------------------------------

struct Court {
  int suit;
  int rank;  // 11 jack, 12 queen, 13 king
  QColor robe;
  QColor trim;
};

// Crown for the king (pointed) and the queen (rounded), yellow with a dark outline.
void DrawCrown(QPainter& g, double cx, double y, double w, double h, bool king) {
  QPainterPath p;
  double l = cx - w / 2, r = cx + w / 2, base = y + h;
  p.moveTo(l, base);
  p.lineTo(l, y);
  if (king) {
    p.lineTo(cx - w / 4, y + h * 0.55);
    p.lineTo(cx, y - 1);
    p.lineTo(cx + w / 4, y + h * 0.55);
  } else {
    p.quadTo(cx - w / 4, y + h * 0.9, cx, y + h * 0.1);
    p.quadTo(cx + w / 4, y + h * 0.9, r, y);
  }
  p.lineTo(r, y);
  p.lineTo(r, base);
  p.closeSubpath();
  g.setPen(QPen(kInk, 0.9));
  g.setBrush(kYellow);
  Shape(g, p);
  g.setPen(Qt::NoPen);
  g.setBrush(kRed);
  Ellipse(g, QPointF(cx, base - h * 0.3), 1.2, 1.2);
}

// The upper half of a court card in the frame's own coordinates: x 0..44, the waist near y 40.
void DrawCourtHalf(QPainter& g, const Court& c) {
  const double cx = 23;
  const double headY = 16.5;  // centre of the face
  g.setRenderHint(QPainter::Antialiasing, true);

  // The queen's hair behind the head and shoulders.
  if (c.rank == 12) {
    QPainterPath hair;
    hair.moveTo(cx - 8.5, 30);
    hair.cubicTo(cx - 10, 18, cx - 9, 7, cx, 7);
    hair.cubicTo(cx + 9, 7, cx + 10, 18, cx + 8.5, 30);
    hair.closeSubpath();
    g.setPen(QPen(kInk, 0.8));
    g.setBrush(QColor(110, 55, 15));
    Shape(g, hair);
  }

  // Shoulders and robe with sleeves and a front panel.
  QPainterPath robe;
  robe.moveTo(3, 46);
  robe.lineTo(4, 33);
  robe.cubicTo(5, 28, 10, 26.5, 16, 26);
  robe.lineTo(30, 26);
  robe.cubicTo(36, 26.5, 41, 28, 42, 33);
  robe.lineTo(43, 46);
  robe.closeSubpath();
  g.setPen(QPen(kInk, 0.9));
  g.setBrush(c.robe);
  Shape(g, robe);
  g.setBrush(c.trim);
  g.drawRect(QRectF(cx - 4, 27, 8, 20));
  g.setPen(QPen(kInk, 0.8));
  g.drawLine(QPointF(11.5, 30), QPointF(13, 46));
  g.drawLine(QPointF(34.5, 30), QPointF(33, 46));
  g.setPen(Qt::NoPen);
  g.setBrush(kYellow);
  for (double y : {31.0, 35.5, 40.0}) Ellipse(g, QPointF(cx, y), 1.3, 1.3);
  // Yellow collar.
  QPainterPath collar;
  collar.moveTo(cx - 8, 25.5);
  collar.lineTo(cx + 8, 25.5);
  collar.lineTo(cx + 4, 29.5);
  collar.lineTo(cx - 4, 29.5);
  collar.closeSubpath();
  g.setPen(QPen(kInk, 0.8));
  g.setBrush(kYellow);
  Shape(g, collar);

  // Head and face.
  g.setPen(QPen(kInk, 0.9));
  g.setBrush(kWhite);
  Ellipse(g, QPointF(cx, headY), 6, 7);
  g.setPen(Qt::NoPen);
  g.setBrush(kInk);
  Ellipse(g, QPointF(cx - 2.3, headY - 1), 0.85, 0.95);
  Ellipse(g, QPointF(cx + 2.3, headY - 1), 0.85, 0.95);
  g.setPen(QPen(kInk, 0.7));
  g.drawLine(QPointF(cx, headY), QPointF(cx - 0.6, headY + 2));
  g.setPen(QPen(kRed, 1.0));
  g.drawLine(QPointF(cx - 1.6, headY + 4), QPointF(cx + 1.6, headY + 4));

  if (c.rank == 13) {
    // The king's beard.
    QPainterPath beard;
    beard.moveTo(cx - 6, headY + 1);
    beard.quadTo(cx - 5.5, headY + 10, cx, headY + 11);
    beard.quadTo(cx + 5.5, headY + 10, cx + 6, headY + 1);
    beard.quadTo(cx + 3, headY + 3.5, cx + 1.8, headY + 3.5);
    beard.lineTo(cx + 1.8, headY + 5);
    beard.lineTo(cx - 1.8, headY + 5);
    beard.lineTo(cx - 1.8, headY + 3.5);
    beard.quadTo(cx - 3, headY + 3.5, cx - 6, headY + 1);
    g.setPen(QPen(kInk, 0.8));
    g.setBrush(QColor(95, 95, 95));
    Shape(g, beard);
    DrawCrown(g, cx, 3, 13, 7, true);
  } else if (c.rank == 12) {
    DrawCrown(g, cx, 3.5, 11, 6, false);
  } else {
    // The jack's beret with a yellow band and a plume.
    QPainterPath beret;
    beret.moveTo(cx - 8.5, headY - 4);
    beret.cubicTo(cx - 8, headY - 12, cx + 8, headY - 12, cx + 8.5, headY - 4);
    beret.closeSubpath();
    g.setPen(QPen(kInk, 0.9));
    g.setBrush(c.trim);
    Shape(g, beret);
    g.setBrush(kYellow);
    g.drawRect(QRectF(cx - 8, headY - 5.5, 16, 2.2));
    QPainterPath plume;
    plume.moveTo(cx + 2, headY - 9);
    plume.cubicTo(cx + 4, headY - 15, cx + 8, headY - 15, cx + 9, headY - 16);
    plume.cubicTo(cx + 8, headY - 11, cx + 6, headY - 9, cx + 2, headY - 9);
    g.setBrush(c.robe);
    Shape(g, plume);
  }

  // What the figure holds, on the left: sceptre (king), flower (queen), halberd (jack).
  if (c.rank == 13) {
    g.setPen(QPen(kInk, 1.6));
    g.drawLine(QPointF(7.5, 42), QPointF(7.5, 9));
    g.setPen(QPen(kInk, 0.8));
    g.setBrush(kYellow);
    Ellipse(g, QPointF(7.5, 7.5), 2.6, 2.6);
  } else if (c.rank == 12) {
    g.setPen(QPen(QColor(0, 110, 0), 1.2));
    g.drawLine(QPointF(7.5, 42), QPointF(7.5, 12));
    g.setPen(QPen(kInk, 0.7));
    g.setBrush(kRed);
    for (int i = 0; i < 5; ++i) {
      double a = i * 2 * M_PI / 5 - M_PI / 2;
      Ellipse(g, QPointF(7.5 + 2.6 * std::cos(a), 9.5 + 2.6 * std::sin(a)), 1.7, 1.7);
    }
    g.setBrush(kYellow);
    Ellipse(g, QPointF(7.5, 9.5), 1.3, 1.3);
  } else {
    g.setPen(QPen(kInk, 1.6));
    g.drawLine(QPointF(7, 42), QPointF(7, 5));
    QPainterPath blade;
    blade.moveTo(7, 2);
    blade.lineTo(9.5, 7);
    blade.quadTo(12.5, 9, 11.5, 13);
    blade.lineTo(7, 10);
    blade.closeSubpath();
    g.setPen(QPen(kInk, 0.8));
    g.setBrush(QColor(150, 150, 150));
    Shape(g, blade);
  }
  // The hand that holds it.
  g.setPen(QPen(kInk, 0.8));
  g.setBrush(kWhite);
  Ellipse(g, QPointF(8.5, 35), 2.4, 2.2);

  // The suit in the free corner on the right.
  DrawSuit(g, c.suit, QPointF(38, 9), 8, 9);
}

void DrawCourtCard(QPainter& g, const QImage& img, int suit, int rank) {
  // The framed centre: x 13..57, y 6..89 (inclusive of the frame line).
  const QRectF frame(13.5, 6.5, 44, 83);
  const bool red = IsRed(suit);
  // Colours alternate by rank so that the three figures of one suit look different.
  const bool blueRobe = (rank == 12) ? red : !red;
  Court c{suit, rank, blueRobe ? kRobeBlue : kRed, blueRobe ? kRed : kRobeBlue};
  if (rank == 11) c.trim = QColor(0, 120, 0);

  g.save();
  g.setRenderHint(QPainter::Antialiasing, true);
  // Halves split by a slanted line through the centre, as on printed cards.
  QPainterPath upper;
  upper.moveTo(frame.left(), frame.top());
  upper.lineTo(frame.right(), frame.top());
  upper.lineTo(frame.right(), 44.5);
  upper.lineTo(frame.left(), 51.5);
  upper.closeSubpath();
  for (int half = 0; half < 2; ++half) {
    g.save();
    if (half == 1) {
      g.translate(kCardW, kCardH);
      g.rotate(180);
    }
    g.setClipPath(upper);
    g.translate(frame.left(), frame.top() + 1);
    DrawCourtHalf(g, c);
    g.restore();
  }
  g.setPen(QPen(kInk, 1.0));
  g.drawLine(QPointF(frame.left(), 51.5), QPointF(frame.right(), 44.5));
  g.restore();
  PixelFrame(g, img, kCardW, kCardH, QRect(13, 6, 44, 83), red ? kRed : kRobeBlue);
}

}  // namespace

int PixelsFor(int units, double scale) { return scale == 1 ? units : int(std::ceil(units * scale - 1e-9)); }

QImage CardFace(int suit, int rank, double scale) {
  QImage img = NewPicture(kCardW, kCardH, kWhite, scale);
  {
    QPainter g(&img);
    InUnits(g, img, kCardW, kCardH);
    g.setRenderHint(QPainter::Antialiasing, true);
    if (rank >= 11 && rank <= 13)
      DrawCourtCard(g, img, suit, rank);
    else if (rank == 14)
      DrawAce(g, suit);
    else
      DrawPips(g, suit, rank);
    DrawBothCorners(g, suit, rank);
  }
  SnapLightColours(img);
  QPainter g(&img);
  CardBorder(g, img);
  return img;
}

QImage CardBack(double scale) {
  QImage img = NewPicture(kCardW, kCardH, kWhite, scale);
  QPainter g(&img);
  InUnits(g, img, kCardW, kCardH);
  const QColor deep(20, 45, 140), light(120, 160, 235);
  const QRect field(4, 4, kCardW - 8, kCardH - 8);
  g.fillRect(field, deep);
  g.setClipRect(field);
  g.setRenderHint(QPainter::Antialiasing, true);
  g.setPen(QPen(light, 1.0));
  // A diagonal lattice anchored at the centre so that it is symmetric.
  const double step = 7;
  for (double d = -kCardH * 2; d < kCardH * 2; d += step) {
    g.drawLine(QPointF(35.5 + d - 60, 48 - 60), QPointF(35.5 + d + 60, 48 + 60));
    g.drawLine(QPointF(35.5 + d + 60, 48 - 60), QPointF(35.5 + d - 60, 48 + 60));
  }
  // Small dots in the lattice cells.
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(200, 215, 255));
  for (double y = 48 - 10 * step; y < 96; y += step)
    for (double x = 35.5 - 10 * step; x < 71; x += step) Ellipse(g, QPointF(x + step / 2, y), 0.9, 0.9);
  // A medallion in the middle.
  g.setPen(QPen(light, 1.2));
  g.setBrush(deep);
  QPainterPath rhomb;
  rhomb.moveTo(35.5, 30);
  rhomb.lineTo(51, 48);
  rhomb.lineTo(35.5, 66);
  rhomb.lineTo(20, 48);
  rhomb.closeSubpath();
  Shape(g, rhomb);
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(230, 200, 60));
  Ellipse(g, QPointF(35.5, 48), 5, 5);
  g.setBrush(deep);
  Ellipse(g, QPointF(35.5, 48), 2.2, 2.2);
  g.setClipping(false);
  PixelFrame(g, img, kCardW, kCardH, QRect(6, 6, kCardW - 13, kCardH - 13), light);
  PixelFrame(g, img, kCardW, kCardH, QRect(4, 4, kCardW - 9, kCardH - 9), deep);
  CardBorder(g, img);
  return img;
}

namespace {

// Small cards for the icons: a white card with a coloured pip, or a back.
void MiniCard(QPainter& g, QRectF r, double angle, int suit, bool back = false) {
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

QImage PanelIcon(double scale, const std::function<void(QPainter&)>& draw) {
  QImage img = NewPicture(32, 32, kTableGreen, scale);
  QPainter g(&img);
  InUnits(g, img, 32, 32);
  g.setRenderHint(QPainter::Antialiasing, true);
  draw(g);
  return img;
}

}  // namespace

QImage IconYourCards(double scale) {
  return PanelIcon(scale, [](QPainter& g) {
    MiniCard(g, QRectF(5, 6, 14, 20), -25, kClubs);
    MiniCard(g, QRectF(9, 4, 14, 20), 0, kSpades);
    MiniCard(g, QRectF(13, 6, 14, 20), 25, kHearts);
  });
}

QImage IconDeck(double scale) {
  return PanelIcon(scale, [](QPainter& g) {
    for (int i = 4; i >= 0; --i) MiniCard(g, QRectF(8 + i * 1.5, 4 + i * 1.5, 15, 21), 0, 0, true);
  });
}

QImage IconComputerCards(double scale) {
  return PanelIcon(scale, [](QPainter& g) {
    // A small monitor on a stand with two card backs on its screen.
    g.setPen(QPen(kInk, 1));
    g.setBrush(QColor(190, 190, 190));
    RoundedRect(g, QRectF(2.5, 3.5, 27, 20), 2, 2);
    g.setBrush(QColor(20, 20, 60));
    g.drawRect(QRectF(5.5, 6.5, 21, 14));
    g.setBrush(QColor(150, 150, 150));
    g.drawRect(QRectF(13.5, 23.5, 5, 3));
    RoundedRect(g, QRectF(8.5, 26.5, 15, 3), 1, 1);
    MiniCard(g, QRectF(9, 8, 8, 11), -10, 0, true);
    MiniCard(g, QRectF(15, 8, 8, 11), 10, 0, true);
  });
}

namespace {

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

}  // namespace

QImage IconHumanGoes(double scale) {
  return PanelIcon(scale, [](QPainter& g) {
    // A card pushed upwards across the table: the human attacks.
    MiniCard(g, QRectF(3, 9, 13, 18), -12, kHearts);
    g.setPen(QPen(kInk, 1));
    g.setBrush(kYellow);
    Shape(g, ArrowUp(21.5, 2.5, 29.5, 8, 6));
  });
}

QImage IconComputerGoes(double scale) {
  return PanelIcon(scale, [](QPainter& g) {
    // A card pushed downwards: the computer attacks.
    MiniCard(g, QRectF(16, 5, 13, 18), 12, kSpades);
    g.setPen(QPen(kInk, 1));
    g.setBrush(QColor(255, 90, 40));
    Shape(g, QTransform().translate(10.5, 32).scale(1, -1).map(ArrowUp(0, 2.5, 29.5, 8, 6)));
  });
}

QImage IconDefence(double scale) {
  return PanelIcon(scale, [](QPainter& g) {
    QPainterPath shield;
    shield.moveTo(16, 2.5);
    shield.cubicTo(21, 5, 25, 5.5, 28, 5.5);
    shield.cubicTo(28, 17, 25, 25, 16, 29.5);
    shield.cubicTo(7, 25, 4, 17, 4, 5.5);
    shield.cubicTo(7, 5.5, 11, 5, 16, 2.5);
    shield.closeSubpath();
    g.setPen(QPen(kInk, 1));
    g.setBrush(QColor(200, 200, 200));
    Shape(g, shield);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(30, 60, 170));
    Shape(g, QTransform().translate(16, 16).scale(0.78, 0.78).translate(-16, -16).map(shield));
    g.setBrush(kYellow);
    g.drawRect(QRectF(14.5, 7, 3, 17));
    g.drawRect(QRectF(9, 12.5, 14, 3));
  });
}

// Action button face: a dark green plate with the word on the table's green; the highlighted face has yellow letters.
QImage ButtonFace(const char* word, bool selected, double scale) {
  QImage img = NewPicture(96, 27, kTableGreen, scale);
  QPainter g(&img);
  InUnits(g, img, 96, 27);
  g.setRenderHint(QPainter::Antialiasing, true);
  g.setPen(QPen(selected ? kYellow : QColor(0, 175, 0), 1));
  g.setBrush(selected ? QColor(0, 104, 0) : QColor(0, 88, 0));
  RoundedRect(g, QRectF(1.5, 1.5, 93, 24), 4, 4);
  QPainterPath text = FittedText(QString::fromUtf8(word), BoldFont("DejaVu Sans"), QRectF(12, 7, 72, 13));
  g.setPen(QPen(QColor(0, 40, 0), 2.2));
  g.setBrush(Qt::NoBrush);
  Shape(g, text.translated(1, 1));
  g.setPen(Qt::NoPen);
  g.setBrush(selected ? kYellow : kWhite);
  Shape(g, text);
  return img;
}

namespace {

QImage TransparentPicture(int size) {
  QImage img(size, size, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  return img;
}

// A toolbar icon: drawn in its 16 units on a transparent square of size pixels.
QImage ToolIcon(int size, const std::function<void(QPainter&)>& draw) {
  QImage img = TransparentPicture(size);
  QPainter g(&img);
  InUnits(g, img, 16, 16);
  g.setRenderHint(QPainter::Antialiasing, true);
  draw(g);
  return img;
}

}  // namespace

QImage ToolNew(int size) {
  return ToolIcon(size, [](QPainter& g) {
    MiniCard(g, QRectF(1.5, 3.5, 9, 12), 0, kHearts);
    // A sparkle: something new.
    QPainterPath star;
    for (int i = 0; i < 8; ++i) {
      double a = i * M_PI / 4 - M_PI / 2, rad = i % 2 ? 1.4 : 4.2;
      QPointF p(11.5 + rad * std::cos(a), 4.5 + rad * std::sin(a));
      i ? star.lineTo(p) : star.moveTo(p);
    }
    star.closeSubpath();
    g.setPen(QPen(QColor(120, 90, 0), 0.8));
    g.setBrush(QColor(255, 210, 0));
    Shape(g, star);
  });
}

QImage ToolOptions(int size) {
  return ToolIcon(size, [](QPainter& g) {
    QPainterPath gear;
    const int teeth = 8;
    for (int i = 0; i < teeth * 4; ++i) {
      double a = i * 2 * M_PI / (teeth * 4);
      double rad = (i % 4 == 0 || i % 4 == 1) ? 7.2 : 5.2;
      QPointF p(8 + rad * std::cos(a), 8 + rad * std::sin(a));
      i ? gear.lineTo(p) : gear.moveTo(p);
    }
    gear.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(QPointF(8, 8), 2.3, 2.3);
    g.setPen(QPen(QColor(50, 50, 60), 0.9));
    g.setBrush(QColor(140, 145, 160));
    Shape(g, gear.subtracted(hole));
  });
}

QImage ToolExit(int size) {
  return ToolIcon(size, [](QPainter& g) {
    // A door ajar with an arrow leaving through it.
    g.setPen(QPen(QColor(60, 40, 20), 1));
    g.setBrush(QColor(150, 100, 50));
    g.drawRect(QRectF(1.5, 1.5, 8, 13));
    g.setBrush(QColor(200, 150, 90));
    QPolygonF leaf{{1.5, 1.5}, {6.5, 3.5}, {6.5, 15.5}, {1.5, 14.5}};
    g.drawPolygon(leaf);
    QPainterPath arrow = QTransform().translate(16, 8.5).rotate(90).map(ArrowUp(0, 0.5, 9.5, 4, 3));
    g.setPen(QPen(QColor(0, 80, 0), 0.8));
    g.setBrush(QColor(40, 180, 40));
    Shape(g, arrow);
  });
}

QImage ToolHelp(int size) {
  return ToolIcon(size, [](QPainter& g) {
    g.setPen(QPen(QColor(10, 40, 120), 1));
    g.setBrush(QColor(40, 100, 210));
    Ellipse(g, QPointF(8, 8), 7, 7);
    g.setPen(Qt::NoPen);
    g.setBrush(kWhite);
    Shape(g, FittedText("?", BoldFont("DejaVu Sans"), QRectF(4.5, 3, 7, 10)));
  });
}

// The program icon: a fan of three cards, drawn at any size.
QImage ProgramIcon(int size) {
  QImage img = TransparentPicture(size);
  QPainter g(&img);
  g.setRenderHint(QPainter::Antialiasing, true);
  g.scale(size / 64.0, size / 64.0);
  struct Fanned { double angle; int suit; const char* rank; };
  const Fanned fan[] = {{-24, kClubs, "В"}, {0, kSpades, "Т"}, {24, kHearts, "К"}};
  for (const Fanned& f : fan) {
    g.save();
    g.translate(32, 58);
    g.rotate(f.angle);
    QRectF card(-15, -52, 30, 42);
    g.setPen(QPen(QColor(30, 30, 30), 1.4));
    g.setBrush(kWhite);
    RoundedRect(g, card, 3, 3);
    g.setPen(Qt::NoPen);
    g.setBrush(SuitColour(f.suit));
    if (size >= 64) Shape(g, FittedText(QString::fromUtf8(f.rank), BoldFont(), QRectF(-13, -50, 7, 8)));
    // Every card shows its suit under the corner letter; the front card also a big pip.
    DrawSuit(g, f.suit, QPointF(-9.5, size >= 64 ? -37 : -44), 7, 8);
    if (&f == &fan[2]) DrawSuit(g, f.suit, QPointF(1, -28), 15, 17);
    g.restore();
  }
  return img;
}


QImage TablePicture(const QString& name, double scale) {
  for (int suit = 0; suit < 4; ++suit) {
    const QString word = QString::fromLatin1(kSuitWords[suit]);
    if (!name.startsWith(word)) continue;
    bool ok = false;
    const int rank = name.mid(word.size()).toInt(&ok);
    if (ok && rank >= 6 && rank <= 14) return CardFace(suit, rank, scale);
  }
  struct Named {
    const char* name;
    QImage (*draw)(double);
  };
  static const Named kIcons[] = {{"FACEOFF", CardBack},         {"YOURCARDS", IconYourCards},
                                 {"KOLODA", IconDeck},           {"COMPCARDS", IconComputerCards},
                                 {"HGO", IconHumanGoes},         {"CGO", IconComputerGoes},
                                 {"DEFENCE", IconDefence}};
  for (const Named& n : kIcons)
    if (name == QLatin1String(n.name)) return n.draw(scale);
  struct Button {
    const char* name;
    const char* word;
    bool selected;
  };
  static const Button kButtons[] = {{"BITONORMAL", "БИТО", false}, {"BITOSELECTED", "БИТО", true},
                                    {"TAKENORMAL", "БЕРУ", false}, {"TAKESELECTED", "БЕРУ", true},
                                    {"GIVENORMAL", "БЕРИ", false}, {"GIVESELECTED", "БЕРИ", true}};
  for (const Button& b : kButtons)
    if (name == QLatin1String(b.name)) return ButtonFace(b.word, b.selected, scale);
  return QImage();
}

QImage IconPicture(const QString& name, int size) {
  if (name == QLatin1String("TB_NEW")) return ToolNew(size);
  if (name == QLatin1String("TB_OPTIONS")) return ToolOptions(size);
  if (name == QLatin1String("TB_EXIT")) return ToolExit(size);
  if (name == QLatin1String("TB_HELP")) return ToolHelp(size);
  if (name.startsWith(QLatin1String("ICON"))) return ProgramIcon(size);
  return QImage();
}

}  // namespace durak::artwork

// SPDX-License-Identifier: GPL-3.0-or-later
// The court figures of the jack, queen and king, drawn into a card face.
#include "view/court_art.h"

#include <QPainterPath>

#include "view/artwork.h"
#include "view/artwork_shapes.h"

namespace durak::artwork {

namespace {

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

}  // namespace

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

}  // namespace durak::artwork

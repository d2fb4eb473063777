// SPDX-License-Identifier: GPL-3.0-or-later
// Card faces and the card back, drawn at any size: corner indices, pips, aces, and the court
// figures from court_art.cpp.
#include <QPainter>
#include <QPainterPath>

#include <vector>

#include "view/artwork.h"
#include "view/artwork_shapes.h"
#include "view/court_art.h"

namespace durak::artwork {

namespace {

void CardBorder(QPainter& g, const QImage& img) { PixelFrame(g, img, kCardW, kCardH, QRect(0, 0, kCardW - 1, kCardH - 1), kBorder); }

const char* RankText(int rank, const Lettering& lettering) {
  static const char* const numbers[] = {"6", "7", "8", "9", "10"};
  return rank <= 10 ? numbers[rank - 6] : lettering.rankLetters[rank - 11];
}

// One corner: the rank letter with a small suit under it; the painter is already turned for the lower corner.
void DrawCornerIndex(QPainter& g, int suit, int rank, const Lettering& lettering) {
  QFont f = BoldFont(rank == 10 ? "DejaVu Sans Condensed" : "DejaVu Sans");
  QString text = QString::fromUtf8(RankText(rank, lettering));
  QRectF box(1.5, 3, rank == 10 ? 12.5 : 11, 11);
  g.setPen(Qt::NoPen);
  g.setBrush(SuitColour(suit));
  Shape(g, FittedText(text, f, box, rank != 10));
  DrawSuit(g, suit, QPointF(box.center().x(), 21), 8.5, 9);
}

void DrawBothCorners(QPainter& g, int suit, int rank, const Lettering& lettering) {
  DrawCornerIndex(g, suit, rank, lettering);
  g.save();
  g.translate(kCardW, kCardH);
  g.rotate(180);
  DrawCornerIndex(g, suit, rank, lettering);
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

}  // namespace

QImage CardFace(int suit, int rank, double scale, const Lettering& lettering) {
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
    DrawBothCorners(g, suit, rank, lettering);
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

}  // namespace durak::artwork

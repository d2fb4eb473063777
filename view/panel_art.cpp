// SPDX-License-Identifier: GPL-3.0-or-later
// The panel icons of the table and the faces of its action button, drawn at any size.
#include <QPainter>
#include <QPainterPath>

#include <functional>

#include "view/artwork.h"
#include "view/artwork_shapes.h"

namespace durak::artwork {

namespace {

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

}  // namespace durak::artwork

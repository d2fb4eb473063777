// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar icons and the program icon, drawn at any size with transparency.
#include <QPainter>
#include <QPainterPath>

#include <functional>

#include "view/artwork.h"
#include "view/artwork_shapes.h"

namespace durak::artwork {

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

QImage ToolHint(int size) {
  return ToolIcon(size, [](QPainter& g) {
    // A lit bulb: an idea for the next move.
    QPainterPath bulb;
    bulb.addEllipse(QPointF(8, 6.2), 4.8, 4.8);
    QPainterPath neck;
    neck.addRect(QRectF(5.6, 9, 4.8, 3));
    g.setPen(QPen(QColor(120, 90, 0), 0.8));
    g.setBrush(QColor(255, 220, 40));
    Shape(g, bulb.united(neck));
    g.setPen(QPen(QColor(70, 70, 80), 0.9));
    g.setBrush(QColor(150, 150, 165));
    g.drawRect(QRectF(5.8, 12, 4.4, 2.6));
    g.setPen(QPen(QColor(255, 255, 230), 1.1));
    g.setBrush(Qt::NoBrush);
    g.drawArc(QRectF(4.8, 3, 4.4, 4.4), 100 * 16, 80 * 16);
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

}  // namespace durak::artwork

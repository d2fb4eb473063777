// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing primitives every picture of the artwork shares. Each drawing is written in the units
// of its size-1 picture and the painter is scaled to the pixels asked for.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "view/artwork.h"

namespace durak::artwork {

inline const QColor kWhite(255, 255, 255);
inline const QColor kYellow(255, 255, 0);
inline const QColor kRed(200, 0, 0);
inline const QColor kInk(0, 0, 0);
inline const QColor kBorder(40, 40, 40);
inline const QColor kRobeBlue(30, 50, 150);
inline const QColor kTableGreen(0, 128, 0);

// Fills or strokes a path with the painter's brush and pen; above size 1 the curves are cut into
// short straight pieces first (Qt's raster engine cuts large curves far finer, at a high cost).
void Shape(QPainter& g, const QPainterPath& path);
void Ellipse(QPainter& g, QPointF centre, double rx, double ry);
void RoundedRect(QPainter& g, const QRectF& r, double rx, double ry);

bool IsRed(int suit);
QColor SuitColour(int suit);
// Both halves go into one path, turning the same way, so the seam down the middle fills without a hairline.
QPainterPath Mirrored(const QPainterPath& half);
QPainterPath Joined(QPainterPath a, const QPainterPath& b);
// A suit symbol in a unit box centred on the origin, point of a heart downwards.
const QPainterPath& SuitShape(int suit);
// Fills a suit symbol of size w × h centred at c; flipped symbols point the other way (lower half of a card).
void DrawSuit(QPainter& g, int suit, QPointF c, double w, double h, bool flipped = false, QColor colour = QColor());

// A text outline scaled to fit a box, so that "10" and "В" get the same height in the corner; made
// once for each text, font and box.
QPainterPath FittedText(const QString& text, const QFont& font, QRectF box, bool keepAspect = true);
QFont BoldFont(const char* family = "DejaVu Sans");

// Light colours must be exactly white or yellow (the target mark keys on them): anything close snaps to the pure value.
void SnapLightColours(QImage& img);
// A picture drawn in w x h units at the given scale: whole pixels, at least as many as the units take.
QImage NewPicture(int w, int h, QColor ground, double scale = 1);
// The painter draws in the picture's units, with one scale along both sides.
void InUnits(QPainter& g, const QImage& img, int w, int h);
// The one-pixel outline drawRect(r) gives at size 1; at other sizes a band of the scaled width
// along the scaled rectangle, so the line stays crisp and lies on the picture's own edges.
void PixelFrame(QPainter& g, const QImage& img, int w, int h, QRect r, QColor c);

// Small cards for the icons: a white card with a coloured pip, or a back, turned by angle about its centre.
void MiniCard(QPainter& g, QRectF r, double angle, int suit, bool back = false);
// An upward arrow: its point at (cx, top), the head's half-width head, the shaft's width shaft.
QPainterPath ArrowUp(double cx, double top, double bottom, double head, double shaft);

}  // namespace durak::artwork

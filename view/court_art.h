// SPDX-License-Identifier: GPL-3.0-or-later
// The court figures of the jack, queen and king, drawn into a card face.
#pragma once

#include <QImage>
#include <QPainter>

namespace durak::artwork {

// Draws the framed figure of rank 11..13 into the face img, the painter in card units.
void DrawCourtCard(QPainter& g, const QImage& img, int suit, int rank);

}  // namespace durak::artwork

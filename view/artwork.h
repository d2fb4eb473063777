// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own artwork drawn by code at any size: card faces and back, panel icons, button
// faces, toolbar and program icons. The pictures in resources/ are these drawings at size 1.
#pragma once

#include <QImage>
#include <QString>

namespace durak::artwork {

constexpr int kCardW = 71;
constexpr int kCardH = 96;

// Suits in card-code order, as their picture names spell them.
enum Suit { kSpades, kHearts, kDiamonds, kClubs };
inline constexpr const char* kSuitWords[4] = {"PIKI", "CHERVI", "BUBI", "KRESTI"};

// Whole pixels a picture of the given units takes at scale: never fewer than the scaled size, so a
// picture always covers the box it is drawn into.
int PixelsFor(int units, double scale);

// Table pictures, PixelsFor(w, scale) x PixelsFor(h, scale) for their w x h units at size 1.
QImage CardFace(int suit, int rank, double scale = 1);  // rank 6..14
QImage CardBack(double scale = 1);
QImage IconYourCards(double scale = 1);
QImage IconDeck(double scale = 1);
QImage IconComputerCards(double scale = 1);
QImage IconHumanGoes(double scale = 1);
QImage IconComputerGoes(double scale = 1);
QImage IconDefence(double scale = 1);
QImage ButtonFace(const char* word, bool selected, double scale = 1);

// Toolbar icons (16 units) and the program icon (64 units), size x size pixels with transparency.
QImage ToolNew(int size = 16);
QImage ToolOptions(int size = 16);
QImage ToolExit(int size = 16);
QImage ToolHelp(int size = 16);
QImage ToolHint(int size = 16);
QImage ProgramIcon(int size);

// A table picture by its resource name (FACEOFF, PIKI6 .. KRESTI14, YOURCARDS, BITONORMAL, ...)
// at scale; a null picture for a name that is not one.
QImage TablePicture(const QString& name, double scale);
// A toolbar icon (TB_NEW, ...) or the program icon (ICON) at size x size pixels; null for other names.
QImage IconPicture(const QString& name, int size);

}  // namespace durak::artwork

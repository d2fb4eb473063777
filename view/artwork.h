// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own artwork drawn by code at any size: card faces and back, panel icons, button
// faces, toolbar and program icons. The pictures in resources/ are these drawings at size 1.
#pragma once

#include <QImage>
#include <QString>
#include <span>

namespace durak::artwork {

constexpr int kCardW = 71;
constexpr int kCardH = 96;

// Suits in card-code order, as their picture names spell them.
enum Suit { kSpades, kHearts, kDiamonds, kClubs };
inline constexpr const char* kSuitWords[4] = {"PIKI", "CHERVI", "BUBI", "KRESTI"};

// The words and letters the table's pictures carry in one language: the action button's three
// faces and the corner letters of the jack, queen, king and ace. The Russian pictures have the plain
// names (BITONORMAL, PIKI11); those of another lettering are "<language>/<name>" (en/BITONORMAL).
struct Lettering {
  const char* language;
  const char* buttonWords[3];  // BITO.., TAKE.., GIVE.. faces
  const char* rankLetters[4];  // ranks 11..14
};
inline constexpr Lettering kRussianLettering{"ru", {"БИТО", "БЕРУ", "БЕРИ"}, {"В", "Д", "К", "Т"}};
inline constexpr Lettering kEnglishLettering{"en", {"DONE", "TAKE", "TAKE IT"}, {"J", "Q", "K", "A"}};
// Every lettering there are pictures of, Russian first.
std::span<const Lettering> Letterings();
// The lettering of that language; nullptr for one there are no pictures of.
const Lettering* LetteringFor(const QString& language);
// True for the pictures that carry words or letters: the button faces, the faces of ranks 11..14.
bool IsLettered(const QString& plainName);
// The name of that picture in the lettering: plainName itself in Russian, or "<language>/<plainName>"
// for a lettered picture.
QString LetteredName(const QString& plainName, const Lettering& lettering);

// Whole pixels a picture of the given units takes at scale: never fewer than the scaled size, so a
// picture always covers the box it is drawn into.
int PixelsFor(int units, double scale);

// Table pictures, PixelsFor(w, scale) x PixelsFor(h, scale) for their w x h units at size 1.
QImage CardFace(int suit, int rank, double scale = 1, const Lettering& lettering = kRussianLettering);  // rank 6..14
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

// A table picture by its resource name (FACEOFF, PIKI6 .. KRESTI14, YOURCARDS, BITONORMAL, ...,
// en/BITONORMAL, en/PIKI11, ...) at scale; a null picture for a name that is not one.
QImage TablePicture(const QString& name, double scale);
// A toolbar icon (TB_NEW, ...) or the program icon (ICON) at size x size pixels; null for other names.
QImage IconPicture(const QString& name, int size);

}  // namespace durak::artwork

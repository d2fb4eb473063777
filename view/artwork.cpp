// SPDX-License-Identifier: GPL-3.0-or-later
// The game's artwork by name: the pictures of the table and the icons, each drawn by code at the
// size asked for (card_art, court_art, panel_art, icon_art).
#include "view/artwork.h"

#include <cmath>

namespace durak::artwork {

// Turns a picture's name into a drawing at the wanted scale. TablePicture splits off a language
// prefix, then tries the rest as a card face, an icon and a button face; a name that fits none
// gives a null image. LetteredName builds the prefixed names that TablePicture takes apart, and
// both treat the first entry of kLetterings as the language without a prefix. Sizes round up, less
// a tiny amount that absorbs floating-point error: 50 units at 1.1 come out just above 55 and must
// give 55, not 56.
int PixelsFor(int units, double scale) { return scale == 1 ? units : int(std::ceil(units * scale - 1e-9)); }

namespace {

// The order matters: entry 0 is the lettering with plain names, and it is recognised by its
// address in this array.
constexpr Lettering kLetterings[] = {kRussianLettering, kEnglishLettering};

struct Button {
  const char* name;
  int word;  // in Lettering::buttonWords
  bool selected;
};
constexpr Button kButtons[] = {{"BITONORMAL", 0, false}, {"BITOSELECTED", 0, true}, {"TAKENORMAL", 1, false},
                               {"TAKESELECTED", 1, true}, {"GIVENORMAL", 2, false}, {"GIVESELECTED", 2, true}};

// The suit and rank of a face's name (PIKI6 .. KRESTI14); false for another name.
bool ParseFace(const QString& name, int& suit, int& rank) {
  // suit and rank are written even when the result is false (suit ends at 4 if no word fits), so
  // use them only after true.
  for (suit = 0; suit < 4; ++suit) {
    const QString word = QString::fromLatin1(kSuitWords[suit]);
    if (!name.startsWith(word)) continue;
    bool ok = false;
    rank = name.mid(word.size()).toInt(&ok);
    // Rebuilding the name refuses other spellings of a number: "PIKI06" parses as 6 but is not
    // "PIKI6".
    if (ok && rank >= 6 && rank <= 14 && name == word + QString::number(rank)) return true;
  }
  return false;
}

}  // namespace

std::span<const Lettering> Letterings() { return kLetterings; }

const Lettering* LetteringFor(const QString& language) {
  for (const Lettering& l : kLetterings)
    if (language == QLatin1String(l.language)) return &l;
  return nullptr;
}

bool IsLettered(const QString& plainName) {
  int suit = 0, rank = 0;
  if (ParseFace(plainName, suit, rank)) return rank >= 11;
  for (const Button& b : kButtons)
    if (plainName == QLatin1String(b.name)) return true;
  return false;
}

QString LetteredName(const QString& plainName, const Lettering& lettering) {
  // Compares addresses, so the lettering must come from Letterings() or LetteringFor; a copy of
  // the first entry would get a prefix.
  if (&lettering == &kLetterings[0] || !IsLettered(plainName)) return plainName;
  return QString::fromLatin1(lettering.language) + QLatin1Char('/') + plainName;
}

QImage TablePicture(const QString& name, double scale) {
  // A lettered picture of another language: "<language>/<plain name>".
  const Lettering* lettering = &kLetterings[0];
  QString plain = name;
  if (const qsizetype slash = name.indexOf(QLatin1Char('/')); slash >= 0) {
    lettering = LetteringFor(name.left(slash));
    plain = name.mid(slash + 1);
    // Keeps one name per picture: "ru/PIKI11" and "en/PIKI6" are both refused, as their pictures
    // have plain names.
    if (!lettering || lettering == &kLetterings[0] || !IsLettered(plain)) return QImage();
  }
  if (int suit = 0, rank = 0; ParseFace(plain, suit, rank)) return CardFace(suit, rank, scale, *lettering);
  struct Named {
    const char* name;
    QImage (*draw)(double);
  };
  static const Named kIcons[] = {{"FACEOFF", CardBack},         {"YOURCARDS", IconYourCards},
                                 {"KOLODA", IconDeck},           {"COMPCARDS", IconComputerCards},
                                 {"HGO", IconHumanGoes},         {"CGO", IconComputerGoes},
                                 {"DEFENCE", IconDefence}};
  for (const Named& n : kIcons)
    if (plain == QLatin1String(n.name)) return n.draw(scale);
  for (const Button& b : kButtons)
    if (plain == QLatin1String(b.name)) return ButtonFace(lettering->buttonWords[b.word], b.selected, scale);
  return QImage();
}

QImage IconPicture(const QString& name, int size) {
  if (name == QLatin1String("TB_NEW")) return ToolNew(size);
  if (name == QLatin1String("TB_OPTIONS")) return ToolOptions(size);
  if (name == QLatin1String("TB_EXIT")) return ToolExit(size);
  if (name == QLatin1String("TB_HELP")) return ToolHelp(size);
  if (name == QLatin1String("TB_HINT")) return ToolHint(size);
  // Any name that begins with ICON gives the same drawing.
  if (name.startsWith(QLatin1String("ICON"))) return ProgramIcon(size);
  return QImage();
}

}  // namespace durak::artwork

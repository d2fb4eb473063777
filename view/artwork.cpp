// SPDX-License-Identifier: GPL-3.0-or-later
// The game's artwork by name: the pictures of the table and the icons, each drawn by code at the
// size asked for (card_art, court_art, panel_art, icon_art).
#include "view/artwork.h"

#include <cmath>

namespace durak::artwork {

int PixelsFor(int units, double scale) { return scale == 1 ? units : int(std::ceil(units * scale - 1e-9)); }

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
  if (name == QLatin1String("TB_HINT")) return ToolHint(size);
  if (name.startsWith(QLatin1String("ICON"))) return ProgramIcon(size);
  return QImage();
}

}  // namespace durak::artwork

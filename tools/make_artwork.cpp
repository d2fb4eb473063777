// SPDX-License-Identifier: GPL-3.0-or-later
// Writes every picture of the game (card faces and back, panel icons, button faces, toolbar and program icons) as PNG files;
// the pictures with words or letters also in every other lettering, each in a folder of its language (en/BITONORMAL.png).
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdio>
#include <vector>

#include "view/artwork.h"

namespace {

using namespace durak::artwork;

const QColor kTableGreen(0, 128, 0);

bool Save(const QImage& img, const QDir& dir, const QString& name) {
  QString path = dir.filePath(name + ".png");
  if (!img.save(path, "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

// Lays out all card pictures on one sheet for a quick look (optional second argument).
void SaveContactSheet(const QString& path, const std::vector<QImage>& cards, const std::vector<QImage>& small) {
  const int cols = 9, gap = 6, scale = 2;
  int rows = (int(cards.size()) + cols - 1) / cols;
  QImage sheet((kCardW + gap) * cols * scale + gap, (kCardH + gap) * rows * scale + 140, QImage::Format_RGB32);
  sheet.fill(kTableGreen);
  QPainter g(&sheet);
  for (size_t i = 0; i < cards.size(); ++i) {
    int x = gap + int(i % cols) * (kCardW + gap) * scale, y = gap + int(i / cols) * (kCardH + gap) * scale;
    g.drawImage(QRect(x, y, kCardW * scale, kCardH * scale), cards[i]);
  }
  int x = gap, y = (kCardH + gap) * rows * scale + 10;
  for (const QImage& s : small) {
    g.drawImage(QRect(x, y, s.width() * scale, s.height() * scale), s);
    x += s.width() * scale + gap;
    if (x > sheet.width() - 200) x = gap, y += 70;
  }
  sheet.save(path);
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: make_artwork <output folder> [contact sheet.png]\n"
                         "  (the program's icons go to <output folder>/../icons/hicolor)\n");
    return 2;
  }
  QDir dir(QString::fromLocal8Bit(argv[1]));
  if (!dir.exists() && !QDir().mkpath(dir.path())) {
    std::fprintf(stderr, "cannot create %s\n", argv[1]);
    return 1;
  }
  bool ok = true;
  std::vector<QImage> cards, small;

  QImage back = CardBack();
  ok &= Save(back, dir, "FACEOFF");
  cards.push_back(back);
  for (int suit = 0; suit < 4; ++suit)
    for (int rank = 6; rank <= 14; ++rank) {
      QImage face = CardFace(suit, rank);
      ok &= Save(face, dir, QString("%1%2").arg(kSuitWords[suit]).arg(rank));
      cards.push_back(face);
    }

  const std::pair<const char*, QImage> pictures[] = {
      {"YOURCARDS", IconYourCards()},
      {"KOLODA", IconDeck()},
      {"COMPCARDS", IconComputerCards()},
      {"HGO", IconHumanGoes()},
      {"CGO", IconComputerGoes()},
      {"DEFENCE", IconDefence()},
      {"BITONORMAL", TablePicture("BITONORMAL", 1)},
      {"BITOSELECTED", TablePicture("BITOSELECTED", 1)},
      {"TAKENORMAL", TablePicture("TAKENORMAL", 1)},
      {"TAKESELECTED", TablePicture("TAKESELECTED", 1)},
      {"GIVENORMAL", TablePicture("GIVENORMAL", 1)},
      {"GIVESELECTED", TablePicture("GIVESELECTED", 1)},
      {"TB_NEW", ToolNew()},
      {"TB_OPTIONS", ToolOptions()},
      {"TB_EXIT", ToolExit()},
      {"TB_HELP", ToolHelp()},
      {"ICON32", ProgramIcon(32)},
      {"ICON64", ProgramIcon(64)},
      {"ICON128", ProgramIcon(128)},
  };
  for (const auto& [name, img] : pictures) {
    ok &= Save(img, dir, name);
    if (img.width() <= 96) small.push_back(img);
  }
  // The lettered pictures of the other languages: the same plates and faces, other words and letters.
  for (const Lettering& lettering : Letterings()) {
    if (&lettering == &Letterings()[0]) continue;
    const QString language = QString::fromLatin1(lettering.language);
    if (!dir.mkpath(language)) {
      std::fprintf(stderr, "cannot create %s/%s\n", argv[1], lettering.language);
      ok = false;
      continue;
    }
    QDir sub(dir.filePath(language));
    std::vector<QString> names;
    for (int suit = 0; suit < 4; ++suit)
      for (int rank = 11; rank <= 14; ++rank) names.push_back(QString("%1%2").arg(kSuitWords[suit]).arg(rank));
    for (const char* button : {"BITONORMAL", "BITOSELECTED", "TAKENORMAL", "TAKESELECTED", "GIVENORMAL", "GIVESELECTED"})
      names.push_back(QString::fromLatin1(button));
    for (const QString& name : names) {
      const QImage picture = TablePicture(LetteredName(name, lettering), 1);
      ok &= Save(picture, sub, name);
      (picture.height() == kCardH ? cards : small).push_back(picture);
    }
  }
  // The program's icon in the hicolor theme's sizes, each drawn for its size, beside the pictures folder.
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    QDir sized(dir.filePath(QString("../icons/hicolor/%1x%1/apps").arg(size)));
    ok &= QDir().mkpath(sized.path()) && Save(ProgramIcon(size), sized, "durak");
  }
  if (argc > 2) SaveContactSheet(QString::fromLocal8Bit(argv[2]), cards, small);
  return ok ? 0 : 1;
}

// Loading of the pictures from the program's resources.
#include "view/pictures.h"

#include <map>

#include <QImageReader>

#include "view/drawing.h"

// The picture resources live in a static library; their registration must be pulled in by name.
static void InitPictureResources() {
    static const bool done = [] {
        Q_INIT_RESOURCE(pictures);
        return true;
    }();
    (void)done;
}

namespace durak {

namespace {

// All pictures are kept opaque: drawing from a non-premultiplied format is many times slower.
QImage ReadRgb32(const QString& name) {
    InitPictureResources();
    QImageReader reader(QStringLiteral(":/pictures/") + name);
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull()) return image;
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

QString CardResourceName(int code) {
    static const char* const kSuitWords[] = {"PIKI", "CHERVI", "BUBI", "KRESTI"};
    return QString::fromLatin1(kSuitWords[(code - 1) / 9]) + QString::number((code - 1) % 9 + 6);
}

QImage LoadPicture(const QString& name) {
    QImage image = ReadRgb32(name);
    if (image.isNull()) throw PictureLoadError(name.toStdString());
    return image;
}

QImage LoadScratchPicture(const QString& name) {
    // Each resource is decoded once; every draw still takes a fresh (shared) copy of it.
    static std::map<QString, QImage> decoded;
    auto it = decoded.find(name);
    if (it == decoded.end()) it = decoded.emplace(name, ReadRgb32(name)).first;
    return it->second;
}

Pictures::Pictures()
    : BackBuffer(640, 460, QImage::Format_RGB32),
      FlightBackground(81, 106, QImage::Format_RGB32),
      MarkImage(71, 96, QImage::Format_RGB32) {
    BackBuffer.fill(kBlack);
    FlightBackground.fill(kBlack);
    MarkImage.fill(kBlack);
    CardImages[0] = LoadPicture(QStringLiteral("FACEOFF"));
    for (int code = 1; code <= 36; ++code) CardImages[code] = LoadPicture(CardResourceName(code));
    TrumpImage = QImage(96, 71, QImage::Format_RGB32);
    TrumpImage.fill(kBlack);
}

}  // namespace durak

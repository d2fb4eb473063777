// SPDX-License-Identifier: GPL-3.0-or-later
// Loading of the pictures from the program's resources.
#include "view/pictures.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>

#include "view/artwork.h"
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

std::string PictureLoadMessage(const std::string& resource) {
    return QCoreApplication::translate("Pictures", "Не удалось загрузить рисунок %1")
        .arg(QString::fromStdString(resource))
        .toStdString();
}

QString LocalPictureName(const QString& plainName) {
    // The catalogue names the lettering of its language's pictures, as Qt's own catalogues name
    // their layout direction: a language with no pictures of its own may borrow another's.
    //: The lettering of the table's pictures (the words on the action button, the corner letters of
    //: jack, queen, king and ace): one of those view/artwork draws, ru or en.
    const QString language = QCoreApplication::translate("TablePictures", "ru");
    if (language == QLatin1String("ru")) return plainName;
    const artwork::Lettering* lettering = artwork::LetteringFor(language);
    return lettering ? artwork::LetteredName(plainName, *lettering) : plainName;
}

QString CardResourceName(int code) {
    static const char* const kSuitWords[] = {"PIKI", "CHERVI", "BUBI", "KRESTI"};
    return QString::fromLatin1(kSuitWords[(code - 1) / 9]) + QString::number((code - 1) % 9 + 6);
}

namespace {
// The resource of card code c: the back (FACEOFF) for 0, else the face.
QString CardPictureName(int code) { return code == 0 ? QStringLiteral("FACEOFF") : CardResourceName(code); }
}  // namespace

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

namespace {

struct AtScale {
    double scale;
    std::map<QString, QImage> pictures;
};
// A resize asks for one new scale at a time; the pictures of the few before it stay for a
// window that is sized back and forth.
constexpr std::size_t kScalesKept = 3;
std::vector<AtScale> kept;

// Every table picture: the 36 faces, the back, the panel icons and the button faces.
const std::vector<QString>& PlainTableNames() {
    static const std::vector<QString> names = [] {
        std::vector<QString> all;
        for (int code = 1; code <= 36; ++code) all.push_back(CardResourceName(code));
        for (const char* name : {"FACEOFF", "YOURCARDS", "KOLODA", "COMPCARDS", "HGO", "CGO", "DEFENCE", "BITONORMAL",
                                 "BITOSELECTED", "TAKENORMAL", "TAKESELECTED", "GIVENORMAL", "GIVESELECTED"})
            all.push_back(QString::fromLatin1(name));
        return all;
    }();
    return names;
}

std::vector<QString> LocalNames(const std::vector<QString>& plainNames) {
    std::vector<QString> local;
    local.reserve(plainNames.size());
    for (const QString& name : plainNames) local.push_back(LocalPictureName(name));
    return local;
}

bool ScaledPictureReady(const QString& name, double scale) {
    for (const AtScale& a : kept)
        if (a.scale == scale) return a.pictures.count(name) != 0;
    return false;
}

std::map<QString, QImage>& KeptAt(double scale) {
    auto at = std::find_if(kept.begin(), kept.end(), [&](const AtScale& a) { return a.scale == scale; });
    if (at == kept.end()) {
        if (kept.size() >= kScalesKept) kept.erase(kept.begin());
        kept.push_back({scale, {}});
        at = kept.end() - 1;
    }
    return at->pictures;
}

// The names not kept at scale yet, each once, in the order given.
std::vector<QString> NotKept(const std::vector<QString>& names, double scale) {
    const std::map<QString, QImage>& pictures = KeptAt(scale);
    std::vector<QString> missing;
    for (const QString& name : names)
        if (!pictures.count(name) && std::find(missing.begin(), missing.end(), name) == missing.end())
            missing.push_back(name);
    return missing;
}

QImage Opaque(QImage picture) {
    return picture.isNull() ? picture : picture.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

const QImage& ScaledPicture(const QString& name, double scale) {
    std::map<QString, QImage>& pictures = KeptAt(scale);
    auto it = pictures.find(name);
    if (it == pictures.end()) it = pictures.emplace(name, Opaque(artwork::TablePicture(name, scale))).first;
    return it->second;
}

void Pictures::StopDrawing() const {
    if (!drawing_) return;
    std::unique_ptr<PictureBatch> batch = std::move(drawing_);
    std::map<QString, QImage>& pictures = KeptAt(batch->Scale());
    for (auto& [name, picture] : batch->Stop()) pictures.emplace(name, Opaque(std::move(picture)));
}

void Pictures::SetScale(double scale, const std::vector<QString>& soon) {
    if (scale == scale_) return;
    StopDrawing();
    scale_ = scale;
    prepared_ = 0;
    drawingRest_ = false;
    DrawSoon(soon);
    auto pixels = [scale](int units) { return artwork::PixelsFor(units, scale); };
    BackBuffer = QImage(pixels(640), pixels(460), QImage::Format_RGB32);
    FlightBackground = QImage(pixels(81), pixels(106), QImage::Format_RGB32);
    MarkImage = QImage(pixels(71), pixels(96), QImage::Format_RGB32);
    TrumpImage = QImage(pixels(96), pixels(71), QImage::Format_RGB32);
    // The buffer is painted whole by its owner straight after: filling its many megabytes here
    // would only cost.
    for (QImage* image : {&FlightBackground, &MarkImage, &TrumpImage}) image->fill(kBlack);
}

void Pictures::DrawSoon(const std::vector<QString>& names) {
    if (scale_ == 1) return;
    const std::vector<QString> missing = NotKept(LocalNames(names), scale_);
    if (missing.empty()) return;
    StopDrawing();
    drawing_ = std::make_unique<PictureBatch>(missing, scale_, missing.size());
    drawingRest_ = false;
}

const QImage& Pictures::AtScale(const QString& name) const {
    if (drawing_ && drawing_->Scale() != scale_) StopDrawing();  // drawing ahead for another scale
    if (drawing_) {
        std::map<QString, QImage>& pictures = KeptAt(scale_);
        if (!pictures.count(name))
            if (std::optional<QImage> drawn = drawing_->Take(name)) pictures.emplace(name, Opaque(std::move(*drawn)));
    }
    return ScaledPicture(name, scale_);
}

QImage& CardFaces::operator[](int code) const {
    QImage& face = faces_[code];
    QString& decodedFrom = names_[code];
    if (face.isNull() || !decodedFrom.isEmpty()) {
        const QString name = LocalPictureName(CardPictureName(code));
        if (face.isNull() || name != decodedFrom) {
            face = LoadPicture(name);
            decodedFrom = name;
        }
    }
    return face;
}

const QImage& Pictures::Card(int code) const {
    if (scale_ == 1) return CardImages[code];
    return AtScale(LocalPictureName(CardPictureName(code)));
}

bool Pictures::PrepareNext() {
    if (scale_ == 1) return false;
    const std::vector<QString> names = LocalNames(PlainTableNames());
    if (!drawingRest_) {
        // The table is shown: one thread draws the rest, the other cores stay free.
        drawingRest_ = true;
        StopDrawing();
        const std::vector<QString> missing = NotKept(names, scale_);
        if (!missing.empty()) drawing_ = std::make_unique<PictureBatch>(missing, scale_, 0);
    }
    for (; prepared_ < names.size(); ++prepared_) {
        if (!ScaledPictureReady(names[prepared_], scale_)) {
            AtScale(names[prepared_]);
            return true;
        }
    }
    StopDrawing();
    return false;
}

bool Pictures::DrawAhead(double scale) {
    if (scale == scale_ || scale == 1 || drawing_) return false;
    const std::vector<QString> missing = NotKept(LocalNames(PlainTableNames()), scale);
    if (missing.empty()) return false;
    drawing_ = std::make_unique<PictureBatch>(missing, scale, 0);
    return true;
}

QImage Pictures::ScratchPicture(const QString& name) const {
    const QString local = LocalPictureName(name);
    if (scale_ == 1) return LoadScratchPicture(local);
    return AtScale(local);
}

Pictures::Pictures()
    : TrumpImage(96, 71, QImage::Format_RGB32),
      BackBuffer(640, 460, QImage::Format_RGB32),
      FlightBackground(81, 106, QImage::Format_RGB32),
      MarkImage(71, 96, QImage::Format_RGB32) {
    BackBuffer.fill(kBlack);
    FlightBackground.fill(kBlack);
    MarkImage.fill(kBlack);
    TrumpImage.fill(kBlack);
    // The faces are decoded when first drawn (a window of another scale draws its own), so here
    // they are only looked for, back first, then in card order, those of the language shown too.
    InitPictureResources();
    auto lookFor = [](const QString& name) {
        if (!QFile::exists(QStringLiteral(":/pictures/") + name)) throw PictureLoadError(name.toStdString());
    };
    for (int code = 0; code <= 36; ++code) {
        const QString plain = CardPictureName(code), local = LocalPictureName(plain);
        lookFor(plain);
        if (local != plain) lookFor(local);
    }
}

}  // namespace durak

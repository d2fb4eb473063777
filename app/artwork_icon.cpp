// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/artwork_icon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <cmath>
#include <map>
#include <utility>

#include "view/artwork.h"
#include "view/pictures.h"

namespace durak {

namespace {

// The picture at px x px pixels: the resource where it has that size, else drawn for it.
QImage IconImage(const QString& name, int px) {
    static const std::pair<const char*, int> kResourceSizes[] = {{"TB_NEW", 16},  {"TB_OPTIONS", 16}, {"TB_EXIT", 16},
                                                                 {"TB_HELP", 16}, {"ICON32", 32},     {"ICON64", 64},
                                                                 {"ICON128", 128}};
    // Names starting with ICON stand for one another: "ICON32" asked for at 64 pixels gives the
    // ICON64 resource, and at 48 pixels, where no resource fits, it is drawn. A toolbar name
    // matches only itself, so TB_NEW at 32 pixels is drawn too.
    const bool program = name.startsWith(QLatin1String("ICON"));
    for (const auto& [resource, size] : kResourceSizes) {
        const QString other = QString::fromLatin1(resource);
        if (size == px && (other == name || (program && other.startsWith(QLatin1String("ICON")))))
            return QImage(QStringLiteral(":/pictures/") + other);
    }
    return artwork::IconPicture(name, px);
}

class ArtworkIconEngine : public QIconEngine {
public:
    explicit ArtworkIconEngine(QString name) : name_(std::move(name)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
        // The shorter side decides, rounded to whole device pixels: 16 x 20 at scale 1.5 gives 24.
        const int px = int(std::lround(std::min(size.width(), size.height()) * scale));
        // An empty size or zero scale ends here with a null pixmap, before anything is drawn or
        // cached.
        if (px <= 0) return QPixmap();
        // Normal, Active and Selected share one entry, since only Disabled changes the picture.
        const auto key = std::make_pair(px, mode == QIcon::Disabled);
        if (auto it = drawn_.find(key); it != drawn_.end()) return it->second;
        QPixmap pixmap = QPixmap::fromImage(IconImage(name_, px));
        // The current application style makes the greyed look, so a disabled icon matches the
        // other disabled controls.
        if (mode == QIcon::Disabled) {
            QStyleOption option;
            pixmap = QApplication::style()->generatedIconPixmap(QIcon::Disabled, pixmap, &option);
        }
        pixmap.setDevicePixelRatio(scale);
        return drawn_.emplace(key, pixmap).first->second;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        // A painter without a device counts as ratio 1.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, ratio));
    }

    // The size asked for is returned unchanged, because a picture can be drawn at sizes the
    // resources lack.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {QSize(16, 16), QSize(32, 32), QSize(64, 64), QSize(128, 128)};
    }
    QString key() const override { return QStringLiteral("durak-artwork"); }
    // The copy starts with an empty cache and belongs to the caller.
    QIconEngine* clone() const override { return new ArtworkIconEngine(name_); }

private:
    QString name_;
    std::map<std::pair<int, bool>, QPixmap> drawn_;
};

}  // namespace

// QIcon takes ownership of the engine, so nothing here deletes it.
QIcon ArtworkIcon(const QString& name) { return QIcon(new ArtworkIconEngine(name)); }

QPixmap ProgramIconPixmap(int size, double devicePixelRatio) {
    // Plain "ICON" is no resource name, but its prefix lets IconImage pick by size: 32 at ratio 2
    // takes ICON64.
    QPixmap pixmap = QPixmap::fromImage(IconImage(QStringLiteral("ICON"), int(std::lround(size * devicePixelRatio))));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

}  // namespace durak

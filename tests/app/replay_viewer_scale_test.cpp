// SPDX-License-Identifier: GPL-3.0-or-later
// The viewer's table at other sizes: on a screen of any pixel ratio (ctest runs this file again
// under QT_SCALE_FACTOR 1.25, 2 and 3) and in a larger window, the table fills its place, painted
// for that size: no black where the table should be, and not the table's own picture enlarged.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <cmath>

#include "app/replay_viewer.h"
#include "app/table_widget.h"

namespace durak::testing {
namespace {

// The same short game as the viewer's other tests.
const std::string kShortGame =
    "|:|6[49;<=>]6[123CD?]Hh4|6[9;<=>T]7[123CD?4]Gh9c?|6[;<=>TL]6[123CD4]Fc1hLc2|6[;<=>TS]7[3CD421L]E";

bool Near(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= 24 && std::abs(qGreen(a) - qGreen(b)) <= 24 &&
           std::abs(qBlue(a) - qBlue(b)) <= 24;
}

double ShareOf(const QImage& image, const std::function<bool(int, int)>& counts) {
    long n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += counts(x, y);
    return double(n) / (double(image.width()) * image.height());
}

// The viewer at the fourth step, its table enlarged by the window's size as asked.
struct ShownViewer {
    explicit ShownViewer(double enlarge) {
        viewer.ShowRecord(kShortGame, "test");
        for (int i = 0; i < 3; ++i) viewer.Forward();
        viewer.show();
        QApplication::processEvents();
        table = viewer.findChild<TableWidget*>();
        const QSize wanted(int(std::ceil(TableWidget::kClientWidth * enlarge)),
                           int(std::ceil(TableWidget::kClientHeight * enlarge)));
        viewer.resize(viewer.size() + wanted - table->size());
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
    // The table as the window shows it, in device pixels.
    QImage Grab() const {
        return table->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(table->TableRect());
    }
    ReplayViewer viewer;
    TableWidget* table = nullptr;
};

TEST(ReplayViewerScaled, TheTableIsPaintedForTheSizeItIsShownAt) {
    QImage own;  // the table's own picture, at scale 1
    {
        ReplayViewer reference;
        reference.ShowRecord(kShortGame, "test");
        for (int i = 0; i < 3; ++i) reference.Forward();
        own = reference.Picture().copy(0, 0, TableWidget::kClientWidth, TableWidget::kClientHeight);
    }
    for (double enlarge : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE("window " + std::to_string(enlarge) + " times the table, pixel ratio " +
                     std::to_string(qApp->devicePixelRatio()));
        const ShownViewer shown(enlarge);
        const double scale = shown.table->Scale();
        EXPECT_DOUBLE_EQ(scale, enlarge * qApp->devicePixelRatio());
        const QImage grab = shown.Grab();
        ASSERT_EQ(grab.size(), own.size() * scale);
        const QImage expected = own.scaled(grab.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);

        // The table's own picture has its black lines but nothing like a black band.
        const double black = ShareOf(grab, [&](int x, int y) { return (grab.pixel(x, y) & 0xFFFFFFu) == 0; });
        const double ownBlack = ShareOf(own, [&](int x, int y) { return (own.pixel(x, y) & 0xFFFFFFu) == 0; });
        EXPECT_LT(black, ownBlack + 0.01);
        for (int y = 0; y < grab.height(); ++y)
            ASSERT_NE(grab.pixel(grab.width() - 1, y) & 0xFFFFFFu, 0u) << "black at the right edge, row " << y;

        // Painted for its size: where the table's own picture enlarged differs clearly from it,
        // at the sharp edges of texts, figures and suits; at scale 1 it is that picture.
        const double differs =
            ShareOf(grab, [&](int x, int y) { return !Near(grab.pixel(x, y), expected.pixel(x, y)); });
        if (scale == 1) EXPECT_EQ(differs, 0);
        else EXPECT_GT(differs, 0.02);
    }
}

}  // namespace
}  // namespace durak::testing

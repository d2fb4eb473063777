// SPDX-License-Identifier: GPL-3.0-or-later
// Shared fixture of the view tests: a Qt GUI application for fonts, the real pictures and view
// drawing into its back buffer, fake timers, and faces whose pixels tell which card and offset they are.
#pragma once

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <memory>
#include <string>

#include "game/layout.h"
#include "tests/support/fakes.h"
#include "view/drawing.h"
#include "view/pictures.h"
#include "view/qt_table_view.h"

namespace durak::testing {

// Fonts need a GUI application; one lives for the whole test run.
inline void EnsureGuiApplication() {
    if (QGuiApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "test_view";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);  // deliberately kept until exit
}

// Synthetic face of card c: pixel (x, y) is RGB(100 + c, x, y), unlike any colour of the table.
inline QImage CodedFace(int c) {
    QImage face(71, 96, QImage::Format_RGB32);
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 71; ++x) face.setPixel(x, y, qRgb(100 + c, x, y));
    return face;
}
inline QRgb Coded(int card, int x, int y) { return qRgb(100 + card, x, y); }

// True when the w x h area of image at (x, y) equals picture's area at (sx, sy).
inline bool AreaEquals(const QImage& image, int x, int y, const QImage& picture, int sx, int sy, int w, int h) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if ((image.pixel(x + i, y + j) & 0xFFFFFFu) != (picture.pixel(sx + i, sy + j) & 0xFFFFFFu)) return false;
    return true;
}
inline bool ShowsPicture(const QImage& image, int x, int y, const QImage& picture) {
    return AreaEquals(image, x, y, picture, 0, 0, picture.width(), picture.height());
}
// True when every pixel of x1..x2, y1..y2 (inclusive) has colour c.
inline bool AreaIs(const QImage& image, int x1, int y1, int x2, int y2, QRgb c) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if ((image.pixel(x, y) & 0xFFFFFFu) != (c & 0xFFFFFFu)) return false;
    return true;
}

class ViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureGuiApplication();
        pictures = std::make_unique<Pictures>();
        for (int c = 0; c <= 36; ++c) pictures->CardImages[c] = CodedFace(c);
        for (int k = 1; k <= kTableSlots; ++k) {
            const Point p = SlotPosition(k);
            s.SlotX[k] = p.x;
            s.SlotY[k] = p.y;
        }
        s.Stock[0] = MakeCard(1, 9);  // trump hearts
        view = std::make_unique<QtTableView>(s, cfg, *pictures, blink, banner, [this](const QImage&) { ++refreshes; });
        Buffer().fill(kMarker);
    }

    QImage& Buffer() { return pictures->BackBuffer; }
    QRgb Px(int x, int y) { return Buffer().pixel(x, y) & 0xFFFFFFu; }
    static QRgb Rgb(QRgb c) { return c & 0xFFFFFFu; }

    void SetHumanHand(int n) {
        s.HumanCount = n;
        for (int i = 0; i < n; ++i) s.HumanHand[i] = static_cast<CardCode>(i + 1);
    }

    static constexpr QRgb kMarker = qRgb(1, 2, 3);  // "untouched"

    GameState s;
    Settings cfg;
    FakeTimer blink;
    FakeTimer banner;
    int refreshes = 0;
    std::unique_ptr<Pictures> pictures;
    std::unique_ptr<QtTableView> view;
};

}  // namespace durak::testing

// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon holds every hicolor size, each loaded at its own size.
#include <gtest/gtest.h>

#include <QImage>

#include "app/program_icon.h"

namespace durak::testing {
namespace {

TEST(ProgramIcon, EverySizeIsThereAtItsOwnSizeAndNotBlank) {
    const QIcon icon = ProgramIcon();
    ASSERT_FALSE(icon.isNull());
    for (int size : kProgramIconSizes) {
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        ASSERT_EQ(image.size(), QSize(size, size)) << size;
        int opaque = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) opaque += qAlpha(image.pixel(x, y)) == 255;
        EXPECT_GT(opaque, size * size / 4) << size;
    }
}

}  // namespace
}  // namespace durak::testing

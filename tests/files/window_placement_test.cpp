// SPDX-License-Identifier: GPL-3.0-or-later
// The window's size and state as the settings file keeps them: read, checked against the default
// and the screen, and written back.
#include <gtest/gtest.h>

#include "files/settings_store.h"
#include "files/window_placement.h"
#include "tests/support/temp_folder.h"

namespace durak {
namespace {

using testing::TempFolder;
using testing::WriteFile;

// The default and the screen differ in both directions, so a result shows which of the two it was
// taken from.
const QSize kDefault(634, 435);
const QSize kScreen(1920, 1050);

struct PlacementCase {
    const char* section;  // the [Window] section's lines
    // The size expected from PlacedSize; the two flags are compared with the settings as read.
    QSize opened;
    bool maximized, fullScreen;
};

TEST(WindowPlacement, TheKeptSizeIsCheckedBeforeTheWindowOpens) {
    // One unusable dimension throws away both: -900 by 700 opens at the default size, not at a
    // mix. Too small a size and the largest int also give the default, while 5000 is merely cut to
    // the screen, each dimension by itself, so 5000 by 700 opens as 1920 by 700.
    for (const PlacementCase& c : std::vector<PlacementCase>{
             {"", kDefault, false, false},
             {"Width=900\nHeight=700\n", {900, 700}, false, false},
             {"Width=900\nHeight=700\nMaximized=1\n", {900, 700}, true, false},
             {"Width=900\nHeight=700\nFullScreen=1\n", {900, 700}, false, true},
             {"Width=-900\nHeight=700\n", kDefault, false, false},
             {"Width=900\nHeight=-1\n", kDefault, false, false},
             {"Width=wide\nHeight=700\n", kDefault, false, false},
             {"Width=900\nHeight=\n", kDefault, false, false},
             {"Width=2147483647\nHeight=2147483647\n", kDefault, false, false},
             {"Width=100\nHeight=100\n", kDefault, false, false},
             {"Width=5000\nHeight=3000\n", kScreen, false, false},
             {"Width=5000\nHeight=700\n", {1920, 700}, false, false},
         }) {
        // A new folder for each row keeps the previous row's file out of the way.
        TempFolder dir;
        WriteFile(dir.Path("durak.INI"), std::string("[Window]\n") + c.section);
        const AppSettings s = ReadAppSettings(IniFile(dir.Path("durak.INI")), Identity{});
        EXPECT_EQ(PlacedSize(s.window, kDefault, kScreen), c.opened) << c.section;
        EXPECT_EQ(s.window.maximized, c.maximized) << c.section;
        EXPECT_EQ(s.window.fullScreen, c.fullScreen) << c.section;
    }
}

TEST(WindowPlacement, WrittenAsTheLastSectionAndReadBack) {
    TempFolder dir;
    IniFile file(dir.Path("durak.INI"));
    AppSettings s;
    // Both flags are set together to show that neither one clears the other.
    s.window = {1200, 800, true, true};
    WriteAppSettings(file, s, dir.Path("durak"));
    const std::string text = testing::ReadFile(dir.Path("durak.INI"));
    EXPECT_NE(text.rfind("[Window]\nWidth=1200\nHeight=800\nMaximized=1\nFullScreen=1\n"), std::string::npos);
    // Fails as well when [Adv] is missing, since npos is greater than any position.
    EXPECT_GT(text.find("[Window]"), text.find("[Adv]"));
    const AppSettings back = ReadAppSettings(IniFile(dir.Path("durak.INI")), Identity{});
    EXPECT_EQ(back.window.width, 1200);
    EXPECT_EQ(back.window.height, 800);
    EXPECT_TRUE(back.window.maximized && back.window.fullScreen);
}

}  // namespace
}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// The manual pages, English and Russian, name every file the program keeps, by the names the code
// gives them, and the data folder of both install layouts.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/install_layout.h"
#include "files/saved_game_claim.h"
#include "files/settings_store.h"
#include "files/shared_settings.h"
#include "tests/support/temp_folder.h"

namespace durak {
namespace {

using testing::ReadFile;
using testing::TempFolder;

std::string FileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// The FILES section (ФАЙЛЫ in Russian): up to the next section.
std::string FilesSection(const std::string& page, const std::string& heading) {
    const std::size_t from = page.find(".SH " + heading);
    if (from == std::string::npos) return {};
    return page.substr(from, page.find("\n.SH ", from + 1) - from);
}

TEST(ManualPages, NameEveryFileTheProgramKeepsAndBothDataFolders) {
    TempFolder config;
    const SettingsPaths paths = LocateInstalledSettingsFiles("/usr/games/durak", config.Root());
    const std::vector<std::string> kept = {
        FileName(paths.settingsFile),
        FileName(paths.historyFile),
        FileName(SettingsLock::PathFor(paths.settingsFile)),
        FileName(paths.savedGameFile),
        FileName(paths.savedGameFile) + ".bad",  // a kept game that could not be read
        FileName(SavedGameClaim::PathFor(paths.savedGameFile)),
        FileName(paths.archiveFile),
        kInstalledMarker,
    };
    // The data folders as seen from /usr/games and from <prefix>/bin.
    const std::vector<std::string> folders = {"/usr/share/games/durak/", "/share/durak/"};
    for (const auto& [page, heading] : std::vector<std::pair<std::string, std::string>>{
             {"resources/man/durak.6", "FILES"}, {"resources/man/ru/durak.6", "ФАЙЛЫ"}}) {
        const std::string files = FilesSection(ReadFile(std::string(DURAK_SOURCE_DIR "/") + page), heading);
        ASSERT_FALSE(files.empty()) << page;
        for (const std::string& name : kept)
            EXPECT_NE(files.find(".I " + name + "\n"), std::string::npos) << page << " does not list " << name;
        for (const std::string& folder : folders)
            EXPECT_NE(files.find(folder), std::string::npos) << page << " does not name " << folder;
    }
    for (const char* folder : kInstalledDataFolders)
        EXPECT_TRUE(std::string(folder) == "../share/durak" || std::string(folder) == "../share/games/durak")
            << "a data folder the manual pages do not know: " << folder;
}

// The whole command line and every key of the table, in each page's own words for the keys.
TEST(ManualPages, DescribeEveryOptionAndEveryKeyOfThePlay) {
    const std::vector<std::string> common = {"\\-\\-lang", "\\-\\-seed", "\\-\\-replay", "\\-\\-help", "\\-\\-version",
                                             "F1", "F2", "F5", "F10", "F11", "Home", "End", "Enter", "Escape",
                                             "Ctrl+Z", "Ctrl+Shift+Z", "PgUp", "PgDn"};
    const std::vector<std::pair<std::string, std::vector<std::string>>> pages = {
        {"resources/man/durak.6", {"Left", "Right", "Up", "Down", "Space", ".B C\n", ".B I\n", ".B H\n", ".B D\n", "English"}},
        {"resources/man/ru/durak.6", {"Влево", "Вправо", "Вверх", "Вниз", "Пробел", ".B С\n", ".B Ш\n", ".B Р\n", ".B В\n", "английск"}},
    };
    for (const auto& [page, own] : pages) {
        const std::string text = ReadFile(std::string(DURAK_SOURCE_DIR "/") + page);
        ASSERT_FALSE(text.empty()) << page;
        for (const std::vector<std::string>* words : {&common, &own})
            for (const std::string& word : *words) EXPECT_NE(text.find(word), std::string::npos) << page << " does not name " << word;
    }
}

}  // namespace
}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// The section [Interface]: the language and the two notices read back, unknown values as the
// defaults (Russian, both on), and a file that keeps the defaults written exactly as before.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "files/interface_settings.h"
#include "files/settings_store.h"
#include "tests/support/temp_folder.h"

namespace durak {
namespace {

using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;

// Writes and reads the player's settings through a real durak.INI in a scratch folder and checks
// the three keys of [Interface]. Write opens the file afresh, so it edits what is already on disk,
// and the tests read the result straight afterwards. Unknown values must come back as the
// defaults, and a file without the section must not gain it while the defaults are kept. The last
// test needs no file and checks the list of language codes.
class InterfaceSettingsTest : public ::testing::Test {
protected:
    std::string ini() const { return dir.Path("durak.INI"); }
    void Write(const AppSettings& s) {
        IniFile file(ini());
        WriteAppSettings(file, s, dir.Path("durak"));
    }
    TempFolder dir;
};

struct InterfaceCase {
    const char* lines;  // the section's lines as the player left them
    const char* language;
    bool outdatedNotice;
    bool banner;
};

TEST_F(InterfaceSettingsTest, KnownValuesReadAsWrittenAndUnknownOnesAsRussianAndOn) {
    const std::string before = "[Score]\nWins=3\nLoses=1\nGames=5\n[Main]\nMode=0\n";
    // 4294967296 is 2 to the power 32: cut down to 32 bits it would be 0 and switch the banner
    // off, so a number that does not fit must count as unknown. Language codes are compared
    // exactly, which makes EN and ../en unknown too.
    for (const InterfaceCase& c : std::vector<InterfaceCase>{
             {"Language=en\nOutdatedNotice=0\nBanner=0", "en", false, false},
             {"Language=ru\nOutdatedNotice=1\nBanner=1", "ru", true, true},
             {"Language=en", "en", true, true},
             {"Banner=0", "ru", true, false},
             {"Language=xx\nOutdatedNotice=2\nBanner=-1", "ru", true, true},
             {"Language=EN\nOutdatedNotice=да\nBanner=нет", "ru", true, true},
             {"Language=english\nOutdatedNotice=1.0\nBanner=0 0", "ru", true, true},
             {"Language=../en\nOutdatedNotice=99999999999\nBanner=4294967296", "ru", true, true},
             {"Language=\nOutdatedNotice=\nBanner=", "ru", true, true},
             {"Language=русский", "ru", true, true},
         }) {
        SCOPED_TRACE(c.lines);
        WriteFile(ini(), before + "[Interface]\n" + c.lines + "\n");
        AppSettings s = ReadAppSettings(IniFile(ini()), Identity{});
        EXPECT_EQ(s.cfg.Language, c.language);
        EXPECT_EQ(s.cfg.OutdatedNotice, c.outdatedNotice);
        EXPECT_EQ(s.cfg.Banner, c.banner);
        EXPECT_EQ(s.score.ScoreWins, 3) << "nothing else is read differently for it";
        EXPECT_FALSE(s.transferVariant);
        Write(s);
        // Written back with clean values (keys the player left keep their place), which read the same.
        const std::string text = ReadFile(ini());
        const std::size_t start = text.find("[Interface]");
        // The slice runs up to and including the line end before the next section. With no next
        // section find gives npos, npos + 1 wraps to 0, and 0 - start becomes a huge length that
        // substr cuts at the end of the text.
        const std::string section = text.substr(start, text.find("\n[", start) + 1 - start);
        for (const auto& [key, value] : {std::pair<std::string, std::string>{"Language", c.language},
                                         {"OutdatedNotice", c.outdatedNotice ? "1" : "0"},
                                         {"Banner", c.banner ? "1" : "0"}})
            EXPECT_NE(section.find('\n' + key + '=' + value + '\n'), std::string::npos) << section;
        // Three equals signs mean three keys: a bad value was replaced, not left beside a
        // corrected copy.
        EXPECT_EQ(std::count(section.begin(), section.end(), '='), 3) << section;
        const AppSettings back = ReadAppSettings(IniFile(ini()), Identity{});
        EXPECT_EQ(back.cfg.Language, c.language);
        EXPECT_EQ(back.cfg.OutdatedNotice, c.outdatedNotice);
        EXPECT_EQ(back.cfg.Banner, c.banner);
    }
}

TEST_F(InterfaceSettingsTest, TheDefaultsLeaveTheFileAsItWasAndAChoiceGoesAfterEveryOtherSection) {
    Write(AppSettings{});
    const std::string defaults = ReadFile(ini());
    EXPECT_EQ(defaults.find("[Interface]"), std::string::npos);
    Write(ReadAppSettings(IniFile(ini()), Identity{}));
    EXPECT_EQ(ReadFile(ini()), defaults);

    // A player with finished games, a level and a help used: the choice comes after all of them.
    AppSettings s = ReadAppSettings(IniFile(ini()), Identity{});
    FinishedGame game{1, true, kLevelStrong, "2026-12-16", true};
    s.statistics.Record(game);
    s.cfg.Level = kLevelStrong;
    Write(s);
    const std::string withOthers = ReadFile(ini());
    for (const char* section : {"[Statistics]", "[StatisticsByLevel]", "[Assists]", "[Opponent]"})
        EXPECT_NE(withOthers.find(section), std::string::npos) << section;
    s.cfg.Language = "en";
    Write(s);
    EXPECT_EQ(ReadFile(ini()), withOthers + "\n[Interface]\nLanguage=en\nOutdatedNotice=1\nBanner=1\n");

    // Back to the defaults: the section stays, saying so.
    s.cfg.Language = "ru";
    // Here the defaults must be written. Leaving them out, as in the first write, would keep
    // Language=en in the file and bring English back at the next read.
    Write(s);
    EXPECT_EQ(ReadFile(ini()), withOthers + "\n[Interface]\nLanguage=ru\nOutdatedNotice=1\nBanner=1\n");
}

TEST_F(InterfaceSettingsTest, EachNoticeSwitchedOffAloneIsKept) {
    for (const auto& [notice, banner] : {std::pair{false, true}, std::pair{true, false}}) {
        AppSettings s;
        s.cfg.OutdatedNotice = notice;
        s.cfg.Banner = banner;
        // Without this the second round would edit the file of the first. In the first round there
        // is no file yet, and remove then merely returns false.
        std::filesystem::remove(ini());
        Write(s);
        const AppSettings back = ReadAppSettings(IniFile(ini()), Identity{});
        EXPECT_EQ(back.cfg.OutdatedNotice, notice);
        EXPECT_EQ(back.cfg.Banner, banner);
        EXPECT_EQ(back.cfg.Language, "ru");
    }
}

TEST(InterfaceLanguages, RussianFirstThenEveryCatalogue) {
    const std::vector<std::string> languages = InterfaceLanguages();
    // front() on an empty vector is undefined, so the size is settled first and ends the test if
    // it is too small.
    ASSERT_GE(languages.size(), 2u);
    EXPECT_EQ(languages.front(), "ru");
    EXPECT_NE(std::find(languages.begin(), languages.end(), "en"), languages.end());
    for (const std::string& code : languages) EXPECT_TRUE(IsInterfaceLanguage(code)) << code;
    // Codes must match exactly: another case, a region suffix, a path or a longer name that merely
    // ends in a code is refused.
    for (const char* bad : {"", "xx", "EN", "en_GB", "../en", "durak_en"}) EXPECT_FALSE(IsInterfaceLanguage(bad)) << bad;
}

}  // namespace
}  // namespace durak

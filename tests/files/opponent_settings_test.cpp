// SPDX-License-Identifier: GPL-3.0-or-later
// The section [Opponent]: the level and the fair deal read back, bad values as the defaults with
// nothing else touched, and a file that keeps the defaults written exactly as before.
#include <gtest/gtest.h>

#include <algorithm>

#include "files/opponent_settings.h"
#include "files/settings_store.h"
#include "tests/support/temp_folder.h"

namespace durak {
namespace {

using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;

// The sections of a file, in file order.
std::vector<std::string> SectionsOf(const std::string& text) {
    std::vector<std::string> sections;
    for (std::size_t pos = text.find('['); pos != std::string::npos; pos = text.find("\n[", pos + 1)) {
        const std::size_t open = text[pos] == '[' ? pos : pos + 1;
        sections.push_back(text.substr(open + 1, text.find(']', open) - open - 1));
    }
    return sections;
}

// One section's lines, header included.
std::string SectionText(const std::string& text, const std::string& name) {
    const std::size_t start = text.find("[" + name + "]");
    if (start == std::string::npos) return "";
    const std::size_t end = text.find("\n[", start);
    std::string section = text.substr(start, end == std::string::npos ? std::string::npos : end + 1 - start);
    while (section.size() > 1 && section.ends_with("\n\n")) section.pop_back();  // the blank line between sections
    return section;
}

class OpponentSettingsTest : public ::testing::Test {
protected:
    std::string ini() const { return dir.Path("durak.INI"); }
    // Reads the file and writes it back as the exit does.
    AppSettings ReadAndWriteBack() {
        IniFile file(ini());
        AppSettings s = ReadAppSettings(file, Identity{});
        WriteAppSettings(file, s, dir.Path("durak"));
        return s;
    }
    TempFolder dir;
};

struct OpponentCase {
    const char* lines;  // the section's lines as the player left them
    int level;
    bool fairDeal;
};

TEST_F(OpponentSettingsTest, EveryValueReadsAsItsLevelAndEveryBadOneAsTheDefault) {
    const std::string before = "[Score]\nWins=3\nLoses=1\nGames=5\n[Main]\nSort=0\nMode=0\n[Adv]\nFrames=9\n";
    for (const OpponentCase& c : std::vector<OpponentCase>{
             {"Level=0\nFairDeal=0", kLevelNormal, false},
             {"Level=1\nFairDeal=1", kLevelStrong, true},
             {"Level=2", kLevelEasy, false},
             {"FairDeal=1", kLevelNormal, true},
             {"Level=0x2\nFairDeal=0x1", kLevelEasy, true},  // the file's own way of writing numbers
             {"Level=-1\nFairDeal=-1", kLevelNormal, false},
             {"Level=3\nFairDeal=2", kLevelNormal, false},
             {"Level=99999999999\nFairDeal=99999999999", kLevelNormal, false},
             {"Level=4294967297\nFairDeal=4294967297", kLevelNormal, false},  // 2^32 + 1: no wrapping round
             {"Level=-2147483648\nFairDeal=2147483647", kLevelNormal, false},
             {"Level=0xFFFFFFFF\nFairDeal=0xFFFFFFFF", kLevelNormal, false},  // -1 in hexadecimal
             {"Level=сильный\nFairDeal=да", kLevelNormal, false},
             {"Level=1.5\nFairDeal=1 1", kLevelNormal, false},
             {"Level=\nFairDeal=", kLevelNormal, false},
         }) {
        SCOPED_TRACE(c.lines);
        WriteFile(ini(), before + "[Opponent]\n" + c.lines + "\n");
        const AppSettings s = ReadAndWriteBack();
        EXPECT_EQ(s.cfg.Level, c.level);
        EXPECT_EQ(s.cfg.FairDeal, c.fairDeal);
        // Nothing else is read differently for it.
        EXPECT_EQ(s.score.ScoreWins, 3);
        EXPECT_FALSE(s.cfg.CfgSort);
        EXPECT_FALSE(s.transferVariant);
        EXPECT_EQ(s.cfg.CfgFrames, 9);
        // Written back in place with clean values; the lines before it as they were.
        const std::string text = ReadFile(ini());
        EXPECT_EQ(text.rfind(before.substr(0, before.find("[Main]")), 0), 0u) << text;
        const std::string section = SectionText(text, "Opponent");
        EXPECT_EQ(std::count(section.begin(), section.end(), '\n'), 3) << section;
        EXPECT_NE(section.find("\nLevel=" + std::to_string(c.level) + "\n"), std::string::npos) << section;
        EXPECT_NE(section.find(std::string("\nFairDeal=") + (c.fairDeal ? "1" : "0") + "\n"), std::string::npos)
            << section;
        const AppSettings back = ReadAppSettings(IniFile(ini()), Identity{});
        EXPECT_EQ(back.cfg.Level, c.level);
        EXPECT_EQ(back.cfg.FairDeal, c.fairDeal);
    }
}

TEST_F(OpponentSettingsTest, AFileWithTheDefaultsIsWrittenAsBeforeAndAChosenLevelGoesAtTheEnd) {
    // The defaults: no section, byte for byte the file written without this code.
    IniFile fresh(ini());
    WriteAppSettings(fresh, AppSettings{}, dir.Path("durak"));
    const std::string defaults = ReadFile(ini());
    EXPECT_EQ(SectionsOf(defaults), (std::vector<std::string>{"Game", "Score", "Main", "Adv", "Resume", "Window"}));
    ReadAndWriteBack();
    EXPECT_EQ(ReadFile(ini()), defaults);

    // A player with finished games chooses the strong level and the fair deal: the section goes
    // after everything the file had, and nothing before it moves.
    AppSettings s = ReadAppSettings(IniFile(ini()), Identity{});
    s.statistics.Record(1, true, "2026-12-16");
    {
        IniFile file(ini());
        WriteAppSettings(file, s, dir.Path("durak"));
    }
    const std::string withStatistics = ReadFile(ini());
    s.cfg.Level = kLevelStrong;
    s.cfg.FairDeal = true;
    {
        IniFile file(ini());
        WriteAppSettings(file, s, dir.Path("durak"));
    }
    const std::string text = ReadFile(ini());
    EXPECT_EQ(SectionsOf(text),
              (std::vector<std::string>{"Game", "Score", "Main", "Adv", "Resume", "Window", "Statistics", "Opponent"}));
    EXPECT_EQ(text, withStatistics + "\n[Opponent]\nLevel=1\nFairDeal=1\n");

    // Back to the defaults: the section stays, saying so, rather than leaving the old choice.
    s.cfg.Level = kLevelNormal;
    s.cfg.FairDeal = false;
    {
        IniFile file(ini());
        WriteAppSettings(file, s, dir.Path("durak"));
    }
    EXPECT_EQ(ReadFile(ini()), withStatistics + "\n[Opponent]\nLevel=0\nFairDeal=0\n");
}

TEST_F(OpponentSettingsTest, ALevelOutsideTheThreeIsWrittenAsTheNormalOne) {
    Settings cfg;
    cfg.Level = 7;  // only a program fault could leave it so; the file never holds it
    IniFile file(ini());
    WriteOpponentSettings(file, cfg);
    file.Save();
    EXPECT_EQ(ReadFile(ini()), "[Opponent]\nLevel=0\nFairDeal=0\n");
}

}  // namespace
}  // namespace durak

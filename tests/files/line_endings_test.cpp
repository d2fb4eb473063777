// SPDX-License-Identifier: GPL-3.0-or-later
// Settings files with any of the three line endings (LF, CR LF, and the lone CR of old Mac
// files) read every key, and a write keeps the file's own ending.
#include <gtest/gtest.h>

#include "files/ini_file.h"
#include "files/settings_store.h"
#include "tests/support/temp_folder.h"

namespace durak::testing {
namespace {

std::string WithEnding(const std::string& lines, const std::string& ending) {
    std::string out;
    for (char c : lines) out += c == '\n' ? ending : std::string(1, c);
    return out;
}

struct Ending {
    const char* name;
    std::string ending;
};

TEST(LineEndings, EveryKeyReadsAndWritesKeepTheFilesEnding) {
    const std::string lines = "; kept comment\n[Score]\nWins=3\nLoses=4\nGames=7\n[Main]\nSort=0\n[Adv]\nFrames=9\n";
    for (const Ending& e : {Ending{"LF", "\n"}, Ending{"CR LF", "\r\n"}, Ending{"CR", "\r"}}) {
        SCOPED_TRACE(e.name);
        TempFolder dir;
        const std::string path = dir.Path("durak.INI");
        WriteFile(path, WithEnding(lines, e.ending));
        IniFile ini(path);
        const AppSettings s = ReadAppSettings(ini, Identity{});
        EXPECT_EQ(s.score.ScoreWins, 3);
        EXPECT_EQ(s.score.ScoreLoses, 4);
        EXPECT_EQ(s.score.ScoreGames, 7);
        EXPECT_FALSE(s.cfg.CfgSort);
        EXPECT_EQ(s.cfg.CfgFrames, 9);

        ini.WriteInteger("Score", "Wins", 5);       // replaced in place
        ini.WriteInteger("Adv", "CursorTime", 700);  // added to its section
        ini.WriteBool("Resume", "Continue", false);  // a new section at the end
        ini.Save();
        const std::string expected =
            "; kept comment\n[Score]\nWins=5\nLoses=4\nGames=7\n[Main]\nSort=0\n[Adv]\nFrames=9\nCursorTime=700\n\n"
            "[Resume]\nContinue=0\n";
        EXPECT_EQ(ReadFile(path), WithEnding(expected, e.ending));
        const IniFile back(path);
        EXPECT_EQ(back.ReadInteger("Adv", "CursorTime", 0), 700);
        EXPECT_EQ(back.ReadInteger("Score", "Loses", 0), 4);
    }
}

TEST(LineEndings, AFileWithoutAFinalEndingAndMixedEndingsReadsEveryKey) {
    TempFolder dir;
    const std::string path = dir.Path("durak.INI");
    WriteFile(path, "[Score]\rWins=3\r\nLoses=4\nGames=7\r\r[Adv]\rFrames=9");
    IniFile ini(path);
    EXPECT_EQ(ini.ReadInteger("Score", "Wins", 0), 3);
    EXPECT_EQ(ini.ReadInteger("Score", "Loses", 0), 4);
    EXPECT_EQ(ini.ReadInteger("Score", "Games", 0), 7);
    EXPECT_EQ(ini.ReadInteger("Adv", "Frames", 0), 9);
    ini.WriteInteger("Adv", "CursorTime", 700);
    // Added after the last line, with the ending of the file's first LF.
    EXPECT_EQ(ini.Text(), "[Score]\rWins=3\r\nLoses=4\nGames=7\r\r[Adv]\rFrames=9\r\nCursorTime=700\r\n");
}

}  // namespace
}  // namespace durak::testing

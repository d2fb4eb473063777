// SPDX-License-Identifier: GPL-3.0-or-later
// The settings and history files: defaults, every key, the written order, where they live, failures.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "files/settings_store.h"
#include "app/title.h"
#include "tests/support/full_disk.h"
#include "tests/support/kept_lines.h"
#include "tests/support/temp_folder.h"

namespace durak {
namespace {

using testing::FullDisk;
using testing::LinesNotKept;
using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;

// The user, company and system version a file without those keys falls back to. The organisation
// is empty on purpose to show that an empty default is still written, as the bare line Company=.
const Identity kIdentity{"Иван Петров", "", "Debian GNU/Linux 12 (bookworm)"};

// The keys of a written settings file, in file order.
std::vector<std::string> KeysOf(const std::string& text) {
    std::vector<std::string> keys;
    std::string section;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        std::string line = text.substr(pos, end - pos);
        // The last line may lack its newline: find then gives npos, substr takes the rest of the
        // text, and moving pos to the size ends the loop.
        pos = end == std::string::npos ? text.size() : end + 1;
        if (line.empty()) continue;
        // A header sets the section for the keys after it, so [Main] followed by Sort=0 gives
        // Main/Sort. Each other non-empty line counts as a key, even one without an equals sign,
        // whose whole text becomes the name.
        if (line[0] == '[') section = line.substr(1, line.size() - 2);
        else keys.push_back(section + "/" + line.substr(0, line.find('=')));
    }
    return keys;
}

// Each test gets a folder of its own, so no settings file carries over from one test to the next.
class SettingsFileTest : public ::testing::Test {
protected:
    // Replaces the file and reads it through a temporary IniFile. The text stays on disk, so a
    // test can open the same file again afterwards to write it back.
    AppSettings ReadFrom(const std::string& text) {
        WriteFile(ini(), text);
        return ReadAppSettings(IniFile(ini()), kIdentity);
    }
    std::string ini() const { return dir.Path("durak.INI"); }
    std::string log() const { return dir.Path("durak.LOG"); }
    std::string exe() const { return dir.Path("durak"); }
    TempFolder dir;
};

TEST_F(SettingsFileTest, FirstStartWithoutAFileGivesTheDefaultsAndWritesAll23Keys) {
    IniFile file(ini());
    AppSettings s = ReadAppSettings(file, kIdentity);
    const Settings d;
    EXPECT_EQ(s.score.ScoreWins, 0);
    EXPECT_EQ(s.score.ScoreLoses, 0);
    EXPECT_EQ(s.score.ScoreGames, 0);
    EXPECT_TRUE(s.cfg.CfgSort && s.cfg.CfgToRight && !s.cfg.CfgToLeft && s.cfg.CfgMast && !s.cfg.CfgDost);
    EXPECT_TRUE(s.cfg.CfgShowStatistic && s.cfg.CfgAnimate && s.cfg.CfgHint && s.cfg.CfgQStart && s.cfg.CfgSound);
    EXPECT_TRUE(s.cfg.CfgCursor);
    EXPECT_TRUE(s.cfg.CfgResume);
    EXPECT_EQ(s.cfg.CfgTimeAnimation, 15);
    EXPECT_EQ(s.cfg.CfgFrames, 6);
    EXPECT_EQ(s.cfg.CursorTime, 600);
    EXPECT_TRUE(s.transferVariant);
    EXPECT_EQ(s.user, kIdentity.owner);
    EXPECT_EQ(s.company, kIdentity.organisation);
    EXPECT_EQ(s.winVer, kIdentity.version);
    EXPECT_EQ(BuildTitle(s.transferVariant, s.score, s.user), "Переводной дурак 2000.  / Счёт: 0:0 из 0. /");

    // The literal is split because a hexadecimal escape takes every hex digit that follows:
    // unsplit, \x41c would be one escape. As written the history is hAcB, which the log must hold.
    SaveAllSettings(file, s, exe(), log(), "h\x41" "c\x42");
    // The 23 keys of the test's name are those of Game, Score, Main and Adv (5, 3, 11 and 4).
    // Resume adds one and Window four, 28 in all. The comparison covers order too, so a key
    // written in another place fails as a missing one does.
    const std::vector<std::string> expected = {
        "Game/Version",     "Game/Path",        "Game/User",      "Game/Company",    "Game/WinVer",
        "Score/Wins",       "Score/Loses",      "Score/Games",    "Main/Sort",       "Main/ToRight",
        "Main/ToLeft",      "Main/Mast",        "Main/Dost",      "Main/ShowStatistic", "Main/Animate",
        "Main/Hint",        "Main/Mode",        "Main/QStart",    "Main/Sound",      "Adv/TimeAnimation",
        "Adv/Frames",       "Adv/Cursor",       "Adv/CursorTime", "Resume/Continue",
        "Window/Width",     "Window/Height",    "Window/Maximized", "Window/FullScreen",
    };
    const std::string text = ReadFile(ini());
    EXPECT_EQ(KeysOf(text), expected);
    EXPECT_NE(text.find("Version=2.00.11 BETA\nPath=" + exe() + "\nUser=Иван Петров\nCompany=\nWinVer=Debian"),
              std::string::npos);
    EXPECT_NE(text.find("[Adv]\nTimeAnimation=15\nFrames=6\nCursor=1\nCursorTime=600\n"), std::string::npos);
    EXPECT_NE(text.find("[Resume]\nContinue=1\n"), std::string::npos);
    EXPECT_EQ(ReadFile(log()),
              "[This file contain players history, please attach it to letter when mailing]\nHistory=hAcB\n");
}

TEST_F(SettingsFileTest, ModeZeroStartsTheThrowInVariant) {
    // Only the Mode key decides the variant: with the section there but the key missing, the
    // transfer variant stays the default.
    EXPECT_FALSE(ReadFrom("[Main]\nMode=0\n").transferVariant);
    EXPECT_TRUE(ReadFrom("[Main]\nSort=1\n").transferVariant);
}

TEST_F(SettingsFileTest, CursorFiveIsTrueAndIsWrittenBackAsOne) {
    AppSettings s = ReadFrom("[Adv]\nCursor=5\n");
    EXPECT_TRUE(s.cfg.CfgCursor);
    IniFile file(ini());
    WriteAppSettings(file, s, exe());
    // Read through a new IniFile, so the value comes from the disk and not from the object that
    // wrote it.
    EXPECT_EQ(IniFile(ini()).ReadString("Adv", "Cursor", ""), "1");
}

TEST_F(SettingsFileTest, UnreadableAndHexadecimalValues) {
    // Sort=abc cannot be read and keeps its default, true, while 0x0 is a readable zero and turns
    // Hint off. Scores are not held to a range: 0x10 gives 16 and -2 stays -2. A bare 0x gives 0.
    AppSettings s = ReadFrom("[Main]\nSort=abc\nHint=0x0\n[Score]\nWins=0x10\nLoses=-2\nGames=0x\n");
    EXPECT_TRUE(s.cfg.CfgSort);
    EXPECT_FALSE(s.cfg.CfgHint);
    EXPECT_EQ(s.score.ScoreWins, 16);
    EXPECT_EQ(s.score.ScoreLoses, -2);
    EXPECT_EQ(s.score.ScoreGames, 0);
}

TEST_F(SettingsFileTest, ALongUserNameIsReadAsItsFirst2047Characters) {
    AppSettings s = ReadFrom("[Game]\nUser=" + std::string(3000, 'n') + "\n");
    EXPECT_EQ(s.user, std::string(2047, 'n'));
    EXPECT_EQ(ReadFrom("[Game]\nUser=\n").user, "");  // present but empty: no default
}

// The lines to put under [Adv], then the values expected for TimeAnimation, Frames and CursorTime.
struct RangeCase {
    const char* text;
    int time, frames, cursor;
};

// The bounds are 10 to 10000 for TimeAnimation, 5 to 25 for Frames and 100 to 10000 for
// CursorTime. The rows go below, above and under zero; in the last, 25 and 100 lie exactly on a
// bound and must stay as they are.
TEST_F(SettingsFileTest, ValuesOutsideTheDialogsRangesAreBroughtToTheNearestBound) {
    for (const RangeCase& c : std::vector<RangeCase>{
             {"TimeAnimation=0\nFrames=1\nCursorTime=5", 10, 5, 100},
             {"TimeAnimation=99999\nFrames=100\nCursorTime=0x7FFFFFFF", 10000, 25, 10000},
             {"TimeAnimation=-5\nFrames=-1\nCursorTime=-600", 10, 5, 100},
             {"TimeAnimation=200\nFrames=25\nCursorTime=100", 200, 25, 100},
         }) {
        AppSettings s = ReadFrom(std::string("[Adv]\n") + c.text + "\n");
        EXPECT_EQ(s.cfg.CfgTimeAnimation, c.time) << c.text;
        EXPECT_EQ(s.cfg.CfgFrames, c.frames) << c.text;
        EXPECT_EQ(s.cfg.CursorTime, c.cursor) << c.text;
    }
}

TEST_F(SettingsFileTest, AnExistingFileKeepsItsOrderAndForeignKeys) {
    WriteFile(ini(), "[Main]\nSort=0\nMine=keep\n[Other]\nx=1\n");
    IniFile file(ini());
    AppSettings s = ReadAppSettings(file, kIdentity);
    WriteAppSettings(file, s, exe());
    const std::vector<std::string> keys = KeysOf(ReadFile(ini()));
    ASSERT_GE(keys.size(), 4u);
    EXPECT_EQ(keys[0], "Main/Sort");  // replaced in place
    EXPECT_EQ(keys[1], "Main/Mine");
    EXPECT_EQ(keys[2], "Main/ToRight");  // new keys at the end of their section
    EXPECT_EQ(keys.back(), "Window/FullScreen");  // sections of their own after the original four
    // Searched for at any position: the foreign section has only to survive the write.
    EXPECT_NE(std::find(keys.begin(), keys.end(), "Other/x"), keys.end());
    EXPECT_EQ(IniFile(ini()).ReadString("Main", "Sort", ""), "0");
}

TEST_F(SettingsFileTest, JunkFilesStartWithSaneValuesAndKeepTheirJunk) {
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    std::string random(8192, '\0');
    for (char& c : random) c = static_cast<char>(rng() % 256);
    // In turn: random bytes, a megabyte without a line break, lines that look like settings but
    // give no usable key, and repeated keys and sections. Only the last holds values that can be
    // read.
    const std::vector<std::string> junk = {
        random,
        std::string(1 << 20, 'x'),
        "[Main]\nno equals\nSort\n=0\n[Adv]\nFrames\n",
        "[Main]\nSort=0\nSort=1\n[Main]\nSort=1\nHint=0\n[Adv]\nFrames=7\n[adv]\nFrames=9\n",
    };
    for (std::size_t i = 0; i < junk.size(); ++i) {
        AppSettings s = ReadFrom(junk[i]);
        if (i == 3) {
            EXPECT_FALSE(s.cfg.CfgSort);  // the first copy counts
            // Hint stands only in the second [Main], so a repeated section is still searched for
            // keys the first one lacks.
            EXPECT_FALSE(s.cfg.CfgHint);
            EXPECT_EQ(s.cfg.CfgFrames, 7);
        } else {
            EXPECT_TRUE(s.cfg.CfgSort) << i;
            EXPECT_EQ(s.cfg.CfgFrames, 6) << i;
        }
        IniFile file(ini());
        WriteAppSettings(file, s, exe());
        const std::string written = ReadFile(ini());
        EXPECT_EQ(LinesNotKept(junk[i], written), "") << i;
        // The junk is still in the file beside the new values, so reading again shows that a
        // written key is found before any leftover copy of it.
        const AppSettings back = ReadAppSettings(IniFile(ini()), kIdentity);
        EXPECT_EQ(back.cfg.CfgSort, s.cfg.CfgSort) << i;
        EXPECT_EQ(back.cfg.CfgHint, s.cfg.CfgHint) << i;
        EXPECT_EQ(back.cfg.CfgFrames, s.cfg.CfgFrames) << i;
        EXPECT_EQ(back.user, s.user) << i;
    }
}

struct StemCase {
    const char* exe;
    const char* stem;
};

// Only the last extension goes, so durak.tar.gz keeps .tar. A dot in a folder's name or at the
// start of the file's name begins no extension. The closing dot stays because INI or LOG is added
// straight after it.
TEST(SettingsFiles, TheStemIsThePathWithoutItsExtensionPlusADot) {
    for (const StemCase& c : std::vector<StemCase>{
             {"/x/durak", "/x/durak."},
             {"/x/PLAY.EXE", "/x/PLAY."},
             {"/x/durak.bin", "/x/durak."},
             {"/x/durak.tar.gz", "/x/durak.tar."},
             {"/x.d/durak", "/x.d/durak."},
             {"/x/.durak", "/x/.durak."},
         })
        EXPECT_EQ(StemFor(c.exe), c.stem) << c.exe;
}

TEST(SettingsFiles, FilesLieBesideTheProgramWhenItsFolderCanBeWritten) {
    TempFolder dir;
    SettingsPaths p = LocateSettingsFiles(dir.Path("durak"), dir.Path("fallback"));
    EXPECT_EQ(p.settingsFile, dir.Path("durak.INI"));
    EXPECT_EQ(p.historyFile, dir.Path("durak.LOG"));
}

TEST(SettingsFiles, AFolderThatCannotBeWrittenMovesThemToTheUserFolder) {
    TempFolder dir;
    WriteFile(dir.Path("plain"), "");
    // A "folder" that is a regular file can never be written, whoever runs the test.
    SettingsPaths p = LocateSettingsFiles(dir.Path("plain") + "/durak", dir.Path("config/durak"));
    EXPECT_EQ(p.settingsFile, dir.Path("config/durak/durak.INI"));
    EXPECT_EQ(p.historyFile, dir.Path("config/durak/durak.LOG"));
    struct stat st {};
    // Locating the files also creates the user folder, here with its missing parent config, so
    // that the later write has somewhere to go.
    EXPECT_EQ(stat(dir.Path("config/durak").c_str(), &st), 0);
}

// A player whose program folder can no longer be written keeps the score the file beside it holds.
TEST(SettingsFiles, MovedFilesStartFromTheOneBesideTheProgram) {
    TempFolder dir;
    const std::string beside = "; mine\n[Score]\nWins=5\nLoses=2\nGames=7\n";
    WriteFile(dir.Path("durak.INI"), beside);
    // The last argument says whether the program's folder can be written. Passing false forces the
    // move, although this temporary folder is writable.
    SettingsPaths p = LocateSettingsFiles(dir.Path("durak"), dir.Path("config"), false);
    EXPECT_EQ(p.settingsFile, dir.Path("config/durak.INI"));
    EXPECT_EQ(p.readSettingsFrom, dir.Path("durak.INI"));
    {
        // Reads from the second path but writes to the first, which is why the file beside the
        // program must come out unchanged below.
        IniFile file(p.settingsFile, p.readSettingsFrom);
        AppSettings s = ReadAppSettings(file, kIdentity);
        EXPECT_EQ(s.score.ScoreWins, 5);
        s.score.ScoreWins = 6;
        WriteAppSettings(file, s, dir.Path("durak"));
    }
    EXPECT_EQ(ReadFile(dir.Path("durak.INI")), beside);
    EXPECT_EQ(IniFile(dir.Path("config/durak.INI")).ReadInteger("Score", "Wins", 0), 6);
    // Finding the text at position 0 makes this a prefix check: the comment line and the untouched
    // scores came over in their old order, ahead of the keys added by the write.
    EXPECT_EQ(ReadFile(dir.Path("config/durak.INI")).rfind("; mine\n[Score]\nWins=6\nLoses=2\nGames=7\n", 0), 0u);

    // Once the moved file exists, it is the one read; a folder that can be written reads its own.
    EXPECT_EQ(LocateSettingsFiles(dir.Path("durak"), dir.Path("config"), false).readSettingsFrom,
              dir.Path("config/durak.INI"));
    EXPECT_EQ(LocateSettingsFiles(dir.Path("durak"), dir.Path("config"), true).readSettingsFrom, dir.Path("durak.INI"));
}

TEST(SettingsFiles, TheUserFolderFollowsXdgConfigHome) {
    TempFolder dir;
    WriteFile(dir.Path("plain"), "");
    // The environment belongs to the whole process, so the old value is put back for later tests.
    // A null array means the variable was not set, which differs from set but empty.
    const QByteArray old = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(dir.Path("xdg")));
    SettingsPaths p = LocateSettingsFiles(dir.Path("plain") + "/durak");
    if (old.isNull()) qunsetenv("XDG_CONFIG_HOME");
    else qputenv("XDG_CONFIG_HOME", old);
    EXPECT_EQ(p.settingsFile, dir.Path("xdg/durak/durak.INI"));
}

TEST(SettingsFiles, AFailedSettingsWriteNamesTheFileAndWritesNoHistory) {
    TempFolder dir;
    WriteFile(dir.Path("plain"), "");
    const std::string path = dir.Path("plain") + "/durak.INI";
    IniFile file(path);
    AppSettings s;
    // A regular file stands where the folder should be, so the system answers ENOTDIR. The message
    // must carry both the full path and that reason.
    try {
        SaveAllSettings(file, s, dir.Path("plain") + "/durak", dir.Path("durak.LOG"), "h1");
        FAIL() << "no error";
    } catch (const IniWriteError& e) {
        EXPECT_EQ(std::string(e.what()), "Не удалось записать файл " + path + "\n" + std::strerror(ENOTDIR));
    }
    struct stat st {};
    // The settings are written first, and their failure stops the save before the history, though
    // its own folder could be written.
    EXPECT_NE(stat(dir.Path("durak.LOG").c_str(), &st), 0);
}

TEST_F(SettingsFileTest, AFailedWriteAtExitLeavesTheOldFilesAsTheyWere) {
    const std::string old = "[Score]\nWins=3\n";
    WriteFile(ini(), old);
    IniFile file(ini());
    AppSettings s = ReadAppSettings(file, kIdentity);
    s.score.ScoreWins = 4;
    {
        // The block ends the full disk before the checks below, which look at what the failed save
        // left: the old score of 3 and no history file.
        FullDisk full;
        EXPECT_THROW(SaveAllSettings(file, s, exe(), log(), "h1"), IniWriteError);
    }
    EXPECT_EQ(ReadFile(ini()), old);
    struct stat st {};
    EXPECT_NE(stat(log().c_str(), &st), 0);
}

}  // namespace
}  // namespace durak

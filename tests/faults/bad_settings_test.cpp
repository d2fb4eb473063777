// SPDX-License-Identifier: GPL-3.0-or-later
// Broken settings files: the program starts with sane values and writes a clean file back.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>
#include <sstream>

#include "app/application.h"
#include "app/main_window.h"
#include "game/settings.h"
#include "tests/faults/fault_support.h"
#include "tests/support/kept_lines.h"

namespace durak::faults {
namespace {

constexpr CalendarDate kCurrentDate{2000, 6, 1};  // the version counts as fresh: no About box

std::string RandomBytes(std::uint32_t seed, std::size_t size) {
    // The standard fixes the output of mt19937 for a given seed, so a failing file can be made
    // again from its seed and size. The low eight bits may be any byte, including NUL, newline and
    // "=".
    std::mt19937 gen(seed);
    std::string out(size, '\0');
    for (char& c : out) c = static_cast<char>(gen() & 0xFF);
    return out;
}

// Random bytes cut by newlines, brackets and "=" so that some of it looks like sections and keys.
std::string RandomLines(std::uint32_t seed, int lines) {
    std::mt19937 gen(seed);
    // "=" stands twice to be drawn twice as often as any other word, which gives more lines the
    // look of a key with a value.
    static const char* const kWords[] = {"[Game]", "[Score]", "[Main]", "[Adv]", "Sort", "Frames", "TimeAnimation",
                                         "CursorTime", "Wins", "User", "=", "=", "\r", "\t", "0x", "-", "99999999999"};
    std::string out;
    for (int l = 0; l < lines; ++l) {
        // A line gets 0 to 4 pieces, so some are empty. About a third of the pieces are 0 to 11
        // raw bytes, which may hold newlines of their own: the file can have more lines than asked
        // for.
        const int parts = static_cast<int>(gen() % 5);
        for (int p = 0; p < parts; ++p) {
            if (gen() % 3 == 0) out += RandomBytes(gen(), gen() % 12);
            else out += kWords[gen() % std::size(kWords)];
        }
        out += '\n';
    }
    return out;
}

// The contents come from a function, so a file of megabytes is built only when its test runs, not
// when the tests are listed.
struct BadFile {
    const char* name;
    std::function<std::string()> bytes;
    std::function<void(const TForm1&)> expect;  // checks beyond the sane ranges; may be empty
};

// GoogleTest finds this by argument-dependent lookup and prints the file's name instead of a dump
// of the object's bytes.
void PrintTo(const BadFile& file, std::ostream* os) { *os << file.name; }

// The list is built on the first call, so it is ready when the suite below is instantiated,
// whatever the order of static initialization.
const std::vector<BadFile>& BadFiles() {
    static const std::vector<BadFile> kFiles = {
        {"Empty", [] { return std::string(); }, {}},
        {"RandomBytes1", [] { return RandomBytes(1, 4096); }, {}},
        {"RandomBytes2", [] { return RandomBytes(2, 65536); }, {}},
        {"RandomBytesWithNul", [] { return std::string("[Adv]\nFrames=7\0\nFrames=8\n", 25) + RandomBytes(3, 300); },
         {}},
        {"RandomLines1", [] { return RandomLines(11, 400); }, {}},
        {"RandomLines2", [] { return RandomLines(12, 4000); }, {}},
        {"HugeLines",
         [] {
             // Frames=9 stands under a section named by 200000 letters and must not be taken for
             // the one in [Adv], whose own value has 100000 digits.
             return "[Game]\nUser=" + std::string(1 << 20, 'x') + "\n" + std::string(1 << 20, '[') + "\n[" +
                    std::string(200000, 'A') + "]\nFrames=9\n[Adv]\nFrames=" + std::string(100000, '9') + "\n";
         },
         [](const TForm1& f) {
             // The name of 1048576 letters is cut to the longest text allowed, not dropped.
             EXPECT_EQ(f.GameUser, std::string(IniFile::kMaxText, 'x'));
             EXPECT_EQ(f.cfg.CfgFrames, Settings{}.CfgFrames);  // unreadable: the default
         }},
        {"LinesWithoutEquals",
         [] { return std::string("[Main]\nSort 0\nAnimate\n=0\n==\nHint=0\n[Adv\nFrames=20\n"); },
         [](const TForm1& f) {
             // "Sort 0" and a bare "Animate" set nothing, so both stay on. Hint=0 comes after them
             // and after two lines with an empty key, which shows that reading goes on past bad
             // lines.
             EXPECT_TRUE(f.cfg.CfgSort);
             EXPECT_TRUE(f.cfg.CfgAnimate);
             EXPECT_FALSE(f.cfg.CfgHint);
             EXPECT_EQ(f.cfg.CfgFrames, Settings{}.CfgFrames);  // under a broken header
         }},
        {"DuplicatedSectionsAndKeys",
         [] {
             return std::string("[Adv]\nFrames=7\nframes=20\n[Main]\nHint=0\n[ADV]\nFrames=21\nCursorTime=300\n"
                                "[Main]\nHint=1\nSound=0\n");
         },
         [](const TForm1& f) {
             EXPECT_EQ(f.cfg.CfgFrames, 7);  // the first one counts
             // CursorTime stands only under the later [ADV], so sections whose names differ just
             // in letter case are read as one.
             EXPECT_EQ(f.cfg.CursorTime, 300);
             // Hint is 0 in the first [Main] and 1 in the second, while Sound is only in the
             // second: a repeated section adds keys but overrides none.
             EXPECT_FALSE(f.cfg.CfgHint);
             EXPECT_FALSE(f.cfg.CfgSound);
         }},
        {"NumbersOutOfEveryRange",
         [] {
             return std::string(
                 "[Adv]\nTimeAnimation=-1\nFrames=1000\nCursor=-7\nCursorTime=99999999999\n"
                 "[Main]\nSort=2\nAnimate=-2147483648\nHint=0x\nMode=0x0\nShowStatistic=+0\n"
                 "[Score]\nWins=-5\nLoses=0xFFFFFFFF\nGames=2147483648\n");
         },
         [](const TForm1& f) {
             // A number that can be read but lies outside its range moves to the nearest end: -1
             // to the minimum, 1000 frames to the maximum. A number that can't be read gives the
             // default instead.
             EXPECT_EQ(f.cfg.CfgTimeAnimation, kTimeAnimationRange.min);
             EXPECT_EQ(f.cfg.CfgFrames, kFramesRange.max);
             // Switches are on for any number but zero: -7 here, 2 for Sort, and for Animate the
             // lowest int, which still fits.
             EXPECT_TRUE(f.cfg.CfgCursor);
             EXPECT_EQ(f.cfg.CursorTime, Settings{}.CursorTime);  // past int: unreadable
             EXPECT_TRUE(f.cfg.CfgSort);
             EXPECT_TRUE(f.cfg.CfgAnimate);
             EXPECT_TRUE(f.cfg.CfgHint);  // "0x" is no number
             // Hexadecimal is read too: Mode=0x0 is a plain zero and turns the transfer variant
             // off, as "+0" does for the statistics.
             EXPECT_FALSE(f.state.TransferVariant);
             EXPECT_FALSE(f.cfg.CfgShowStatistic);
             EXPECT_EQ(f.score.ScoreGames, 0);  // past int: unreadable
         }},
        {"CarriedOverFromWindows",
         [] {
             // The file opens with a UTF-8 mark, yet the name after User= is in Windows-1251
             // bytes, so the mark alone can't decide the encoding. Lines end with CR LF, except
             // the last, which has no end at all.
             return std::string("\xEF\xBB\xBF; \xCD\xE0\xF1\xF2\xF0\xEE\xE9\xEA\xE8\r\n[Game]\r\nUser=\xC8\xE2\xE0\xED\r\n"
                                "[Main]\r\n; \xF1\xEE\xF0\xF2\r\nSort=0\r\nSort=1\r\n[Adv]\r\nFrames=8");
         },
         [](const TForm1& f) {
             EXPECT_EQ(f.GameUser, "Иван");
             // Sort=0 comes before Sort=1, and the first one counts here too.
             EXPECT_FALSE(f.cfg.CfgSort);
             EXPECT_EQ(f.cfg.CfgFrames, 8);
         }},
        {"ByteOrderMarkBeforeTheFirstSection",
         [] { return std::string("\xEF\xBB\xBF[Score]\nWins=4\nLoses=1\nGames=5\n"); },
         [](const TForm1& f) {
             // If the mark were taken as part of the line, "[Score]" would not be seen as a header
             // and the counters under it would be lost.
             EXPECT_EQ(f.score.ScoreWins, 4);
             EXPECT_EQ(f.score.ScoreGames, 5);
         }},
        {"NumbersBelowEveryRange",
         [] { return std::string("[Adv]\nTimeAnimation=0x80000000\nFrames=-9\nCursorTime=99\n"); },
         [](const TForm1& f) {
             // As a 32-bit pattern 0x80000000 is -2147483648, below the range, so the minimum is
             // expected.
             EXPECT_EQ(f.cfg.CfgTimeAnimation, kTimeAnimationRange.min);
             EXPECT_EQ(f.cfg.CfgFrames, kFramesRange.min);
             EXPECT_EQ(f.cfg.CursorTime, kCursorTimeRange.min);
         }},
    };
    return kFiles;
}

// Both ends of a range are allowed values. Only the numbers are checked, as a switch can't be out
// of range.
void ExpectSane(const Settings& c) {
    EXPECT_GE(c.CfgTimeAnimation, kTimeAnimationRange.min);
    EXPECT_LE(c.CfgTimeAnimation, kTimeAnimationRange.max);
    EXPECT_GE(c.CfgFrames, kFramesRange.min);
    EXPECT_LE(c.CfgFrames, kFramesRange.max);
    EXPECT_GE(c.CursorTime, kCursorTimeRange.min);
    EXPECT_LE(c.CursorTime, kCursorTimeRange.max);
}


// Every line of the file the program found is still there, in order and byte for byte, but for
// the program's own keys; each of its 23 keys is there, in the section it belongs to.
void ExpectKeptAndComplete(const std::string& found, const std::string& path) {
    // The list is kept by hand: a key added to the program's settings has to be added here, or its
    // absence goes unnoticed.
    static const std::vector<std::pair<std::string, std::vector<std::string>>> kKeys = {
        {"Game", {"Version", "Path", "User", "Company", "WinVer"}},
        {"Score", {"Wins", "Loses", "Games"}},
        {"Main", {"Sort", "ToRight", "ToLeft", "Mast", "Dost", "ShowStatistic", "Animate", "Hint", "Mode", "QStart",
                  "Sound"}},
        {"Adv", {"TimeAnimation", "Frames", "Cursor", "CursorTime"}},
    };
    // The helper returns the lines that were lost, so a failure shows them.
    EXPECT_EQ(testing::LinesNotKept(found, ReadFile(path)), "");
    const IniFile back(path);
    // The fallback "\x01" tells a missing key from one that is there with an empty value.
    for (const auto& [section, keys] : kKeys)
        for (const std::string& key : keys)
            EXPECT_NE(back.ReadString(section, key, "\x01"), "\x01") << section << "/" << key << " is missing";
}

// Fields are compared one by one so that a failure names the setting; a new setting needs its own
// line here.
void ExpectSameSettings(const Settings& a, const Settings& b) {
    EXPECT_EQ(a.CfgSort, b.CfgSort);
    EXPECT_EQ(a.CfgToRight, b.CfgToRight);
    EXPECT_EQ(a.CfgToLeft, b.CfgToLeft);
    EXPECT_EQ(a.CfgMast, b.CfgMast);
    EXPECT_EQ(a.CfgDost, b.CfgDost);
    EXPECT_EQ(a.CfgShowStatistic, b.CfgShowStatistic);
    EXPECT_EQ(a.CfgAnimate, b.CfgAnimate);
    EXPECT_EQ(a.CfgHint, b.CfgHint);
    EXPECT_EQ(a.CfgQStart, b.CfgQStart);
    EXPECT_EQ(a.CfgSound, b.CfgSound);
    EXPECT_EQ(a.CfgTimeAnimation, b.CfgTimeAnimation);
    EXPECT_EQ(a.CfgFrames, b.CfgFrames);
    EXPECT_EQ(a.CfgCursor, b.CfgCursor);
    EXPECT_EQ(a.CursorTime, b.CursorTime);
}

class BadSettingsFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadSettingsFile, TheProgramStartsSaneAndKeepsWhatItDoesNotWrite) {
    // The folder and the dialogs are declared before the application, so they outlive it.
    TempFolder dir;
    ScriptedDialogs dialogs;
    const std::string settings = dir.Path("durak.INI");
    const std::string found = GetParam().bytes();
    // The broken file has to be on disk before the application exists, so that its start finds it.
    WriteFile(settings, found);

    StartOptions options;
    options.exePath = dir.Path("durak");
    options.programFolder = QString::fromStdString(dir.Root());
    options.today = kCurrentDate;
    options.seed = 7;
    options.fallbackDir = dir.Path("fallback");
    Application app(options, dialogs);
    app.Start();
    TForm1& form = app.Form();
    // Had the program settled on a file elsewhere, such as in the fallback folder, the checks
    // below would say nothing about the broken one, so the test stops here.
    ASSERT_EQ(app.Paths().settingsFile, settings);
    ExpectSane(form.cfg);
    // Calling an empty std::function throws, and several files have no checks of their own.
    if (GetParam().expect) GetParam().expect(form);
    // A running timer counts as well, since the game may still be on its way when Start returns.
    EXPECT_TRUE(form.state.GameInProgress || form.timer1().IsActive()) << "the first game did not start";

    // The file is examined only after the close and Finish, when the program has done its writing.
    // The form's values can still be read, as the application lives to the end of the test.
    form.close();
    app.Finish();
    // A broken file must not raise an error box: the player just gets usable values.
    EXPECT_TRUE(dialogs.errors.empty());
    ExpectKeptAndComplete(found, settings);

    // Read back, the file gives what the program had.
    const AppSettings back = ReadAppSettings(IniFile(settings), Identity{});
    // This catches a value corrected in memory but written back differently, for example frames
    // read as 1000 and used as the maximum.
    ExpectSameSettings(back.cfg, form.cfg);
    EXPECT_EQ(back.score.ScoreWins, form.score.ScoreWins);
    EXPECT_EQ(back.score.ScoreLoses, form.score.ScoreLoses);
    EXPECT_EQ(back.score.ScoreGames, form.score.ScoreGames);
    EXPECT_EQ(back.transferVariant, form.state.TransferVariant);
    EXPECT_EQ(back.user, form.GameUser);
}

// The file's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Files, BadSettingsFile, ::testing::ValuesIn(BadFiles()),
                         [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace durak::faults

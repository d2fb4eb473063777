// The initialisation-file reader and writer: reading rules, in-place writes, junk, failed writes.
#include <gtest/gtest.h>

#include <random>

#include "app/ini_file.h"
#include "tests/support/full_disk.h"
#include "tests/support/temp_folder.h"

namespace durak {
namespace {

using testing::FullDisk;
using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;

// Checks IniFile through real files in a TempFolder. Typically a test writes raw bytes, reads
// values through one object, changes some, calls Save and compares the whole text on disk. Some
// then read the file back through a second object. Save is the step where a failed write shows, as
// IniWriteError.
struct IntegerCase {
    const char* value;
    int expected;  // with default -7
};

TEST(IniFile, IntegersFollowTheReadingRules) {
    // Text that is not wholly a number gives the default, so 12abc is -7 and not 12. Decimal
    // values must fit a signed 32-bit int, while hex may fill all 32 bits: 0xFFFFFFFF reads as -1
    // and 0x100000000 falls back. A leading zero does not mean octal, so 010 is 10.
    const std::vector<IntegerCase> cases = {
        {"15", 15},          {"-3", -3},        {"+4", 4},           {"0x1F", 31},       {"0XfF", 255},
        {"0x", -7},          {"0X", -7},        {"0xG1", -7},        {"abc", -7},        {"12abc", -7},
        {"", -7},            {"1 2", -7},       {"2147483647", INT_MAX}, {"2147483648", -7}, {"-2147483648", INT_MIN},
        {"0xFFFFFFFF", -1},  {"0x100000000", -7}, {"  42  ", 42},    {"010", 10},
    };
    TempFolder dir;
    std::string text = "[S]\n";
    for (std::size_t i = 0; i < cases.size(); ++i) text += "K" + std::to_string(i) + "=" + cases[i].value + "\n";
    WriteFile(dir.Path("a.INI"), text);
    IniFile ini(dir.Path("a.INI"));
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(ini.ReadInteger("S", "K" + std::to_string(i), -7), cases[i].expected) << '"' << cases[i].value << '"';
    EXPECT_EQ(ini.ReadInteger("S", "Missing", -7), -7);
    // K0 exists in S, so this shows that a lookup stays within the named section.
    EXPECT_EQ(ini.ReadInteger("Nowhere", "K0", -7), -7);
}

TEST(IniFile, BooleansAreIntegersNonzeroMeaningTrue) {
    TempFolder dir;
    WriteFile(dir.Path("a.INI"), "[S]\nFive=5\nZero=0\nHex=0x0\nWord=yes\n");
    IniFile ini(dir.Path("a.INI"));
    // The defaults here are the opposite of the expected values, so merely falling back to the
    // default would fail.
    EXPECT_TRUE(ini.ReadBool("S", "Five", false));
    EXPECT_FALSE(ini.ReadBool("S", "Zero", true));
    EXPECT_FALSE(ini.ReadBool("S", "Hex", true));
    EXPECT_TRUE(ini.ReadBool("S", "Word", true));  // unreadable: the default
    EXPECT_FALSE(ini.ReadBool("S", "Word", false));
}

TEST(IniFile, TextIsReadUpTo2047Characters) {
    TempFolder dir;
    std::string longName;
    for (int i = 0; i < 3000; ++i) longName += "Ж";  // two bytes each: counted as characters
    WriteFile(dir.Path("a.INI"), "[Game]\nUser=" + longName + "\n");
    IniFile ini(dir.Path("a.INI"));
    // 2047 letters are 4094 bytes. A cut at 2047 bytes would leave 1023 letters and half of
    // another.
    std::string expected;
    for (int i = 0; i < 2047; ++i) expected += "Ж";
    EXPECT_EQ(ini.ReadString("Game", "User", ""), expected);
}

TEST(IniFile, NamesIgnoreCaseAndBlanksAroundThem) {
    TempFolder dir;
    // Blanks stand around the brackets, the section name, the key and the value, and the lines end
    // in CR LF.
    WriteFile(dir.Path("a.INI"), "  [ main ]  \r\n Sort = 0 \r\n");
    IniFile ini(dir.Path("a.INI"));
    EXPECT_FALSE(ini.ReadBool("Main", "SORT", true));
}

TEST(IniFile, WritesReplaceInPlaceAddAtSectionEndAndAddSectionsAtFileEnd) {
    TempFolder dir;
    WriteFile(dir.Path("a.INI"), "[A]\nx=1\ny=2\n\n[B]\nz=3\n");
    IniFile ini(dir.Path("a.INI"));
    ini.WriteString("A", "x", "one");  // in place
    ini.WriteString("A", "w", "new");  // end of A, before B
    ini.WriteInteger("C", "v", 9);     // new section at the end
    ini.Save();
    // The new key w goes before the blank line that parts the sections, and the new section gets a
    // blank line of its own.
    EXPECT_EQ(ReadFile(dir.Path("a.INI")), "[A]\nx=one\ny=2\nw=new\n\n[B]\nz=3\n\n[C]\nv=9\n");
}

TEST(IniFile, RepeatedSectionsAndKeysReadTheFirstAndWriteOneCleanCopy) {
    TempFolder dir;
    WriteFile(dir.Path("a.INI"), "[A]\nk=first\n[B]\nb=1\n[a]\nk=second\nextra=7\nk=third\n");
    IniFile ini(dir.Path("a.INI"));
    EXPECT_EQ(ini.ReadString("A", "k", ""), "first");
    EXPECT_EQ(ini.ReadInteger("A", "extra", 0), 7);  // a later copy of a section still adds its keys
    ini.WriteString("A", "k", "new");
    ini.Save();
    // The first [A] keeps its place and takes extra from the later [a], while the other values of
    // k are gone. The blank line before [B] was not in the input; writing adds it.
    EXPECT_EQ(ReadFile(dir.Path("a.INI")), "[A]\nk=new\nextra=7\n\n[B]\nb=1\n");
    IniFile again(dir.Path("a.INI"));
    EXPECT_EQ(again.ReadString("A", "k", ""), "new");
}

TEST(IniFile, JunkLinesAreSkippedAndDroppedFromTheWrittenFile) {
    TempFolder dir;
    // A key before any section, a section without a name and an unclosed bracket give their keys
    // no home, so those keys are dropped as well.
    std::string junk = "no equals sign here\nkey=before any section\n[]\norphan=1\n[Ok\nstill=orphan\n";
    // The zero byte is built by count, because text taken from a plain literal would end at it.
    junk += std::string("bad\xff\xfe=bytes\n") + "nul" + std::string(1, '\0') + "=x\n";
    junk += "[S]\n=no key\nk=v\n" + std::string(200000, 'q') + "\nhuge=" + std::string(100000, 'h') + "\n";
    WriteFile(dir.Path("a.INI"), junk);
    IniFile ini(dir.Path("a.INI"));
    EXPECT_EQ(ini.ReadString("S", "k", ""), "v");
    // The limit belongs to reading only: Save below still writes all 100000 characters, so saving
    // does not shorten a long value.
    EXPECT_EQ(ini.ReadString("S", "huge", "").size(), 2047u);
    ini.Save();
    EXPECT_EQ(ReadFile(dir.Path("a.INI")), "[S]\nk=v\nhuge=" + std::string(100000, 'h') + "\n");
}

TEST(IniFile, RandomBytesNeverBreakReadingOrWriting) {
    TempFolder dir;
    // The fixed seed gives the same bytes in every run, so a failure can be repeated.
    std::mt19937 rng(2000);
    for (int round = 0; round < 20; ++round) {
        std::string bytes(4096, '\0');
        for (char& c : bytes) c = static_cast<char>(rng() % 256);
        if (round % 2) bytes = "[Main]\nSort=0\n" + bytes;  // a good start survives junk after it
        WriteFile(dir.Path("r.INI"), bytes);
        IniFile ini(dir.Path("r.INI"));
        if (round % 2) {
            EXPECT_FALSE(ini.ReadBool("Main", "Sort", true));
        }
        ini.WriteBool("Main", "Sort", true);
        ASSERT_NO_THROW(ini.Save());
        IniFile clean(dir.Path("r.INI"));
        EXPECT_TRUE(clean.ReadBool("Main", "Sort", false));
        // Text() of a freshly read file equals the bytes on disk only if reading it dropped and
        // rearranged nothing.
        EXPECT_EQ(clean.Text(), ReadFile(dir.Path("r.INI")));  // nothing in it is junk
    }
}

TEST(IniFile, ValuesThatCannotStandOnOneLineAreCleaned) {
    TempFolder dir;
    IniFile ini(dir.Path("a.INI"));
    // The line break would split the value into two lines and the byte 0xff is not valid UTF-8;
    // they become a blank and a question mark.
    ini.WriteString("S", "k", "two\nlines\xff");
    ini.Save();
    EXPECT_EQ(ReadFile(dir.Path("a.INI")), "[S]\nk=two lines?\n");
}

TEST(IniFile, AFolderThatCannotHoldTheFileRaisesAnErrorNamingIt) {
    TempFolder dir;
    // A regular file stands where the path needs a folder, so the write fails whatever rights the
    // test runs with.
    WriteFile(dir.Path("plain"), "a regular file, not a folder");
    const std::string path = dir.Path("plain") + "/durak.INI";
    IniFile ini(path);
    ini.WriteString("S", "k", "v");
    try {
        ini.Save();
        FAIL() << "no error";
    } catch (const IniWriteError& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + path);
    }
}

TEST(IniFile, AFailedWriteLeavesTheOldFileWholeAndNoTemporaryFile) {
    TempFolder dir;
    const std::string old = "[S]\nk=old value\n";
    WriteFile(dir.Path("a.INI"), old);
    IniFile ini(dir.Path("a.INI"));
    ini.WriteString("S", "k", "a new value that does not fit");
    {
        // The block limits the full disk to this one Save; the checks below run after it is gone.
        FullDisk full;
        EXPECT_THROW(ini.Save(), IniWriteError);
    }
    EXPECT_EQ(ReadFile(dir.Path("a.INI")), old);
    int files = 0;
    // Only a.INI may remain; a temporary file left by the failed write would make the count 2.
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.Root())) ++files;
    EXPECT_EQ(files, 1);
}

}  // namespace
}  // namespace durak

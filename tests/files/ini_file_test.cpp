// SPDX-License-Identifier: GPL-3.0-or-later
// The initialisation-file reader and writer: reading rules, in-place writes, junk, failed writes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>

#include "files/ini_file.h"
#include "tests/support/full_disk.h"
#include "tests/support/temp_folder.h"

namespace durak {
namespace {

using testing::FullDisk;
using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;

// Drives the reader and writer through real files. A test puts chosen bytes into a fresh scratch
// folder, opens an IniFile on the path, reads or writes keys, and compares the saved bytes with
// the expected ones. Writes show in Text() before Save() puts them on disk, and a save that fails
// arrives as IniWriteError. Several tests then open a second IniFile, so a saved value has to be
// readable again. The later tests turn to the file system: pipes, links, permission bits and
// abandoned temporary files.
struct IntegerCase {
    const char* value;
    int expected;  // with default -7
};

TEST(IniFile, IntegersFollowTheReadingRules) {
    // No readable text here has the value -7, so -7 can only mean that the text was refused.
    // Hexadecimal is taken as a 32-bit pattern: 0xFFFFFFFF comes back as -1, while 0x100000000
    // needs a 33rd bit and gives the default. 010 is ten, since a leading zero does not switch to
    // octal.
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
    EXPECT_EQ(ini.ReadInteger("Nowhere", "K0", -7), -7);
}

// Readable values are asked for with the opposite default, so a reader that simply returned the
// default would fail. Word is read with both defaults, because yes is not a number and must hand
// back whichever one was given.
TEST(IniFile, BooleansAreIntegersNonzeroMeaningTrue) {
    TempFolder dir;
    WriteFile(dir.Path("a.INI"), "[S]\nFive=5\nZero=0\nHex=0x0\nWord=yes\n");
    IniFile ini(dir.Path("a.INI"));
    EXPECT_TRUE(ini.ReadBool("S", "Five", false));
    EXPECT_FALSE(ini.ReadBool("S", "Zero", true));
    EXPECT_FALSE(ini.ReadBool("S", "Hex", true));
    EXPECT_TRUE(ini.ReadBool("S", "Word", true));  // unreadable: the default
    EXPECT_FALSE(ini.ReadBool("S", "Word", false));
}

// The limit counts characters, not bytes. Of 3000 letters (6000 bytes) the first 2047 come back,
// which is 4094 bytes; a cut at 2047 bytes would split a two-byte letter and leave broken UTF-8.
TEST(IniFile, TextIsReadUpTo2047Characters) {
    TempFolder dir;
    std::string longName;
    for (int i = 0; i < 3000; ++i) longName += "Ж";  // two bytes each: counted as characters
    WriteFile(dir.Path("a.INI"), "[Game]\nUser=" + longName + "\n");
    IniFile ini(dir.Path("a.INI"));
    std::string expected;
    for (int i = 0; i < 2047; ++i) expected += "Ж";
    EXPECT_EQ(ini.ReadString("Game", "User", ""), expected);
}

// The default is true, so false can only come from the file: the blanks, the CR before each LF and
// the different case must all be ignored for the key to be found.
TEST(IniFile, NamesIgnoreCaseAndBlanksAroundThem) {
    TempFolder dir;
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
    // w follows y, the last key of A, and the blank line that was already there stays before [B].
    // The new section C gets a blank line of its own in front.
    EXPECT_EQ(ReadFile(dir.Path("a.INI")), "[A]\nx=one\ny=2\nw=new\n\n[B]\nz=3\n\n[C]\nv=9\n");
}

TEST(IniFile, RepeatedSectionsAndKeysReadTheFirstAndWriteOnlyIt) {
    TempFolder dir;
    WriteFile(dir.Path("a.INI"), "[A]\nk=first\n[B]\nb=1\n[a]\nk=second\nextra=7\nk=third\n");
    IniFile ini(dir.Path("a.INI"));
    EXPECT_EQ(ini.ReadString("A", "k", ""), "first");
    EXPECT_EQ(ini.ReadInteger("A", "extra", 0), 7);  // a later copy of a section still adds its keys
    // The write has to hit the same copy that reading finds. If it changed k=second or k=third,
    // the file would be altered but the next read would still return first.
    ini.WriteString("A", "k", "new");
    ini.Save();
    EXPECT_EQ(ReadFile(dir.Path("a.INI")), "[A]\nk=new\n[B]\nb=1\n[a]\nk=second\nextra=7\nk=third\n");
    IniFile again(dir.Path("a.INI"));
    EXPECT_EQ(again.ReadString("A", "k", ""), "new");
}

TEST(IniFile, JunkLinesAreSkippedOnReadingAndKeptByteForByte) {
    TempFolder dir;
    // [Ok lacks its closing bracket and opens no section, so asking for still in Ok gives the
    // default further down.
    std::string junk = "no equals sign here\nkey=before any section\n[]\norphan=1\n[Ok\nstill=orphan\n";
    junk += std::string("bad\xff\xfe=bytes\n") + "nul" + std::string(1, '\0') + "=x\n";
    junk += "[S]\n=no key\nk=v\n" + std::string(200000, 'q') + "\nhuge=" + std::string(100000, 'h') + "\n";
    WriteFile(dir.Path("a.INI"), junk);
    IniFile ini(dir.Path("a.INI"));
    EXPECT_EQ(ini.ReadString("S", "k", ""), "v");
    EXPECT_EQ(ini.ReadString("S", "huge", "").size(), 2047u);
    EXPECT_EQ(ini.ReadString("Ok", "still", "none"), "none");
    EXPECT_EQ(ini.ReadString("S", "nul", "none"), "none");
    ini.WriteString("S", "k", "w");
    ini.Save();
    std::string expected = junk;
    expected.replace(expected.find("k=v\n"), 4, "k=w\n");
    EXPECT_EQ(ReadFile(dir.Path("a.INI")), expected);
}

struct Write {
    const char* section;
    const char* key;
    const char* value;
};

// A file before and after a set of writes. Both texts are compared as raw bytes, so they may mix
// encodings and line ends. Each entry in writes is also read back from the saved file.
struct KeptCase {
    const char* name;
    std::string file;
    std::vector<Write> writes;
    std::string expected;
    std::vector<Write> readsBefore;  // section, key and the value read before the writes
};

// Whatever the program does not write stays where it was, byte for byte.
TEST(IniFile, LinesNotWrittenStayInPlaceByteForByte) {
    // In the Windows-1251 row the bytes C8 E2 E0 ED read as Иван. Writing User puts that line into
    // UTF-8 while the Company line keeps its old bytes, so the saved file holds both encodings and
    // User must still read correctly. A rewritten line keeps the key's spelling but loses the
    // blanks around key and value. In the repeated-section row z is new and goes into the first
    // [A], while y, found only in the later [a], is replaced there.
    const std::vector<KeptCase> cases = {
        {"comments",
         "; my settings\n[Main]\n; sorting\nSort=0\n\n; the end\n",
         {{"Main", "Sort", "1"}, {"Main", "Hint", "0"}},
         "; my settings\n[Main]\n; sorting\nSort=1\nHint=0\n\n; the end\n",
         {{"Main", "Sort", "0"}}},
        {"byte-order mark, Windows line ends",
         "\xEF\xBB\xBF[Main]\r\nSort=0\r\n",
         {{"Main", "Sort", "1"}, {"Adv", "Frames", "7"}},
         "\xEF\xBB\xBF[Main]\r\nSort=1\r\n\r\n[Adv]\r\nFrames=7\r\n",
         {{"Main", "Sort", "0"}}},
        {"Windows-1251",
         "[Game]\r\nUser=\xC8\xE2\xE0\xED\r\nCompany=\xCE\xCE\xCE \xAB\xB8\xEB\xEA\xE0\xBB \xB9 1\r\n",
         {{"Game", "User", "Иван"}, {"Game", "WinVer", "10"}},
         "[Game]\r\nUser=Иван\r\nCompany=\xCE\xCE\xCE \xAB\xB8\xEB\xEA\xE0\xBB \xB9 1\r\nWinVer=10\r\n",
         {{"Game", "User", "Иван"}, {"Game", "Company", "ООО «ёлка» № 1"}}},
        {"repeated key", "[A]\nk=1\nk=2\n", {{"A", "k", "3"}}, "[A]\nk=3\nk=2\n", {{"A", "k", "1"}}},
        {"no line end at the end", "[A]\nk=1", {{"A", "j", "2"}, {"B", "x", "1"}}, "[A]\nk=1\nj=2\n\n[B]\nx=1\n", {}},
        {"a written key keeps its spelling", "[A]\n  K = old value \n", {{"a", "k", "new"}}, "[A]\nK=new\n", {}},
        {"new keys after the section's last key",
         "[A]\nx=1\n; about B\n\n[B]\ny=2\n",
         {{"A", "z", "3"}},
         "[A]\nx=1\nz=3\n; about B\n\n[B]\ny=2\n",
         {}},
        {"repeated section",
         "[A]\nx=1\n[B]\n[a]\ny=2\n",
         {{"A", "z", "3"}, {"A", "y", "5"}},
         "[A]\nx=1\nz=3\n[B]\n[a]\ny=5\n",
         {}},
        {"a section without keys", "[A]\n[B]\nb=1\n", {{"A", "a", "1"}}, "[A]\na=1\n[B]\nb=1\n", {}},
    };
    TempFolder dir;
    for (const KeptCase& c : cases) {
        WriteFile(dir.Path("a.INI"), c.file);
        IniFile ini(dir.Path("a.INI"));
        for (const Write& r : c.readsBefore) EXPECT_EQ(ini.ReadString(r.section, r.key, "?"), r.value) << c.name;
        for (const Write& w : c.writes) ini.WriteString(w.section, w.key, w.value);
        ini.Save();
        EXPECT_EQ(ReadFile(dir.Path("a.INI")), c.expected) << c.name;
        IniFile again(dir.Path("a.INI"));
        for (const Write& w : c.writes) EXPECT_EQ(again.ReadString(w.section, w.key, "?"), w.value) << c.name;
    }
}

// With the usual storage of short strings, a move copies the characters into the new object, so a
// pointer or view into the old text would no longer fit. Each object must also keep its own
// writes: k=3 in the copy leaves the original at k=1.
TEST(IniFile, CopiesAndMovesKeepTheTextAndTheWrites) {
    TempFolder dir;
    WriteFile(dir.Path("a.INI"), "[A]\nk=1\n");  // short enough to live inside a string object
    IniFile original(dir.Path("a.INI"));
    original.WriteString("A", "j", "2");
    IniFile copy = original;
    copy.WriteString("A", "k", "3");
    EXPECT_EQ(original.Text(), "[A]\nk=1\nj=2\n");
    EXPECT_EQ(copy.Text(), "[A]\nk=3\nj=2\n");
    IniFile moved = std::move(copy);
    EXPECT_EQ(moved.ReadString("A", "k", ""), "3");
    EXPECT_EQ(moved.Text(), "[A]\nk=3\nj=2\n");
    moved = original;
    EXPECT_EQ(moved.Text(), original.Text());
    moved.Save();
    EXPECT_EQ(ReadFile(dir.Path("a.INI")), "[A]\nk=1\nj=2\n");
}

TEST(IniFile, TheWholeWindows1251CodePageIsRead) {
    TempFolder dir;
    std::string high;
    // The counter is an int because an unsigned byte would wrap from 0xFF to 0 and never end the
    // loop. Ё is not among these 64 letters; its byte, 0xA8, is tested in upper.
    for (int b = 0xC0; b <= 0xFF; ++b) high += static_cast<char>(b);
    WriteFile(dir.Path("a.INI"), "[S]\nupper=\xA8\x80\xA5\xAA\xB2\xAF\xA1\nall=" + high + "\nsigns=\x85\x96\x97\x88\x99\n");
    IniFile ini(dir.Path("a.INI"));
    EXPECT_EQ(ini.ReadString("S", "upper", ""), "ЁЂҐЄІЇЎ");
    EXPECT_EQ(ini.ReadString("S", "all", ""), "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя");
    EXPECT_EQ(ini.ReadString("S", "signs", ""), "…–—€™");
}

TEST(IniFile, RandomBytesNeverBreakReadingOrWriting) {
    TempFolder dir;
    std::mt19937 rng(2000);
    for (int round = 0; round < 20; ++round) {
        std::string bytes(4096, '\0');
        for (char& c : bytes) c = static_cast<char>(rng() % 256);
        // Odd rounds start with a known 14-byte head, which makes the value of Sort certain. Even
        // rounds are pure noise, so Sort is not checked there until it has been written.
        if (round % 2) bytes = "[Main]\nSort=0\n" + bytes;  // a good start survives junk after it
        WriteFile(dir.Path("r.INI"), bytes);
        IniFile ini(dir.Path("r.INI"));
        if (round % 2) {
            EXPECT_FALSE(ini.ReadBool("Main", "Sort", true));
        }
        ini.WriteBool("Main", "Sort", true);
        ASSERT_NO_THROW(ini.Save());
        IniFile again(dir.Path("r.INI"));
        EXPECT_TRUE(again.ReadBool("Main", "Sort", false));
        const std::string written = ReadFile(dir.Path("r.INI"));
        // The text held after reading equals the file byte for byte, so noise that forms no valid
        // line is still carried along whole. In odd rounds only Sort=0 turns into Sort=1; in even
        // rounds the old bytes stay as the start and the addition follows them.
        EXPECT_EQ(again.Text(), written);
        // The junk is all still there: only the written key changed or was added.
        if (round % 2) EXPECT_EQ(written, "[Main]\nSort=1\n" + bytes.substr(14));
        else EXPECT_EQ(written.substr(0, bytes.size()), bytes);
    }
}

// A line feed inside a value would end the line and make a separate line of the rest, so it
// becomes a blank. The lone byte FF is not valid UTF-8 and becomes a question mark. The first
// section of a new file gets no blank line in front.
TEST(IniFile, ValuesThatCannotStandOnOneLineAreCleaned) {
    TempFolder dir;
    IniFile ini(dir.Path("a.INI"));
    ini.WriteString("S", "k", "two\nlines\xff");
    ini.Save();
    EXPECT_EQ(ReadFile(dir.Path("a.INI")), "[S]\nk=two lines?\n");
}

TEST(IniFile, AFolderThatCannotHoldTheFileRaisesAnErrorNamingIt) {
    TempFolder dir;
    WriteFile(dir.Path("plain"), "a regular file, not a folder");
    const std::string path = dir.Path("plain") + "/durak.INI";
    IniFile ini(path);
    ini.WriteString("S", "k", "v");
    try {
        ini.Save();
        FAIL() << "no error";
    } catch (const IniWriteError& e) {
        EXPECT_EQ(std::string(e.what()), "Не удалось записать файл " + path + "\n" + std::strerror(ENOTDIR));
        EXPECT_EQ(e.FullPath(), path);
    }
}

TEST(IniFile, AFailedWriteLeavesTheOldFileWholeAndNoTemporaryFile) {
    TempFolder dir;
    const std::string old = "[S]\nk=old value\n";
    WriteFile(dir.Path("a.INI"), old);
    IniFile ini(dir.Path("a.INI"));
    ini.WriteString("S", "k", "a new value that does not fit");
    try {
        // full lives only inside the try block, so it is destroyed before the handler and the
        // checks after it run.
        FullDisk full;
        ini.Save();
        ADD_FAILURE() << "no error";
    } catch (const IniWriteError& e) {
        EXPECT_EQ(e.Reason(), std::strerror(EFBIG));  // what a full disk looks like to this test
    }
    EXPECT_EQ(ReadFile(dir.Path("a.INI")), old);
    int files = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.Root())) ++files;
    EXPECT_EQ(files, 1);
}

// Gives the text stored in the link, without following it. The error_code overload does not throw:
// for a path that is no link the result is empty.
std::string LinkText(const std::string& path) {
    std::error_code ec;
    return std::filesystem::read_symlink(path, ec).string();
}

// lstat describes the link itself where stat would describe its target, and the link tests depend
// on that. 0 means the path could not be examined and matches none of the file types.
mode_t ModeOf(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode : 0;
}

// make puts the odd object at path, and reason is what IniWriteError must then report. An ASSERT
// that fails inside make leaves only that function, and the loop in the test goes on.
struct NotAFileCase {
    const char* name;
    std::function<void(const TempFolder&, const std::string& path)> make;
    std::string reason;
};

// A device, a pipe or a folder is neither read (which could last for ever) nor replaced.
TEST(IniFile, OnlyRegularFilesAreReadAndReplaced) {
    const std::vector<NotAFileCase> cases = {
        {"pipe", [](const TempFolder&, const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         "это не обычный файл"},
        {"link to /dev/zero", [](const TempFolder&, const std::string& p) { ASSERT_EQ(::symlink("/dev/zero", p.c_str()), 0); },
         "это не обычный файл"},
        {"link to /dev/urandom",
         [](const TempFolder&, const std::string& p) { ASSERT_EQ(::symlink("/dev/urandom", p.c_str()), 0); },
         "это не обычный файл"},
        {"folder", [](const TempFolder&, const std::string& p) { std::filesystem::create_directory(p); },
         std::strerror(EISDIR)},
    };
    for (const NotAFileCase& c : cases) {
        TempFolder dir;
        const std::string path = dir.Path("durak.INI");
        c.make(dir, path);
        const mode_t type = ModeOf(path) & S_IFMT;
        // Opening a pipe for reading normally waits for a writer, and /dev/zero has no end, so the
        // kind of file has to be settled before any content is read. The object then acts as if
        // the file were empty.
        IniFile ini(path);
        EXPECT_EQ(ini.Text(), "") << c.name;
        EXPECT_EQ(ini.ReadInteger("Adv", "Frames", 6), 6) << c.name;
        ini.WriteInteger("Adv", "Frames", 9);
        try {
            ini.Save();
            ADD_FAILURE() << c.name << ": no error";
        } catch (const IniWriteError& e) {
            EXPECT_EQ(e.Reason(), c.reason) << c.name;
        }
        EXPECT_EQ(ModeOf(path) & S_IFMT, type) << c.name << " was replaced";
        int files = 0;
        for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.Root())) ++files;
        EXPECT_EQ(files, 1) << c.name << ": a temporary file was left behind";
    }
}

struct LinkCase {
    const char* name;
    // A leading @ is replaced by the scratch folder and makes the link absolute. Other names count
    // from the folder the link itself is in: sub/second names ../real.ini, which is real.ini in
    // the scratch root.
    std::vector<std::pair<std::string, std::string>> links;  // link, what it names (relative to the folder)
    std::string target;                                      // the regular file at the end, or to be made
    bool targetExists;
};

// A link is followed both ways and stays a link; the file it names is the one read and replaced.
TEST(IniFile, SymbolicLinksAreFollowedAndStayLinks) {
    const std::vector<LinkCase> cases = {
        {"relative", {{"durak.INI", "real.ini"}}, "real.ini", true},
        {"absolute", {{"durak.INI", "@/sub/real.ini"}}, "sub/real.ini", true},
        {"chain", {{"durak.INI", "sub/second"}, {"sub/second", "../real.ini"}}, "real.ini", true},
        {"dangling", {{"durak.INI", "sub/new.ini"}}, "sub/new.ini", false},
    };
    for (const LinkCase& c : cases) {
        TempFolder dir;
        std::filesystem::create_directory(dir.Path("sub"));
        if (c.targetExists) WriteFile(dir.Path(c.target), "; the player's own\n[Adv]\nFrames=9\n");
        for (const auto& [link, names] : c.links) {
            const std::string text = names[0] == '@' ? dir.Root() + names.substr(1) : names;
            ASSERT_EQ(::symlink(text.c_str(), dir.Path(link).c_str()), 0) << c.name;
        }
        IniFile ini(dir.Path("durak.INI"));
        EXPECT_EQ(ini.ReadInteger("Adv", "Frames", 6), c.targetExists ? 9 : 6) << c.name;
        ini.WriteInteger("Adv", "Frames", 7);
        ini.Save();
        for (const auto& [link, names] : c.links) {
            // Each link of a chain is checked. Renaming a new file onto durak.INI itself would
            // turn the link into a regular file and leave the one it named with its old text.
            EXPECT_TRUE(S_ISLNK(ModeOf(dir.Path(link)))) << c.name << ": " << link << " is no longer a link";
            EXPECT_EQ(LinkText(dir.Path(link)), names[0] == '@' ? dir.Root() + names.substr(1) : names) << c.name;
        }
        EXPECT_EQ(ReadFile(dir.Path(c.target)),
                  c.targetExists ? "; the player's own\n[Adv]\nFrames=7\n" : "[Adv]\nFrames=7\n")
            << c.name;
    }
}

struct ModeCase {
    mode_t before;
    bool saved;
    mode_t after;
};

// The file's own bits decide, not whether its folder would let it be replaced; a replacement
// keeps read and write bits and drops setuid and execution.
TEST(IniFile, AReadOnlyFileIsNotReplacedAndOthersKeepOrdinaryBits) {
    // The rows that save end with before & 0666: 04755 gives 0644 and 06777 gives 0666. The last
    // one also shows that the result is not left to the umask, since a common mask of 022 would
    // cut 0666 down to 0644.
    for (const ModeCase& c : std::vector<ModeCase>{
             {0444, false, 0444},
             {0400, false, 0400},
             {0600, true, 0600},
             {0664, true, 0664},
             {04755, true, 0644},
             {06777, true, 0666},
         }) {
        TempFolder dir;
        const std::string path = dir.Path("durak.INI");
        WriteFile(path, "[Score]\nWins=3\n");
        ASSERT_EQ(::chmod(path.c_str(), c.before), 0);
        IniFile ini(path);
        ini.WriteInteger("Score", "Wins", 4);
        try {
            ini.Save();
            EXPECT_TRUE(c.saved) << std::oct << c.before;
        } catch (const IniWriteError& e) {
            EXPECT_FALSE(c.saved) << std::oct << c.before;
            EXPECT_EQ(e.Reason(), std::strerror(EACCES));
        }
        EXPECT_EQ(ReadFile(path), c.saved ? "[Score]\nWins=4\n" : "[Score]\nWins=3\n") << std::oct << c.before;
        EXPECT_EQ(ModeOf(path) & 07777, c.after) << std::oct << c.before;
    }
}

TEST(IniFile, ANewFileGetsOrdinaryBits) {
    TempFolder dir;
    // The umask belongs to the whole process. It is set to 022 so that the expected 0644 does not
    // depend on where the test runs, and put back after the save.
    const mode_t mask = ::umask(022);
    IniFile ini(dir.Path("durak.INI"));
    ini.WriteInteger("Score", "Wins", 1);
    ini.Save();
    ::umask(mask);
    EXPECT_EQ(ModeOf(dir.Path("durak.INI")) & 07777, 0644u);
}

// Only the writer's own temporary names go (a prefix of ours that no player uses), and not
// while a live write holds one; names a player may give a copy of a file all stay.
TEST(IniFile, LeftoversOfAnInterruptedWriteAreRemoved) {
    TempFolder dir;
    const std::string ours = ".durak-temp.";
    // A temporary name is the prefix, the file's name, a dot and six letters or digits. The near
    // misses below have five characters, seven, a hyphen, no prefix, or the name of a file that is
    // not asked about.
    const std::vector<std::string> leftovers = {ours + "durak.INI.a1B2c3", ours + "durak.INI.ZZZZZZ",
                                                ours + "durak.LOG.x9y8z7", ours + "target.INI.abc123"};
    const std::vector<std::string> others = {"durak.INI",
                                             "durak.INI.lock",
                                             "durak.INI.a1B2c3",
                                             "durak.INI.backup",
                                             "durak.LOG.before",
                                             ours + "durak.INI.abc12",
                                             ours + "durak.INI.abc1234",
                                             ours + "durak.INI.ab-123",
                                             ours + "other.INI.abc123",
                                             ours + "durak.INI.held00",
                                             "durak.LOG"};
    for (const auto& name : leftovers) WriteFile(dir.Path(name), "half");
    for (const auto& name : others) WriteFile(dir.Path(name), "keep");
    // folder has six letters, so the name fits the pattern fully; only its being a directory keeps
    // it.
    std::filesystem::create_directory(dir.Path(ours + "durak.INI.folder"));
    ASSERT_EQ(::symlink("target.INI", dir.Path("link.INI").c_str()), 0);  // the link's target's leftovers go too
    // held00 also fits the pattern and is spared only because of this lock. flock belongs to the
    // opened file, not to the process, so a second open inside this same process finds it locked
    // as another program would.
    const int held = ::open(dir.Path(ours + "durak.INI.held00").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    IniFile::RemoveLeftovers(dir.Path("durak.INI"));
    IniFile::RemoveLeftovers(dir.Path("durak.LOG"));
    IniFile::RemoveLeftovers(dir.Path("link.INI"));
    ::close(held);

    for (const auto& name : leftovers) EXPECT_FALSE(std::filesystem::exists(dir.Path(name))) << name;
    for (const auto& name : others) EXPECT_EQ(ReadFile(dir.Path(name)), "keep") << name;
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path(ours + "durak.INI.folder")));
}

}  // namespace
}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// The one routine that reads the player's files: a pipe, a device or a folder in a file's place
// is refused at once, a file past the cap is refused, a regular file is read whole.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "files/bounded_read.h"
#include "files/ini_file.h"
#include "tests/support/hang_guard.h"
#include "tests/support/temp_folder.h"

namespace durak::testing {
namespace {

struct ReadCase {
    const char* name;
    std::function<void(const std::string& path)> make;  // puts something at path
    std::size_t cap;
    std::optional<std::string> bytes;                   // what is read; nothing: refused
    bool missing;
};

TEST(BoundedRead, OnlyRegularFilesWithinTheCapAreRead) {
    const std::string big(5000, 'x');
    const ReadCase cases[] = {
        {"a regular file", [](const std::string& p) { WriteFile(p, "[Adv]\r\nFrames=9\r\n"); }, 100,
         "[Adv]\r\nFrames=9\r\n", false},
        {"an empty file", [](const std::string& p) { WriteFile(p, ""); }, 100, "", false},
        {"a file of exactly the cap", [](const std::string& p) { WriteFile(p, std::string(100, 'y')); }, 100,
         std::string(100, 'y'), false},
        {"a link to a regular file",
         [](const std::string& p) {
             WriteFile(p + ".target", "linked");
             ASSERT_EQ(::symlink((p + ".target").c_str(), p.c_str()), 0);
         },
         100, "linked", false},
        {"no file", [](const std::string&) {}, 100, std::nullopt, true},
        {"a file past the cap", [&big](const std::string& p) { WriteFile(p, big); }, 4999, std::nullopt, false},
        {"a named pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, 100, std::nullopt,
         false},
        {"a folder", [](const std::string& p) { ASSERT_EQ(::mkdir(p.c_str(), 0755), 0); }, 100, std::nullopt, false},
        {"a link to /dev/zero", [](const std::string& p) { ASSERT_EQ(::symlink("/dev/zero", p.c_str()), 0); },
         kMaxPlayerFileBytes, std::nullopt, false},
        {"a link to /dev/urandom", [](const std::string& p) { ASSERT_EQ(::symlink("/dev/urandom", p.c_str()), 0); },
         kMaxPlayerFileBytes, std::nullopt, false},
        {"a dangling link", [](const std::string& p) { ASSERT_EQ(::symlink("nowhere", p.c_str()), 0); }, 100,
         std::nullopt, true},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        const std::string path = dir.Path("durak.INI");
        c.make(path);
        FileBytes read;
        {
            HangGuard guard(std::string("reading ") + c.name);
            read = ReadBoundedFile(path, c.cap);
        }
        EXPECT_EQ(read.bytes, c.bytes);
        EXPECT_EQ(read.missing, c.missing);
        EXPECT_EQ(read.reason.empty(), c.bytes.has_value()) << read.reason;
    }
}

// A settings file past the cap reads as empty; writing the few keys the game knows over it
// would lose the rest, so the write is refused and the file stays.
TEST(BoundedRead, ASettingsFileTooBigToReadIsNotReplaced) {
    TempFolder dir;
    const std::string path = dir.Path("durak.INI");
    WriteFile(path, "[Adv]\nFrames=9\n");
    ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(kMaxPlayerFileBytes) + 1), 0);  // sparse: quick
    IniFile ini(path);
    EXPECT_EQ(ini.ReadInteger("Adv", "Frames", 6), 6);
    ini.WriteInteger("Adv", "Frames", 7);
    EXPECT_THROW(ini.Save(), IniWriteError);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(static_cast<std::size_t>(st.st_size), kMaxPlayerFileBytes + 1);
    EXPECT_EQ(ReadFile(path).rfind("[Adv]\nFrames=9\n", 0), 0u);
}

}  // namespace
}  // namespace durak::testing

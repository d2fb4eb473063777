// SPDX-License-Identifier: GPL-3.0-or-later
// The lock copies take turns on around a settings write: a lock that another process never lets
// go makes the write fail after a short wait instead of freezing the program, and the history,
// a file of its own, is written all the same.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "files/shared_settings.h"
#include "tests/support/hang_guard.h"
#include "tests/support/temp_folder.h"

namespace durak::testing {
namespace {

// Another copy's hold on the lock: an open file description of its own, as another process has.
int HoldLock(const std::string& settingsFile) {
    const int fd = ::open(SettingsLock::PathFor(settingsFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    return fd;
}

TEST(SettingsLockWait, ALockNeverLetGoFailsTheSettingsWriteButNotTheHistory) {
    TempFolder dir;
    const SettingsPaths paths{dir.Path("durak.INI"), dir.Path("durak.LOG"), dir.Path("durak.SAV"), dir.Path("durak.INI")};
    const std::string old = "[Score]\nWins=3\nLoses=4\nGames=7\n";
    WriteFile(paths.settingsFile, old);
    const int held = HoldLock(paths.settingsFile);
    AppSettings s;
    s.score = {5, 4, 9};
    ScoreLedger ledger;
    ledger.Start({3, 4, 7});
    StatisticsLedger statistics;
    {
        HangGuard guard("a write while another copy holds the lock");
        try {
            SaveSharedSettings(paths, s, ledger, statistics, dir.Path("durak"), "h1");
            ADD_FAILURE() << "the write went ahead without the lock";
        } catch (const IniWriteError& e) {
            EXPECT_EQ(e.FullPath(), paths.settingsFile);
            EXPECT_EQ(e.Reason(), kSettingsBusyReason);
        }
    }
    EXPECT_EQ(ReadFile(paths.settingsFile), old);
    EXPECT_NE(ReadFile(paths.historyFile).find("History=h1"), std::string::npos);

    // Let go, the next write goes through with every game counted once.
    ::close(held);
    SaveSharedSettings(paths, s, ledger, statistics, dir.Path("durak"), "h2");
    const IniFile ini(paths.settingsFile);
    EXPECT_EQ(ini.ReadInteger("Score", "Wins", 0), 5);
    EXPECT_EQ(ini.ReadInteger("Score", "Games", 0), 9);
}

TEST(SettingsLockWait, ALockLetGoDuringTheWaitIsTaken) {
    TempFolder dir;
    const std::string settings = dir.Path("durak.INI");
    const int held = HoldLock(settings);
    std::thread other([held] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ::close(held);
    });
    {
        SettingsLock lock(settings, std::chrono::seconds(60));
        EXPECT_FALSE(lock.Busy());
        // Held now: another copy's try fails at once.
        const int fd = ::open(SettingsLock::PathFor(settings).c_str(), O_RDWR | O_CLOEXEC);
        EXPECT_NE(::flock(fd, LOCK_EX | LOCK_NB), 0);
        ::close(fd);
    }
    other.join();
}

}  // namespace
}  // namespace durak::testing

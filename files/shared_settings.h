// SPDX-License-Identifier: GPL-3.0-or-later
// Several copies of the program may share one settings file. Each write takes a lock on it,
// reads what the file holds at that moment and adds this copy's games not yet written to the
// counters and statistics found there, so no copy writes its score over another's.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "files/ini_file.h"
#include "files/settings_store.h"
#include "game/words.h"

namespace durak {

// An exclusive lock held for its lifetime on "<settings file>.lock" (a file of its own, so the
// lock survives the settings file being replaced by its rename). Without a lock file (a folder
// that cannot be written) it holds nothing; the write then fails on its own. Another process
// holding the lock is waited for a few seconds at most: then Busy() and the write counts as
// failed, so that neither the window nor an ending signal waits on a stuck copy.
class SettingsLock {
public:
    static constexpr std::chrono::milliseconds kWait{3000};

    explicit SettingsLock(const std::string& settingsFile, std::chrono::milliseconds wait = kWait);
    ~SettingsLock();
    SettingsLock(const SettingsLock&) = delete;
    SettingsLock& operator=(const SettingsLock&) = delete;

    // Someone else held the lock for the whole wait.
    bool Busy() const { return busy_; }

    static std::string PathFor(const std::string& settingsFile) { return settingsFile + ".lock"; }

private:
    int fd_ = -1;
    bool busy_ = false;
};

// The reason given when the lock stayed taken.
inline constexpr const char* kSettingsBusyReason = DURAK_TR_NOOP("FileErrors", "файл занят другой копией игры");

// This copy's share of the counters: what it last wrote (or read at start), and whether the
// player has reset the score since.
class ScoreLedger {
public:
    // The counters as the file held them at start.
    void Start(const Score& onDisk) { written_ = onDisk; }
    // The player reset the score: the next write puts this copy's counters as they stand.
    void Reset() { replace_ = true; }
    // The counters to write now, given what the file holds and this copy's counters.
    Score Merged(const Score& onDisk, const Score& mine) const;
    // They are on disk.
    void Written(const Score& merged) {
        written_ = merged;
        replace_ = false;
    }

private:
    Score written_;
    bool replace_ = false;
};

// This copy's finished games not yet on disk. A write counts them, in the order they were
// played, into the statistics the file holds then: the counts add up, and the streaks and the
// last date continue from the file's latest game.
class StatisticsLedger {
public:
    // A game this copy has finished and counted into its own statistics.
    void Finished(const FinishedGame& game) { pending_.push_back(game); }
    // The player cleared the statistics: the next write puts this copy's as they stand.
    void Reset() {
        pending_.clear();
        replace_ = true;
    }
    // The statistics to write now, given what the file holds and this copy's statistics.
    GameStatistics Merged(const GameStatistics& onDisk, const GameStatistics& mine) const;
    // They are on disk.
    void Written() {
        pending_.clear();
        replace_ = false;
    }

private:
    std::vector<FinishedGame> pending_;
    bool replace_ = false;
};

// The whole write-back, shared with other copies: under the lock, reads the settings file
// afresh, merges the score into s.score and the statistics into s.statistics, writes every key
// and saves; then writes the history, also when the settings could not be written. Returns the
// settings file as written. Throws IniWriteError (WriteFailures when both failed).
std::unique_ptr<IniFile> SaveSharedSettings(const SettingsPaths& paths, AppSettings& s, ScoreLedger& ledger,
                                            StatisticsLedger& statisticsLedger, const std::string& exePath,
                                            const std::string& historyText);

}  // namespace durak

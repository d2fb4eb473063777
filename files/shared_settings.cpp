// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file shared by several copies: a lock around each write, the score and the
// statistics merged.
#include "files/shared_settings.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <thread>

#include "files/write_batch.h"
#include "game/words.h"

namespace durak {

namespace {

int Added(int onDisk, int mine, int written) {
    const long long v = static_cast<long long>(onDisk) + mine - written;
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

}  // namespace

SettingsLock::SettingsLock(const std::string& settingsFile, std::chrono::milliseconds wait) {
    fd_ = ::open(PathFor(settingsFile).c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd_ < 0) return;
    constexpr std::chrono::milliseconds kPoll{20};
    const auto until = std::chrono::steady_clock::now() + wait;
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= until) {
            busy_ = errno == EWOULDBLOCK;
            ::close(fd_);
            fd_ = -1;
            return;
        }
        std::this_thread::sleep_for(kPoll);
    }
}

SettingsLock::~SettingsLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

Score ScoreLedger::Merged(const Score& onDisk, const Score& mine) const {
    if (replace_) return mine;
    Score merged;
    merged.ScoreWins = Added(onDisk.ScoreWins, mine.ScoreWins, written_.ScoreWins);
    merged.ScoreLoses = Added(onDisk.ScoreLoses, mine.ScoreLoses, written_.ScoreLoses);
    merged.ScoreGames = Added(onDisk.ScoreGames, mine.ScoreGames, written_.ScoreGames);
    return merged;
}

GameStatistics StatisticsLedger::Merged(const GameStatistics& onDisk, const GameStatistics& mine) const {
    if (replace_) return mine;
    GameStatistics merged = onDisk;
    for (const FinishedGame& game : pending_) merged.Record(game);
    return merged;
}

std::unique_ptr<IniFile> SaveSharedSettings(const SettingsPaths& paths, AppSettings& s, ScoreLedger& ledger,
                                            StatisticsLedger& statisticsLedger, const std::string& exePath,
                                            const std::string& historyText) {
    std::unique_ptr<IniFile> ini;
    WriteBatch batch;
    batch.Run([&] {
        SettingsLock lock(paths.settingsFile);
        if (lock.Busy())
            throw IniWriteError(std::filesystem::absolute(paths.settingsFile).lexically_normal().string(),
                                Tr("FileErrors", kSettingsBusyReason));
        // A settings file that has moved to the configuration folder and was never written there
        // still stands beside the program: its lines and counters are the ones to carry over.
        std::error_code ec;
        const bool notYetMoved = !paths.readSettingsFrom.empty() &&
                                 !std::filesystem::exists(std::filesystem::symlink_status(paths.settingsFile, ec));
        ini = std::make_unique<IniFile>(paths.settingsFile, notYetMoved ? paths.readSettingsFrom : paths.settingsFile);
        const AppSettings onDisk = ReadAppSettings(*ini, Identity{});
        AppSettings merged = s;
        merged.score = ledger.Merged(onDisk.score, s.score);
        merged.statistics = statisticsLedger.Merged(onDisk.statistics, s.statistics);
        WriteAppSettings(*ini, merged, exePath);
        ledger.Written(merged.score);
        statisticsLedger.Written();
        s.score = merged.score;
        s.statistics = merged.statistics;
    });
    // The history is a file of its own: a settings file that cannot be written does not cost it.
    batch.Run([&] { WriteHistory(paths.historyFile, historyText); });
    batch.ThrowIfFailed();
    return ini;
}

}  // namespace durak

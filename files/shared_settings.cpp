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

namespace durak {

namespace {

int Added(int onDisk, int mine, int written) {
    const long long v = static_cast<long long>(onDisk) + mine - written;
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

}  // namespace

SettingsLock::SettingsLock(const std::string& settingsFile) {
    fd_ = ::open(PathFor(settingsFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) return;
    while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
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
    SettingsLock lock(paths.settingsFile);
    // A settings file that has moved to the configuration folder and was never written there
    // still stands beside the program: its lines and counters are the ones to carry over.
    std::error_code ec;
    const bool notYetMoved =
        !paths.readSettingsFrom.empty() && !std::filesystem::exists(std::filesystem::symlink_status(paths.settingsFile, ec));
    auto ini = std::make_unique<IniFile>(paths.settingsFile, notYetMoved ? paths.readSettingsFrom : paths.settingsFile);
    const AppSettings onDisk = ReadAppSettings(*ini, Identity{});
    AppSettings merged = s;
    merged.score = ledger.Merged(onDisk.score, s.score);
    merged.statistics = statisticsLedger.Merged(onDisk.statistics, s.statistics);
    WriteAppSettings(*ini, merged, exePath);
    ledger.Written(merged.score);
    statisticsLedger.Written();
    s.score = merged.score;
    s.statistics = merged.statistics;
    WriteHistory(paths.historyFile, historyText);
    return ini;
}

}  // namespace durak

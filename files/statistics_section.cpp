// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics' keys in the settings file: lines of figures and the section of each level.
#include "files/statistics_section.h"

#include <algorithm>
#include <limits>

namespace durak {

namespace {

// Turns statistics into flat keys and back, one StatisticsLine at a time, with the level, the
// variant and the figure joined into the key name. The level functions build on the line functions
// and fall back on the totals when the file has no level section. Writing looks at what the loaded
// IniFile already holds, so sections appear only when needed but are kept up to date afterwards.
constexpr int kMaxCount = std::numeric_limits<int>::max();

// Each line of a table under its own key prefix.
template <typename Table, typename Visit>
void ForEachLine(Table& t, Visit visit) {
    // With a level in front, the strong level's first key becomes "StrongTransferGames".
    visit("Transfer", t.transfer);
    visit("ThrowIn", t.throwIn);
    visit("All", t.all);
}

bool HasKey(const IniFile& ini, const std::string& section, const std::string& key) {
    const std::string absent = "\n";  // no value read from a file holds a line break
    return ini.ReadString(section, key, absent) != absent;
}

// "AllGames" can stand for the whole level because WriteLevelStatistics writes all of a level's
// lines together.
bool HasLevel(const IniFile& ini, int level) {
    return HasKey(ini, kLevelStatisticsSection, std::string(LevelKeyPrefix(level)) + "AllGames");
}

bool HasLevelSection(const IniFile& ini) {
    for (int level = 0; level < kLevelCount; ++level)
        if (HasLevel(ini, level)) return true;
    return false;
}

}  // namespace

StatisticsLine ReadStatisticsLine(const IniFile& ini, const std::string& section, const std::string& prefix) {
    StatisticsLine line;
    auto count = [&](const char* key) { return std::max(0, ini.ReadInteger(section, prefix + key, 0)); };
    line.games = count("Games");
    line.wins = count("Wins");
    line.losses = count("Losses");
    line.draws = count("Draws");
    // The streak may be negative, so it is not cut off at 0. The lowest int is raised by one, from
    // -2147483648 to -2147483647, so that its sign can be flipped without overflow.
    line.streak = std::max(-kMaxCount, ini.ReadInteger(section, prefix + "Streak", 0));
    line.longestWins = count("LongestWins");
    line.longestLosses = count("LongestLosses");
    const std::string date = ini.ReadString(section, prefix + "LastGame", "");
    line.lastGame = IsStatisticsDate(date) ? date : "";
    return line;
}

void WriteStatisticsLine(IniFile& ini, const std::string& section, const std::string& prefix,
                         const StatisticsLine& line) {
    ini.WriteInteger(section, prefix + "Games", line.games);
    ini.WriteInteger(section, prefix + "Wins", line.wins);
    ini.WriteInteger(section, prefix + "Losses", line.losses);
    ini.WriteInteger(section, prefix + "Draws", line.draws);
    ini.WriteInteger(section, prefix + "Streak", line.streak);
    ini.WriteInteger(section, prefix + "LongestWins", line.longestWins);
    ini.WriteInteger(section, prefix + "LongestLosses", line.longestLosses);
    ini.WriteString(section, prefix + "LastGame", line.lastGame);
}

const char* LevelKeyPrefix(int level) {
    switch (level) {
    case kLevelStrong: return "Strong";
    case kLevelEasy: return "Easy";
    // Any value other than strong and easy shares the normal level's keys.
    default: return "Normal";
    }
}

void ReadLevelStatistics(const IniFile& ini, GameStatistics& statistics) {
    if (!HasLevelSection(ini)) {
        statistics.byLevel = {};
        // The cast takes just the base table of totals, leaving byLevel out of the copy.
        statistics.byLevel[kLevelNormal] = static_cast<const StatisticsTable&>(statistics);
        return;
    }
    for (int level = 0; level < kLevelCount; ++level)
        ForEachLine(statistics.byLevel[level], [&](const std::string& line, StatisticsLine& out) {
            out = ReadStatisticsLine(ini, kLevelStatisticsSection, LevelKeyPrefix(level) + line);
        });
}

void WriteLevelStatistics(IniFile& ini, const GameStatistics& statistics) {
    const bool otherLevels = statistics.byLevel[kLevelStrong] != StatisticsTable{} ||
                             statistics.byLevel[kLevelEasy] != StatisticsTable{};
    // Games at the normal level alone need no section: with 5 such games the next read finds none
    // and copies the total of 5 back into that level.
    if (!otherLevels && !HasLevelSection(ini)) return;
    for (int level : {kLevelEasy, kLevelNormal, kLevelStrong}) {
        // A level already in the file is written even when empty, so that clearing the statistics
        // overwrites its old figures.
        if (statistics.byLevel[level] == StatisticsTable{} && !HasLevel(ini, level)) continue;
        ForEachLine(statistics.byLevel[level], [&](const std::string& line, const StatisticsLine& in) {
            WriteStatisticsLine(ini, kLevelStatisticsSection, LevelKeyPrefix(level) + line, in);
        });
    }
}

}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics' keys in the settings file: one line of figures under a key prefix, and the
// section [StatisticsByLevel] with the figures of each level of the computer.
#pragma once

#include <string>

#include "files/game_statistics.h"
#include "files/ini_file.h"

namespace durak {

inline constexpr const char* kLevelStatisticsSection = "StatisticsByLevel";

// The eight keys prefix + "Games", "Wins", "Losses", "Draws", "Streak", "LongestWins",
// "LongestLosses", "LastGame": an unreadable value reads as 0 (a date as none), a negative count
// as 0.
StatisticsLine ReadStatisticsLine(const IniFile& ini, const std::string& section, const std::string& prefix);
void WriteStatisticsLine(IniFile& ini, const std::string& section, const std::string& prefix,
                         const StatisticsLine& line);

// The key prefix of a level's figures: "Normal", "Strong", "Easy".
const char* LevelKeyPrefix(int level);

// Each level's figures from [StatisticsByLevel] into statistics.byLevel. A file without the
// section was written before the levels existed, when every game was played at the normal level:
// the normal level's figures are then the totals already read.
void ReadLevelStatistics(const IniFile& ini, GameStatistics& statistics);
// Writes [StatisticsByLevel] (without saving) once a game has been played at a level other than
// the normal one, or the file already has the section; in it, each level with figures or already
// in the file. So a player who never changes the level keeps the file as it always was.
void WriteLevelStatistics(IniFile& ini, const GameStatistics& statistics);

}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// The player's record of finished games, for each variant and for both together, in all and for
// each level of the computer: counts, the share won, the current streak and the longest ones, and
// the date of the last game.
#pragma once

#include <array>
#include <string>

#include "game/settings.h"

namespace durak {

struct StatisticsLine {
    int games = 0;
    int wins = 0;
    int losses = 0;
    int draws = 0;
    int streak = 0;  // > 0 wins in a row, < 0 losses in a row, 0 after a draw or before any game
    int longestWins = 0;
    int longestLosses = 0;
    std::string lastGame;  // "YYYY-MM-DD", empty before the first game

    // outcome as the engine reports it: 0 draw, 1 the human won, 2 the computer won.
    void Record(int outcome, const std::string& date);
    // Whole percent of the games won, rounded; 0 before any game.
    int SharePercent() const;
    bool operator==(const StatisticsLine&) const = default;
};

// One finished game as the statistics count it.
struct FinishedGame {
    int outcome = 0;  // 0 draw, 1 the human won, 2 the computer won
    bool transferVariant = true;
    int level = kLevelNormal;  // the ComputerLevel the game was played at
    std::string date;          // "YYYY-MM-DD"
    bool assisted = false;     // the player took a move back, asked for a hint or watched the demonstration
};

// Finished games in which the player took a move back, asked for a hint or watched the
// demonstration (counted in the lines above as well, as any game).
struct AssistedGames {
    int transfer = 0;
    int throwIn = 0;
    int all = 0;
    void Record(bool transferVariant);
    bool operator==(const AssistedGames&) const = default;
};

struct StatisticsTable {
    StatisticsLine transfer;  // «Переводной»
    StatisticsLine throwIn;   // «Подкидной»
    StatisticsLine all;       // both together, with streaks across the variants

    void Record(int outcome, bool transferVariant, const std::string& date);
    bool operator==(const StatisticsTable&) const = default;
};

inline constexpr int kLevelCount = 3;

// The figures of all games together, and the same for each level (indexed by ComputerLevel), so
// that wins against the strong player are not mixed with the others.
struct GameStatistics : StatisticsTable {
    std::array<StatisticsTable, kLevelCount> byLevel;
    AssistedGames assisted;  // all levels together, kept in a section of its own, "Assists"

    // Counts the game into the totals and into the figures of its level (none when the level is
    // not one of the three).
    void Record(const FinishedGame& game);
    void Record(int outcome, bool transferVariant, const std::string& date, int level = kLevelNormal) {
        Record(FinishedGame{outcome, transferVariant, level, date});
    }
    bool operator==(const GameStatistics&) const = default;
};

// "YYYY-MM-DD" with digits in place and a month and day that exist in some year.
bool IsStatisticsDate(const std::string& text);

}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// The player's record of finished games: counting one more game into each line it belongs to.
#include "files/game_statistics.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace durak {

namespace {

// Folds one finished game into nested counters: the table of all games, the table of its level
// and, when it applies, the assisted counts. A table passes the game to the line of its variant
// and to a combined line, and streaks belong to a line, so the combined streak can differ from
// both variants'. Counters stop at this value instead of overflowing.
constexpr int kMax = std::numeric_limits<int>::max();

// Counters read from a hand-edited file may already stand at the largest value.
void CountUp(int& counter) {
    if (counter < kMax) ++counter;
}

}  // namespace

void StatisticsLine::Record(int outcome, const std::string& date) {
    CountUp(games);
    if (outcome == 1) {
        CountUp(wins);
        streak = streak > 0 ? (streak < kMax ? streak + 1 : streak) : 1;
        longestWins = std::max(longestWins, streak);
    } else if (outcome == 2) {
        CountUp(losses);
        // The floor is -kMax, not the smallest int, so that negating the streak below cannot
        // overflow.
        streak = streak < 0 ? (streak > -kMax ? streak - 1 : streak) : -1;
        longestLosses = std::max(longestLosses, -streak);
    } else {
        CountUp(draws);
        streak = 0;
    }
    lastGame = date;
}

int StatisticsLine::SharePercent() const {
    if (games <= 0) return 0;
    // Adding half the divisor rounds halves up: 1 win in 8 games gives (200 + 8) / 16 = 13.
    return static_cast<int>((static_cast<long long>(wins) * 200 + games) / (2LL * games));
}

void StatisticsTable::Record(int outcome, bool transferVariant, const std::string& date) {
    (transferVariant ? transfer : throwIn).Record(outcome, date);
    all.Record(outcome, date);
}

void GameStatistics::Record(const FinishedGame& game) {
    // The qualified name matters: plain Record would pick this class's own overload, which calls
    // back here without end.
    StatisticsTable::Record(game.outcome, game.transferVariant, game.date);
    if (game.level >= 0 && game.level < kLevelCount)
        byLevel[game.level].Record(game.outcome, game.transferVariant, game.date);
    if (game.assisted) assisted.Record(game.transferVariant);
}

bool IsStatisticsDate(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    // Only digits reach stoi, so it cannot throw. The day is not matched to the month: 2026-02-31
    // passes.
    const int month = std::stoi(text.substr(5, 2)), day = std::stoi(text.substr(8, 2));
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

void AssistedGames::Record(bool transferVariant) {
    constexpr int kMax = std::numeric_limits<int>::max();
    int& line = transferVariant ? transfer : throwIn;
    if (line < kMax) ++line;
    if (all < kMax) ++all;
}

}  // namespace durak

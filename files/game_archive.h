// SPDX-License-Identifier: GPL-3.0-or-later
// The archive of finished games beside the settings file ("<stem>GAMES"): one line per game,
// added as each game ends, so the viewer finds the last finished game after any restart and
// the earlier ones before it. Lines are checked when read: a damaged one is skipped.
//
// A line: date, variant, level, result and the move record, separated by single spaces:
//     2026-12-16 transfer normal win |:|6[49;<=>]...
// variant "transfer" or "throwin"; level "normal", "strong" or "easy"; result "win", "loss" or
// "draw" (the human's). Lines beginning with "#" are comments.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/settings.h"

namespace durak {

struct ArchivedGame {
    std::string date;  // "YYYY-MM-DD", the day it ended
    bool transferVariant = true;
    int level = kLevelNormal;  // the computer's level at the game's start
    int outcome = 0;           // as the engine reports it: 0 draw, 1 the human won, 2 the computer won
    std::string record;        // the game's move record, to its end
    bool operator==(const ArchivedGame&) const = default;
};

// The archive keeps the last this many games.
inline constexpr std::size_t kArchiveLimit = 1000;

std::string FormatArchiveLine(const ArchivedGame& game);
// The game of a line (without its line ending), or nothing when any field is wrong, the record
// does not read to its end or its end disagrees with the result.
std::optional<ArchivedGame> ParseArchiveLine(std::string_view line);

// The games of the archive, the oldest first; none when there is no file or it cannot be read.
std::vector<ArchivedGame> ReadGameArchive(const std::string& path);

// Adds the games at the end under the lock of the settings file, keeping the last kArchiveLimit
// (lines with damaged fields are dropped; their records are checked only when read), and puts the file in place at once (a temporary file in the same
// folder, then a rename). Throws IniWriteError and leaves the old file as it was.
void AppendToGameArchive(const std::string& settingsFile, const std::string& archivePath,
                         const std::vector<ArchivedGame>& games);

}  // namespace durak

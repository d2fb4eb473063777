// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the history file back for the viewer: every game it holds, whatever the file's age or
// how it was put together (several history sections, several "History" keys, several games on
// one line), and why a file could not be read.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace durak {

struct HistoryFileContent {
    // Every "History" value of every history section, in the file's order, whole (the settings
    // reader stops at 2047 characters).
    std::vector<std::string> values;
    int error = 0;  // errno when the file could not be read: EISDIR for a folder, 0 when it was
};

// A regular file, read without waiting (a pipe or device in its place is refused) and at most a
// few megabytes.
HistoryFileContent ReadHistoryFile(const std::string& path);

// Reads a whole regular file into text through ReadBoundedFile, up to limit bytes; returns 0, or
// the errno that stopped it (EISDIR for a folder, ENODEV for a pipe or device, EFBIG when too
// long), text then empty.
int ReadWholeFile(const std::string& path, std::size_t limit, std::string& text);

// The games of the file, one record each, in the file's order: the values split where a game
// begins. Empty values are left out.
std::vector<std::string> HistoryGames(const HistoryFileContent& content);

// Why `durak --replay path` cannot show the file, in the player's words, or empty when it can be
// read: the system's reason, or that it is a folder.
std::string ReplayFileProblem(const std::string& path);

}  // namespace durak

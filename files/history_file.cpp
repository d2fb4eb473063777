// SPDX-License-Identifier: GPL-3.0-or-later
// The history file read for the viewer: all its sections and keys, each game apart.
#include "files/history_file.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "files/bounded_read.h"
#include "files/settings_store.h"
#include "game/replay.h"
#include "game/words.h"

namespace durak {

namespace {

// A history file holds one line of a few hundred characters; the rest is room for hand edits.
constexpr std::size_t kMaxHistoryFileSize = 4 * 1024 * 1024;

// Turns a history file into separate game records. ReadHistoryFile loads the text through
// ReadWholeFile, walks it line by line and keeps the values of matching keys while inside a
// history section; HistoryGames then splits those values into games. ReplayFileProblem does not
// use that result: it reads the file again to word a failure for the player.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The carriage return counts as blank, so a header in a CR LF file still ends in "]".
std::string_view Trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

int ReadWholeFile(const std::string& path, std::size_t limit, std::string& text) {
    FileBytes file = ReadBoundedFile(path, limit);
    text = file.bytes ? std::move(*file.bytes) : std::string();
    // EIO stands in when a failed read gives no error number, since 0 would look like success.
    return file.bytes ? 0 : (file.error != 0 ? file.error : EIO);
}

HistoryFileContent ReadHistoryFile(const std::string& path) {
    HistoryFileContent content;
    std::string text;
    content.error = ReadWholeFile(path, kMaxHistoryFileSize, text);
    std::string_view rest(text);
    // Left in place, a byte order mark would hide the "[" of a header on the first line.
    if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);
    bool inHistory = false;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = Trimmed(rest.substr(0, end));
        // The npos case needs its own branch: npos + 1 wraps to 0, and the last line would be read
        // forever.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (!line.empty() && line.front() == '[' && line.back() == ']') {
            inHistory = SameName(line.substr(1, line.size() - 2), kHistorySection);
            continue;
        }
        const std::size_t eq = line.find('=');
        // The first "=" divides key from value; later ones stay in the value.
        if (inHistory && eq != std::string_view::npos && SameName(Trimmed(line.substr(0, eq)), "History"))
            content.values.emplace_back(Trimmed(line.substr(eq + 1)));
    }
    return content;
}

std::vector<std::string> HistoryGames(const HistoryFileContent& content) {
    std::vector<std::string> games;
    for (const std::string& value : content.values)
        for (const std::string_view game : SplitGames(value))
            if (!game.empty()) games.emplace_back(game);
    return games;
}

std::string ReplayFileProblem(const std::string& path) {
    // The same size limit as in ReadHistoryFile, so both refuse the same lengths.
    const FileBytes file = ReadBoundedFile(path, kMaxHistoryFileSize);
    if (file.bytes) return {};
    if (file.error == EISDIR) return Arg(Tr("FileErrors", "«%1» — это папка, а не файл истории"), {path});
    return Arg(Tr("FileErrors", "не удалось прочитать файл истории «%1»: %2"), {path, file.reason});
}

}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// The history file read for the viewer: all its sections and keys, each game apart.
#include "files/history_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "files/settings_store.h"
#include "game/replay.h"

namespace durak {

namespace {

// A history file holds one line of a few hundred characters; the rest is room for hand edits.
constexpr std::size_t kMaxHistoryFileSize = 4 * 1024 * 1024;

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string_view Trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

int ReadWholeFile(const std::string& path, std::size_t limit, std::string& text) {
    text.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno;
    struct stat st {};
    int error = 0;
    if (::fstat(fd, &st) != 0) {
        error = errno;
    } else if (S_ISDIR(st.st_mode)) {
        error = EISDIR;
    } else if (S_ISREG(st.st_mode)) {
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                error = errno;
                break;
            }
            if (n == 0) break;
            text.append(buffer, static_cast<std::size_t>(n));
            if (text.size() > limit) {
                error = EFBIG;
                break;
            }
        }
    }
    ::close(fd);
    if (error != 0) text.clear();
    return error;
}

HistoryFileContent ReadHistoryFile(const std::string& path) {
    HistoryFileContent content;
    std::string text;
    content.error = ReadWholeFile(path, kMaxHistoryFileSize, text);
    std::string_view rest(text);
    if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);
    bool inHistory = false;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = Trimmed(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (!line.empty() && line.front() == '[' && line.back() == ']') {
            inHistory = SameName(line.substr(1, line.size() - 2), kHistorySection);
            continue;
        }
        const std::size_t eq = line.find('=');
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
    std::string text;
    const int error = ReadWholeFile(path, kMaxHistoryFileSize, text);
    if (error == 0) return {};
    if (error == EISDIR) return "«" + path + "» — это папка, а не файл истории";
    return "не удалось прочитать файл истории «" + path + "»: " + std::strerror(error);
}

}  // namespace durak

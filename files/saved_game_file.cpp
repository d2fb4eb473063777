// SPDX-License-Identifier: GPL-3.0-or-later
// The saved-game file: atomic writing, checked reading, damaged files set aside.
#include "files/saved_game_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "ai/human_choices.h"
#include "game/saved_game.h"

namespace durak {

namespace {

constexpr off_t kMaxSize = 64 * 1024;  // a saved game is well under a kilobyte

bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The whole file, or nothing when it is not a regular file of a sensible size or cannot be read.
std::optional<std::string> ReadSmallFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::optional<std::string> text;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kMaxSize) {
        std::string buffer(static_cast<std::size_t>(st.st_size), '\0');
        std::size_t done = 0;
        for (;;) {
            if (done == buffer.size()) buffer.resize(buffer.size() + 1024);  // it grew since
            const ssize_t n = ::read(fd, buffer.data() + done, buffer.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) break;
            if (n == 0) {
                buffer.resize(done);
                if (done <= static_cast<std::size_t>(kMaxSize)) text = std::move(buffer);
                break;
            }
            done += static_cast<std::size_t>(n);
            if (done > static_cast<std::size_t>(kMaxSize)) break;
        }
    }
    ::close(fd);
    return text;
}

void SetAside(const std::string& path) { std::rename(path.c_str(), (path + ".bad").c_str()); }

}  // namespace

bool WriteSavedGame(const std::string& path, const GameState& s) {
    std::string tmp = path + ".XXXXXX";
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) return false;
    bool ok = WriteAll(fd, FormatSavedGame(s));
    ok = ::fchmod(fd, 0644) == 0 && ok;
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    // The rename itself reaches the disk with the folder.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

std::optional<GameState> LoadSavedGame(const std::string& path, std::string* error) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return std::nullopt;  // none kept
    std::string reason = "not a readable file";
    std::optional<GameState> game;
    if (const auto text = ReadSmallFile(path)) {
        game = ParseSavedGame(*text, &reason);
        // A sound state may still leave the human nothing to do; the game would stand still.
        if (game && LegalHumanChoices(*game).empty()) {
            game.reset();
            reason = "the human has no move";
        }
    }
    if (!game) {
        if (error) *error = reason;
        SetAside(path);
    }
    return game;
}

void RemoveSavedGame(const std::string& path) { ::unlink(path.c_str()); }

}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// The saved-game file: atomic writing, checked reading, damaged files set aside.
#include "files/saved_game_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "ai/human_choices.h"
#include "files/bounded_read.h"
#include "files/temp_files.h"
#include "game/saved_game.h"
#include "game/words.h"

namespace durak {

namespace {

constexpr std::size_t kMaxSize = 64 * 1024;  // a saved game is well under a kilobyte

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

void SetAside(const std::string& path) { std::rename(path.c_str(), (path + ".bad").c_str()); }

}  // namespace

bool WriteSavedGame(const std::string& path, const GameState& s, std::string* reason) {
    auto fail = [reason](int error) {
        if (reason) *reason = std::strerror(error ? error : EIO);
        return false;
    };
    // A pipe, a device or a folder in the file's place is the player's, not ours to replace.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        if (reason) *reason = Tr("FileErrors", "это не обычный файл");
        return false;
    }
    const TempFile temp = CreateTempFileFor(path);
    if (temp.fd < 0) return fail(errno);
    const int fd = temp.fd;
    const std::string& tmp = temp.path;
    int error = 0;
    auto check = [&error](bool ok) {
        if (!ok && error == 0) error = errno ? errno : EIO;
    };
    errno = 0;
    check(WriteAll(fd, FormatSavedGame(s)));
    check(::fchmod(fd, 0644) == 0);
    check(::fsync(fd) == 0);
    check(::close(fd) == 0);
    if (error == 0) check(::rename(tmp.c_str(), path.c_str()) == 0);
    if (error != 0) {
        ::unlink(tmp.c_str());
        return fail(error);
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
    // Only a regular file can be a kept game; anything else in its place is no file at all.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    const FileBytes read = ReadBoundedFile(path, kMaxSize);
    std::string reason = read.reason;
    std::optional<GameState> game;
    if (read.bytes) {
        game = ParseSavedGame(*read.bytes, &reason);
        // A sound state may still leave the human nothing to do; the game would stand still.
        if (game && LegalHumanChoices(*game).empty()) {
            game.reset();
            reason = "the human has no move";
        }
    }
    if (!game) {
        if (error) *error = reason.empty() ? "not a readable file" : reason;
        SetAside(path);
    }
    return game;
}

void RemoveSavedGame(const std::string& path) { ::unlink(path.c_str()); }

}  // namespace durak

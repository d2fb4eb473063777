// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a player's file without blocking and without reading for ever.
#include "files/bounded_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "game/words.h"
namespace durak {

namespace {

FileBytes Refused(int error, std::string reason) {
    FileBytes out;
    out.error = error;
    out.reason = std::move(reason);
    return out;
}

}  // namespace

// Size is checked twice: fstat turns away a file already over maxBytes before any read, and the
// running total catches one that grows meanwhile. A file of exactly maxBytes is accepted.
FileBytes ReadBoundedFile(const std::string& path, std::size_t maxBytes) {
    // O_NONBLOCK: opening a named pipe would otherwise wait for a writer that never comes.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // Copied at once, since building the strings below may change errno.
        const int error = errno;
        FileBytes out = Refused(error, std::strerror(error));
        out.missing = error == ENOENT;
        return out;
    }
    // Zeroed so that the S_ISDIR test below reads a defined mode even when fstat fails.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        if (S_ISDIR(st.st_mode)) return Refused(EISDIR, Tr("FileErrors", "это папка"));
        return Refused(ENODEV, Tr("FileErrors", "это не обычный файл"));
    }
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        ::close(fd);
        return Refused(EFBIG, Tr("FileErrors", "файл слишком велик"));
    }
    std::string text;
    // The size check above keeps this reservation within maxBytes.
    text.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[1 << 16];
    int error = 0;
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // Kept in a local because the close after the loop may overwrite errno.
        if (n < 0) error = errno;
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
        // The total may overshoot by up to one buffer: with maxBytes 100000, full reads give
        // 65536, then 131072, and the loop stops.
        if (text.size() > maxBytes) break;  // it grew while being read
    }
    ::close(fd);
    if (error != 0) return Refused(error, std::strerror(error));
    if (text.size() > maxBytes) return Refused(EFBIG, Tr("FileErrors", "файл слишком велик"));
    FileBytes out;
    out.bytes = std::move(text);
    return out;
}

}  // namespace durak

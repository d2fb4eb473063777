// SPDX-License-Identifier: GPL-3.0-or-later
// One running copy owns the kept game: a lock held on a file of its own.
#include "files/saved_game_claim.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace durak {

bool SavedGameClaim::Take() {
    if (fd_ >= 0) return true;
    const int fd = ::open(lockFile_.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    int locked;
    while ((locked = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (locked != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

void SavedGameClaim::Release() {
    if (fd_ < 0) return;
    ::close(fd_);  // closing releases the lock
    fd_ = -1;
}

}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// The temporary files a write puts beside the file it replaces. Their names carry a prefix of
// our own, ".durak-temp.", which no player gives a file, so cleaning up after a killed write
// never touches the player's own "durak.INI.backup" or "durak.SAV.old1".
#pragma once

#include <string>

namespace durak {

struct TempFile {
    int fd = -1;       // open for writing and locked while the write lives; -1 on failure (errno set)
    std::string path;  // "<folder>/.durak-temp.<name>.XXXXXX"
};

// The name every temporary file of target starts with.
std::string TempPrefixFor(const std::string& target);

// A new temporary file in target's folder, created with mode 0600 and locked (flock) so that a
// start-up cleaning leftovers passes it by; closing the descriptor releases the lock.
TempFile CreateTempFileFor(const std::string& target);

// Removes the temporary files of target that a write interrupted by a kill left behind
// (regular files named by TempPrefixFor plus six letters or digits), unless a live write holds
// them. Nothing else is touched.
void RemoveTempLeftovers(const std::string& target);

}  // namespace durak

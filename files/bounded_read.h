// SPDX-License-Identifier: GPL-3.0-or-later
// The one way the program reads a file of the player's: opened without blocking, only a regular
// file accepted, the size capped. A pipe, a device or a folder in a file's place is refused at
// once instead of freezing the program or filling its memory.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace durak {

struct FileBytes {
    std::optional<std::string> bytes;  // the whole file; nothing when it could not be read
    bool missing = false;              // there is no such file (bytes is empty then)
    std::string reason;                // why bytes is empty, in Russian, for the player
    int error = 0;                     // the same as an errno value: EISDIR for a folder, EFBIG, ...
};

inline constexpr std::size_t kMaxPlayerFileBytes = 16u << 20;  // far above any file the game writes

// Reads the file path names (symbolic links followed) whole.
FileBytes ReadBoundedFile(const std::string& path, std::size_t maxBytes = kMaxPlayerFileBytes);

}  // namespace durak

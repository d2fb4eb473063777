// SPDX-License-Identifier: GPL-3.0-or-later
// A copy of the sound module as a machine without Qt Multimedia sees it: the library it needs is
// renamed in the copy (same length), so loading it fails as it does when the package is missing.
#pragma once

#include <string>

#include "tests/support/temp_folder.h"

namespace durak::testing {

// False when the module names no Qt Multimedia library (a build without sound).
inline bool WriteModuleWithoutMultimedia(const std::string& module, const std::string& copy) {
    std::string bytes = ReadFile(module);
    const std::string needed = "libQt6Multimedia.so.6";
    const std::size_t at = bytes.find(needed + '\0');
    if (at == std::string::npos) return false;
    bytes.replace(at, needed.size(), "libQt6Multimedix.so.6");
    WriteFile(copy, bytes);
    return true;
}

}  // namespace durak::testing

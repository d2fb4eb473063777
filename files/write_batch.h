// SPDX-License-Identifier: GPL-3.0-or-later
// Writes that must not skip one another: the settings, the history and the kept game are each
// tried on their own, and what failed is reported together afterwards.
#pragma once

#include <functional>
#include <vector>

#include "files/ini_file.h"

namespace durak {

// Several files that could not be written. It is an IniWriteError naming the first of them;
// its message gives every file with its reason, one after another.
class WriteFailures : public IniWriteError {
public:
    explicit WriteFailures(std::vector<IniWriteError> failures);
    const std::vector<IniWriteError>& Failures() const { return failures_; }

private:
    std::vector<IniWriteError> failures_;
};

class WriteBatch {
public:
    // Runs one write; an IniWriteError it throws (or several, as WriteFailures) is kept, not passed on.
    void Run(const std::function<void()>& write);
    bool Failed() const { return !failures_.empty(); }
    // Throws the one failure as it was, several as WriteFailures; nothing when all went well.
    void ThrowIfFailed() const;

private:
    std::vector<IniWriteError> failures_;
};

}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// Writes tried one by one, their failures gathered.
#include "files/write_batch.h"

#include <string>

namespace durak {

namespace {

// Runs writes one after another, keeps what each throws and rethrows the lot at the end as one
// error, with the messages parted by a blank line.
std::string Joined(const std::vector<IniWriteError>& failures) {
    std::string out;
    for (const IniWriteError& f : failures) {
        if (!out.empty()) out += "\n\n";
        out += f.what();
    }
    return out;
}

}  // namespace

// The base is built before failures_ takes the vector, so Joined still reads it whole; an empty
// vector makes at(0) throw.
WriteFailures::WriteFailures(std::vector<IniWriteError> failures)
    : IniWriteError(failures.at(0).FullPath(), failures.at(0).Reason(), Joined(failures)),
      failures_(std::move(failures)) {}

void WriteBatch::Run(const std::function<void()>& write) {
    try {
        write();
    } catch (const WriteFailures& several) {
        // Caught ahead of its base class, so a nested batch is flattened into single failures.
        failures_.insert(failures_.end(), several.Failures().begin(), several.Failures().end());
    } catch (const IniWriteError& one) {
        failures_.push_back(one);
    }
}

void WriteBatch::ThrowIfFailed() const {
    if (failures_.size() == 1) throw failures_.front();
    if (failures_.size() > 1) throw WriteFailures(failures_);
}

}  // namespace durak

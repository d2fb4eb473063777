// SPDX-License-Identifier: GPL-3.0-or-later
// The kept game belongs to one running copy at a time, so that one deal is never finished and
// counted twice: the copy that takes it up, or keeps its own game in it, holds a lock on
// "<saved game>.lock" until it drops the game or ends. Another copy neither takes the game up
// nor writes over it meanwhile.
#pragma once

#include <string>

namespace durak {

class SavedGameClaim {
public:
    explicit SavedGameClaim(std::string savedGameFile) : lockFile_(PathFor(savedGameFile)) {}
    ~SavedGameClaim() { Release(); }
    SavedGameClaim(const SavedGameClaim&) = delete;
    SavedGameClaim& operator=(const SavedGameClaim&) = delete;

    // Takes the claim without waiting; false when another running copy holds it (or the lock
    // file cannot be made). True at once when this copy holds it already.
    bool Take();
    void Release();
    bool Held() const { return fd_ >= 0; }

    static std::string PathFor(const std::string& savedGameFile) { return savedGameFile + ".lock"; }

private:
    std::string lockFile_;
    int fd_ = -1;
};

}  // namespace durak

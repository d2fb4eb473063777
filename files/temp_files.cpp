// SPDX-License-Identifier: GPL-3.0-or-later
// Temporary files of our own beside the file a write replaces, and their cleaning up.
#include "files/temp_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace durak {

namespace {

// Makes a locked temporary file beside a write's target and clears leftovers of earlier writes.
// Both work from the same name, the prefix, the target's file name and a dot. The flock taken at
// creation ends with its last descriptor, even when the process is killed, and the cleanup tries
// for that same lock before it removes a file.
constexpr std::string_view kPrefix = ".durak-temp.";
constexpr std::size_t kSuffixLength = 6;  // mkstemp's XXXXXX

bool IsTempSuffix(std::string_view s) {
    return s.size() == kSuffixLength && std::all_of(s.begin(), s.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
}

// A bare name such as "durak.INI" has no parent path, so "." stands for the current folder.
std::string FolderOf(const std::filesystem::path& p) { return p.has_parent_path() ? p.parent_path().string() : "."; }

}  // namespace

std::string TempPrefixFor(const std::string& target) {
    const std::filesystem::path p(target);
    return (std::filesystem::path(FolderOf(p)) / (std::string(kPrefix) + p.filename().string() + ".")).string();
}

TempFile CreateTempFileFor(const std::string& target) {
    TempFile out;
    // mkostemp overwrites the six X's in place, so name holds the real path afterwards.
    std::string name = TempPrefixFor(target) + std::string(kSuffixLength, 'X');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return out;
    ::flock(fd, LOCK_EX);  // a file of our own, just made: nobody else holds it
    out.fd = fd;
    out.path = std::move(name);
    return out;
}

void RemoveTempLeftovers(const std::string& target) {
    const std::filesystem::path p(target);
    const std::string folder = FolderOf(p);
    const std::string prefix = std::string(kPrefix) + p.filename().string() + ".";
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* e = ::readdir(dir)) {
        const std::string_view entry(e->d_name);
        // The exact length keeps targets apart: for "a", the entry ".durak-temp.a.b.Xy12Zk" has
        // the right start but is two characters too long. Checking it first also keeps substr
        // within the entry.
        if (entry.size() != prefix.size() + kSuffixLength || entry.substr(0, prefix.size()) != prefix ||
            !IsTempSuffix(entry.substr(prefix.size())))
            continue;
        const std::string full = folder + "/" + std::string(entry);
        struct stat st {};
        // lstat does not follow links, so a symbolic link is skipped.
        if (::lstat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        const int fd = ::open(full.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(full.c_str());  // no live write holds it
        ::close(fd);
    }
    ::closedir(dir);
}

}  // namespace durak

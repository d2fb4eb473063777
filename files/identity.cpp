// SPDX-License-Identifier: GPL-3.0-or-later
// The three identity texts: the machine's owner, organisation and system version.
#include "files/identity.h"

#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <sstream>

#include "files/bounded_read.h"

namespace durak {

namespace {

// Gathers the owner's name from the account entry and the system version from the first source
// that yields text: the two os-release files in turn, then uname. An empty string means "not
// found" throughout, which is what moves ReadIdentity on to its next source. The organisation is
// left empty.
std::string Trimmed(const std::string& s) {
    std::size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    std::size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

std::string ReadFile(const char* path) { return ReadBoundedFile(path, 64 * 1024).bytes.value_or(std::string()); }

}  // namespace

std::string OwnerFromGecos(const std::string& gecos, const std::string& login) {
    // Without a comma find gives npos and the whole field is taken.
    std::string name = Trimmed(gecos.substr(0, gecos.find(',')));
    return name.empty() ? login : name;
}

std::string PrettyNameFromOsRelease(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        line = Trimmed(line);
        const std::string key = "PRETTY_NAME=";
        if (line.compare(0, key.size(), key) != 0) continue;
        std::string value = line.substr(key.size());
        // The length check keeps a lone quote, which is both first and last character, from
        // passing as a pair.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        return value;
    }
    return {};
}

Identity ReadIdentity() {
    Identity id;
    // getpwuid returns storage that later calls may overwrite, so the name is copied out at once.
    if (const passwd* pw = ::getpwuid(::getuid()))
        id.owner = OwnerFromGecos(pw->pw_gecos ? pw->pw_gecos : "", pw->pw_name ? pw->pw_name : "");

    id.version = PrettyNameFromOsRelease(ReadFile("/etc/os-release"));
    if (id.version.empty()) id.version = PrettyNameFromOsRelease(ReadFile("/usr/lib/os-release"));
    if (id.version.empty()) {
        utsname u{};
        if (::uname(&u) == 0) id.version = std::string(u.sysname) + ' ' + u.release;
    }
    return id;
}

}  // namespace durak

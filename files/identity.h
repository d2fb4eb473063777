// SPDX-License-Identifier: GPL-3.0-or-later
// The three identity texts: the machine's owner, organisation and system version.
#pragma once

#include <string>

namespace durak {

struct Identity {
    std::string owner;         // the player's name when the settings file has none
    std::string organisation;  // empty on this system
    std::string version;       // the operating system's release text
};

// Reads the texts once from the account database and the system's release files.
Identity ReadIdentity();

// The full name of a gecos field (up to the first comma), or the login name when that is empty.
std::string OwnerFromGecos(const std::string& gecos, const std::string& login);

// PRETTY_NAME of an os-release text with its quotes removed; empty when absent.
std::string PrettyNameFromOsRelease(const std::string& text);

}  // namespace durak

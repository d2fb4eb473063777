// SPDX-License-Identifier: GPL-3.0-or-later
// The section [Interface] of the settings file: the interface's language and the two notices at start.
#pragma once

#include <string>
#include <vector>

#include "files/ini_file.h"
#include "game/settings.h"

namespace durak {

inline constexpr const char* kInterfaceSection = "Interface";

// Whether the program has a catalogue for the language: "ru", the code's own texts, or a
// catalogue compiled in as :/translations/durak_<code>.qm.
bool IsInterfaceLanguage(const std::string& code);

// The languages the interface can be shown in: "ru" first, then those with a catalogue compiled in.
std::vector<std::string> InterfaceLanguages();

// Language, OutdatedNotice and Banner; a missing or unknown value reads as the default: Russian,
// both notices on.
void ReadInterfaceSettings(const IniFile& ini, Settings& cfg);
// Writes the section (without saving) once it holds something other than the defaults or the
// file already has it, so a player who keeps the defaults keeps the file as it always was.
void WriteInterfaceSettings(IniFile& ini, const Settings& cfg);

}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// The section [Opponent] of the settings file: the computer's level and the fair deal.
#pragma once

#include "files/ini_file.h"
#include "game/settings.h"

namespace durak {

inline constexpr const char* kOpponentSection = "Opponent";

// Level and FairDeal; a missing or bad value (negative, huge, not a number, out of range) reads
// as the default, normal level without the fair deal.
void ReadOpponentSettings(const IniFile& ini, Settings& cfg);
// Writes the section (without saving) once it holds something other than the defaults or the
// file already has it, so a player who keeps the defaults keeps the file as it always was.
void WriteOpponentSettings(IniFile& ini, const Settings& cfg);

}  // namespace durak

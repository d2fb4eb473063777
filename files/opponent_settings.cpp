// SPDX-License-Identifier: GPL-3.0-or-later
// The section [Opponent] of the settings file: the computer's level and the fair deal.
#include "files/opponent_settings.h"

namespace durak {

namespace {

bool IsLevel(int value) { return value == kLevelNormal || value == kLevelStrong || value == kLevelEasy; }

bool HasOpponentSection(const IniFile& ini) {
    const std::string absent = "\n";  // no value read from a file holds a line break
    return ini.ReadString(kOpponentSection, "Level", absent) != absent ||
           ini.ReadString(kOpponentSection, "FairDeal", absent) != absent;
}

}  // namespace

void ReadOpponentSettings(const IniFile& ini, Settings& cfg) {
    const Settings d;
    const int level = ini.ReadInteger(kOpponentSection, "Level", d.Level);
    cfg.Level = IsLevel(level) ? level : d.Level;
    // Only 0 and 1 are values of the box; anything else is as good as missing.
    const int fair = ini.ReadInteger(kOpponentSection, "FairDeal", d.FairDeal ? 1 : 0);
    cfg.FairDeal = fair == 0 || fair == 1 ? fair == 1 : d.FairDeal;
}

void WriteOpponentSettings(IniFile& ini, const Settings& cfg) {
    const Settings d;
    const bool chosen = cfg.Level != d.Level || cfg.FairDeal != d.FairDeal;
    if (!chosen && !HasOpponentSection(ini)) return;
    ini.WriteInteger(kOpponentSection, "Level", IsLevel(cfg.Level) ? cfg.Level : d.Level);
    ini.WriteBool(kOpponentSection, "FairDeal", cfg.FairDeal);
}

}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// The settings' round trip through the options dialog: fill, show, and take back on OK.
#pragma once

#include <string>

#include "game/settings.h"

namespace durak {

class Dialogs;
class TOptions;

// GameOptionsClick from filling the controls to the score reset. Returns true when the
// player confirmed with OK; the caller then applies the timer intervals and redraws.
bool RunOptionsDialog(TOptions& dialog, Dialogs& dialogs, Settings& cfg, Score& score, std::string& user);

}  // namespace durak

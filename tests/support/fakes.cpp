// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/fakes.h"

#include "game/state_text.h"

namespace durak::testing {

// The four settings after parsing override whatever the text held.
GameState PositionFromText(std::string_view text) {
    GameState s = StateFromText(text);
    s.GameInProgress = true;
    s.Animation = kAnimNone;
    s.SelectedIndex = kNone;
    ComputeRestingLayout(s);
    return s;
}

// Overwrites the state in place, so the view's reference to it stays valid; the score and platform
// records carry over.
void Rig::Load(std::string_view text) {
    state = PositionFromText(text);
    timer.SetInterval(cfg.CfgTimeAnimation);
}

}  // namespace durak::testing

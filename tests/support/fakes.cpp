// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/fakes.h"

#include "game/state_text.h"

namespace durak::testing {

GameState PositionFromText(std::string_view text) {
    GameState s = StateFromText(text);
    s.GameInProgress = true;
    s.Animation = kAnimNone;
    s.SelectedIndex = kNone;
    for (int k = 1; k <= kTableSlots; ++k) {
        const Point p = SlotPosition(k);
        s.SlotX[k] = p.x;
        s.SlotY[k] = p.y;
    }
    ComputeHumanLayout(s);
    ComputeComputerLayout(s);
    return s;
}

void Rig::Load(std::string_view text) {
    state = PositionFromText(text);
    timer.SetInterval(cfg.CfgTimeAnimation);
}

}  // namespace durak::testing

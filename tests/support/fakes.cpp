#include "tests/support/fakes.h"

#include "game/state_text.h"

namespace durak::testing {

void Rig::Load(std::string_view text) {
    state = StateFromText(text);
    state.GameInProgress = true;
    state.Animation = kAnimNone;
    state.SelectedIndex = kNone;
    for (int k = 1; k <= kTableSlots; ++k) {
        const Point p = SlotPosition(k);
        state.SlotX[k] = p.x;
        state.SlotY[k] = p.y;
    }
    ComputeHumanLayout(state);
    ComputeComputerLayout(state);
    timer.SetInterval(cfg.CfgTimeAnimation);
}

}  // namespace durak::testing

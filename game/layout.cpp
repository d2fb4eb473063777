// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/layout.h"

namespace durak {

// Writes the drawing positions of the hands, the table slots and the hint targets into the state,
// using the spacing formulas of the header. An empty hand leaves its old positions standing.
void ComputeHumanLayout(GameState& s) {
    if (s.HumanCount == 0) return;
    s.HandStep = HandStepFor(s.HumanCount);
    // Six cards: 553 / 6 = 92 is over 76, so the step is 74 and the right edge 5 * 74 + 96 = 466.
    s.HandRight = (s.HumanCount - 1) * s.HandStep + 96;
    for (int i = 0; i < s.HumanCount; ++i) s.HumanCardX[i] = 15 + i * s.HandStep;
}

int ComputeComputerLayout(GameState& s) {
    if (s.ComputerCount == 0) return 0;
    const int step = HandStepFor(s.ComputerCount);
    for (int i = 0; i < s.ComputerCount; ++i) s.ComputerCardX[i] = 15 + i * step;
    return step;
}

void ComputeRestingLayout(GameState& s) {
    for (int k = 1; k <= kTableSlots; ++k) {
        const Point p = SlotPosition(k);
        s.SlotX[k] = p.x;
        s.SlotY[k] = p.y;
    }
    ComputeHumanLayout(s);
    ComputeComputerLayout(s);
}

bool AddHintTarget(GameState& s, int kind) {
    int k;
    if (kind == 1)
        k = s.AttackSlot + 2;
    else if (s.AttackTurn)
        k = s.AttackSlot + 1;
    else
        k = s.DefenceSlot + 1;
    // A transfer onto AttackSlot 11 would need slot 13, so no target is added.
    if (k > kTableSlots) return false;
    if (s.ChoiceCount >= static_cast<int>(s.ChoiceX.size())) return false;
    const Point p = SlotPosition(k);
    s.ChoiceX[s.ChoiceCount] = p.x;
    s.ChoiceY[s.ChoiceCount] = p.y;
    s.ChoiceSlot[s.ChoiceCount] = (k % 2 == 1) ? kNone : s.DefenceSlot;
    ++s.ChoiceCount;
    return true;
}

}  // namespace durak

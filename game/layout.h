// SPDX-License-Identifier: GPL-3.0-or-later
// Table geometry as pure functions of the game state: hand spacing, slot positions, hint targets.
// Both the real view and the null view of the tests compute the layout through these.
#pragma once

#include "game/game_state.h"

namespace durak {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

// Distance between neighbouring cards of a hand of n cards (n >= 1).
constexpr int HandStepFor(int n) {
    int step = 553 / n;
    return step > 76 ? 74 : step;
}

// Where the card of table slot k (1..12) is drawn: attack slots at y 141, covers 14 right and 13 lower.
constexpr Point SlotPosition(int k) {
    return (k % 2 == 1) ? Point{87 * (k - 1) / 2 + 1, 141} : Point{87 * (k - 2) / 2 + 15, 154};
}

// HandStep, HandRight and HumanCardX for the current HumanCount (unchanged when the hand is empty).
void ComputeHumanLayout(GameState& s);
// ComputerCardX for the current ComputerCount; returns the step (0 for an empty hand).
int ComputeComputerLayout(GameState& s);
// The layout of a table at rest: every slot's place and both hands' layout.
void ComputeRestingLayout(GameState& s);

// The state part of ShowHintTarget(kind, true): adds one target for the card at SelectedIndex.
// Returns false when there is no such slot (k > 12).
bool AddHintTarget(GameState& s, int kind);

// The state part of ShowActionButton.
inline void MarkButtonShown(GameState& s) {
    s.ButtonShown = true;
    s.ButtonIdle = true;
    s.ButtonPressed = false;
}

}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard play on the table: the keys drive the mouse handlers' own operations, with the selected
// card standing for the card under the pointer. The selection shows only once a key has been used.
#pragma once

#include "ai/human_choices.h"
#include "input/mouse_input.h"

namespace durak {

// The table's keys, as the window system's keys map onto them (app/table_widget.cpp).
enum class TableKey {
    Left,      // the card (or, choosing a target, the mark) to the left
    Right,     // ... to the right
    First,     // Home
    Last,      // End
    Play,      // Enter or Up: play the selected card, or lay it at the chosen mark
    Button,    // Space or Down: the action button (goes down with the key, acts when it comes up)
    Cancel,    // Escape: ends a target choice
    SwapSort,  // the other sort kind, as the right mouse button
};

class KeyInput {
public:
    KeyInput(Game& game, MouseInput& mouse) : game_(game), s_(game.State()), mouse_(mouse) {}

    void KeyDown(TableKey key);
    void KeyUp(TableKey key);
    // The window lost the keyboard: a button held down by a key comes up without acting.
    void FocusLost();
    // Shows a move as the keys would select it, so that the play key carries it out: a card rises
    // with its ghosts (a card that fits several places opens the choice at the advised place);
    // for the action button the selection leaves the hand, for the button key. Changes no card.
    void ShowAdvice(const HumanChoice& advice);

private:
    // The card the keys start from when nothing is selected: the one they last chose, or the first.
    int StartCard() const;
    void MoveInHand(TableKey key);
    void MoveAmongMarks(TableKey key);
    void PlayKey();
    void CancelKey();
    void SwapSortKey();

    Game& game_;
    GameState& s_;
    MouseInput& mouse_;
    int lastCard_ = 0;          // hand position the keys last selected
    bool buttonHeld_ = false;   // the action button went down with a key that is still down
};

}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// The three mouse handlers of the table: hovering with hints, pressing the button or a target mark,
// and releasing to play a card, press the button, pick a target or swap the sort kind.
// Coordinates are the table's client coordinates, which are the back buffer's.
// The keyboard (input/key_input.h) drives the same operations: its selected card is the card under
// the pointer.
#pragma once

#include "game/game.h"

namespace durak {

enum class MouseButton { Left, Right, Middle };

class MouseInput {
public:
    explicit MouseInput(Game& game) : game_(game), s_(game.State()) {}

    void FormMouseMove(int x, int y);
    void FormMouseDown(MouseButton button, int x, int y);
    void FormMouseUp(MouseButton button, int x, int y);

    // --- The operations both sources share; the callers check that the game is not busy ---
    // Hand card i comes under the pointer: raised with its ghosts when it may be played. byKeys: no
    // pointer shape, and a card that may not be played is outlined.
    void HoverCard(int i, bool byKeys);
    // The pointer leaves the hand: the selected card goes down and its ghosts go.
    void LeaveHand(bool byKeys);
    // Mark c (kNone: none) of a target choice comes under the pointer.
    void HoverMark(int c, bool byKeys);
    // The release on the selected card: plays it, or starts a choice of target when it fits
    // several places; nothing when it may not be played.
    void ReleaseOnSelectedCard();
    // The release during a target choice: plays the card at mark c, or ends the choice (kNone).
    void ReleaseOnMark(int c);
    // The action button goes down (pressed look) and, on release, carries out its word.
    void PressButton();
    void ReleaseButton();
    // Swaps the sort kind of the hand; the selection is rebuilt by the caller.
    void SwapSortKind();

private:
    bool OverHand(int x, int y) const;
    int CardIndexAt(int x) const;
    bool OverButton(int x, int y) const;
    int MarkAt(int x, int y) const;  // the last target mark under the pointer, or kNone
    void DrawMarks(int hovered);
    // Rebuilds the target list for the selected card from the rules, without drawing ghosts.
    void BuildTargets(CardCode card);
    // The pointer-move handling of the hand or of the marks, at (x, y).
    void MoveSelection(int x, int y);
    // A mouse event while keys hold the selection: the mouse takes it over, as the pointer at (x, y) shows.
    void TakeOverFromKeys(int x, int y);

    Game& game_;
    GameState& s_;
};

}  // namespace durak

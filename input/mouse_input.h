// The three mouse handlers of the table: hovering with hints, pressing the button or a target mark,
// and releasing to play a card, press the button, pick a target or swap the sort kind.
// Coordinates are the table's client coordinates, which are the back buffer's.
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

private:
    bool OverHand(int x, int y) const;
    int CardIndexAt(int x) const;
    bool OverButton(int x, int y) const;
    int MarkAt(int x, int y) const;  // the last target mark under the pointer, or kNone
    void DrawMarks(int hovered);
    // Rebuilds the target list for the selected card from the rules, without drawing ghosts.
    void BuildTargets(CardCode card);

    Game& game_;
    GameState& s_;
};

}  // namespace durak

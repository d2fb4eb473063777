// SPDX-License-Identifier: GPL-3.0-or-later
// Taking back the human's moves: the game at rest before each of them, kept in the saved game's
// text form, and read back through the saved game's own checks when the player undoes or redoes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/game_state.h"

namespace durak {

class UndoHistory {
public:
    // The human is about to move in s (at rest): the position to come back to. Forgets what was
    // undone, and the snapshots of another game.
    void BeforeHumanMove(const GameState& s);
    // A new deal, a finished game or a game taken up from the file: nothing to take back.
    void Clear();

    // Only within the game under way: never back into a finished one, nor from a later deal.
    bool CanUndo(const GameState& current) const;
    bool CanRedo(const GameState& current) const;
    // The position before the human's last move (current, at rest, is kept for Redo), or nothing.
    std::optional<GameState> Undo(const GameState& current);
    // The position the last Undo left, or nothing.
    std::optional<GameState> Redo(const GameState& current);

private:
    struct Undone {
        std::string before;  // the snapshot Undo went back to
        std::string after;   // the position Undo left
    };
    std::vector<std::string> undo_;
    std::vector<Undone> redo_;
};

}  // namespace durak

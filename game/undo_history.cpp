// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/undo_history.h"

#include "game/saved_game.h"

namespace durak {

namespace {
// The record of the game a snapshot belongs to, up to the snapshot.
std::string_view HistoryOf(std::string_view snapshot) {
    constexpr std::string_view kKey = "\nhistory=";
    const std::size_t at = snapshot.find(kKey);
    if (at == std::string_view::npos) return {};
    std::string_view rest = snapshot.substr(at + kKey.size());
    return rest.substr(0, rest.find('\n'));
}
// The snapshot lies earlier in the game current is in: its record goes on from the snapshot's.
bool SameGame(const GameState& current, std::string_view snapshot) {
    return current.GameInProgress && current.MoveHistory.rfind(HistoryOf(snapshot), 0) == 0;
}
}  // namespace

bool UndoHistory::CanUndo(const GameState& current) const {
    return !undo_.empty() && SameGame(current, undo_.back());
}

bool UndoHistory::CanRedo(const GameState& current) const {
    return !redo_.empty() && SameGame(current, redo_.back().before);
}

void UndoHistory::BeforeHumanMove(const GameState& s) {
    // A record grows within its game only: one that does not go on from the last snapshot is a new game.
    if (!undo_.empty() && !SameGame(s, undo_.back())) undo_.clear();
    GameState at = s;
    // Which open card the pointer last pointed at is the input's, not the position's: the
    // engine leaves the lowest open card to be covered next when it comes to rest.
    if (const int open = at.LowestOpenAttackSlot(); open != 0 && !at.AttackTurn) at.DefenceSlot = open;
    undo_.push_back(FormatSavedGame(at));
    redo_.clear();
}

void UndoHistory::Clear() {
    undo_.clear();
    redo_.clear();
}

std::optional<GameState> UndoHistory::Undo(const GameState& current) {
    if (!CanUndo(current)) return std::nullopt;
    std::optional<GameState> back = ParseSavedGame(undo_.back());
    if (!back) {
        // Cannot happen for a snapshot this program wrote; refusing beats restoring half a game.
        Clear();
        return std::nullopt;
    }
    redo_.push_back({std::move(undo_.back()), FormatSavedGame(current)});
    undo_.pop_back();
    return back;
}

std::optional<GameState> UndoHistory::Redo(const GameState& current) {
    if (!CanRedo(current)) return std::nullopt;
    std::optional<GameState> forth = ParseSavedGame(redo_.back().after);
    if (!forth) {
        Clear();
        return std::nullopt;
    }
    undo_.push_back(std::move(redo_.back().before));
    redo_.pop_back();
    return forth;
}

}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says as the game moves on: each card laid (led, thrown in, covered with,
// transferred), the end of a bout, whose move it is and the button's word, each once, as it happens.
#pragma once

#include <array>
#include <string>

#include "game/game_state.h"

namespace durak {

class TableNews {
public:
    // The words for what changed since the last call; empty when nothing did. The first call, and
    // the first after Forget, only takes note of the table.
    std::string Since(const GameState& s);
    // The next call starts afresh (a new game, a loaded one).
    void Forget() { noted_ = false; }

private:
    bool noted_ = false;
    std::size_t history_ = 0;  // a shorter record: a new game
    decltype(GameState::Table) table_{};
    int attacker_ = 0;
    bool humanTakes_ = false, computerTakes_ = false;
    std::string whoseMove_;
    int button_ = 0;  // the mode shown, 0 while hidden
};

}  // namespace durak

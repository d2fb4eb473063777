// A player for the human's side that picks at random among the legal moves the engine offers.
#pragma once

#include <vector>

#include "game/game.h"

namespace durak::testing {

struct HumanMove {
    enum Kind { Attack, Cover, Transfer, Button } kind;
    int index = -1;        // hand index (not for Button)
    int defenceSlot = -1;  // for Cover
};

// Every move the human may make now (none while the step timer runs).
std::vector<HumanMove> LegalHumanMoves(const GameState& s, bool busy);
// Plays one move through the engine's own operations.
void PlayHumanMove(Game& game, const HumanMove& move);

}  // namespace durak::testing

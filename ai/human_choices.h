// SPDX-License-Identifier: GPL-3.0-or-later
// Every move the human may make now, as the rules see it, and carrying one out through the engine.
// Used by the self-play tool, the benchmarks and the tests' random players.
#pragma once

#include <vector>

#include "game/game_state.h"

namespace durak {

class Game;

struct HumanChoice {
    enum Kind { Attack, Cover, Transfer, Button } kind = Attack;
    int index = -1;        // hand index, for the three kinds of card
    int defenceSlot = -1;  // for Cover: the odd slot of the attack card it covers
};

// The legal moves of the human (none while no game is under way).
std::vector<HumanChoice> LegalHumanChoices(const GameState& s);

// Plays a choice through the engine's own operations, as the mouse handling would.
void PlayHumanChoice(Game& game, const HumanChoice& choice);

}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's choice of lead and throw-in, and its throw-ins to a human who takes.
#pragma once

#include "game/game_state.h"
#include "game/random.h"

namespace durak {

// Hand index of the attack card to lay (a lead when AttackSlot is 0, a throw-in otherwise), or kNone.
int ChooseAttackCard(const GameState& s, RandomSource& rng);

// Fills ComputerPlan with the throw-ins to a human who has pressed TAKE (sets ComputerPlanCount).
void PlanThrowIns(GameState& s);

}  // namespace durak

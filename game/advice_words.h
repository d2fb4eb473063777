// SPDX-License-Identifier: GPL-3.0-or-later
// The hint in words, for screen readers: «Подсказка: дама пик, покрыть семёрка червей.»
#pragma once

#include <string>

#include "ai/human_choices.h"
#include "game/game_state.h"

namespace durak {

std::string AdviceWords(const GameState& s, const HumanChoice& advice);

}  // namespace durak

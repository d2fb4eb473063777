// SPDX-License-Identifier: GPL-3.0-or-later
// Advice for the human: the move the strong level would make in the human's seat, worked out from
// the human's own public view (the hint and the demonstration use it; neither reads hidden cards).
#pragma once

#include <cstdint>

#include "ai/human_choices.h"
#include "game/game_state.h"

namespace durak {

// One of LegalHumanChoices(s), which must not be empty. The same position gives the same advice.
HumanChoice AdviseHuman(const GameState& s);

// The seed the advice for s is searched with: the record so far, so that asking again repeats it.
std::uint32_t AdviceSeed(const GameState& s);

}  // namespace durak

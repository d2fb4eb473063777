// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for the computer-opponent tests: states from their text form, choices shown as card text.
#pragma once

#include <string>
#include <string_view>

#include "game/state_text.h"

namespace durak::testing {

inline GameState S(std::string_view text) { return StateFromText(text); }

// A choice (a computer hand index) as the card it names, "none" for kNone.
inline std::string Chosen(const GameState& s, int index) {
    if (index == kNone) return "none";
    if (index < 0 || index >= s.ComputerCount) return "bad index " + std::to_string(index);
    return CardText(s.ComputerHand[index]);
}

inline CardCode C(std::string_view text) { return *ParseCard(text); }

}  // namespace durak::testing

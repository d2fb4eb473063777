// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's memory of the human's hand: cards the human took, forgotten once they are played away.
#include "ai/card_memory.h"

#include <algorithm>

namespace durak {

namespace {

bool OnTable(const GameState& s, CardCode c) {
    for (int slot = 1; slot <= s.AttackSlot && slot <= kTableSlots; ++slot) {
        if (s.Table[slot] == c) return true;
    }
    return false;
}

}  // namespace

void RememberTakenCards(GameState& s) {
    for (int slot = 1; slot <= s.AttackSlot && slot <= kTableSlots; ++slot) {
        const CardCode c = s.Table[slot];
        if (c == kNoCard) continue;
        auto begin = s.HumanKnown.begin();
        auto end = begin + s.HumanKnownCount;
        if (std::find(begin, end, c) != end) continue;
        if (s.HumanKnownCount < static_cast<int>(s.HumanKnown.size())) s.HumanKnown[s.HumanKnownCount++] = c;
    }
}

void ForgetPlayedCards(GameState& s) {
    int kept = 0;
    for (int i = 0; i < s.HumanKnownCount; ++i) {
        const CardCode c = s.HumanKnown[i];
        if (!OnTable(s, c)) s.HumanKnown[kept++] = c;
    }
    for (int i = kept; i < s.HumanKnownCount; ++i) s.HumanKnown[i] = kNoCard;
    s.HumanKnownCount = kept;
}

}  // namespace durak

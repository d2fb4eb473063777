// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/advice.h"

#include "ai/levels.h"
#include "ai/public_view.h"
#include "ai/strong_search.h"

namespace durak {

std::uint32_t AdviceSeed(const GameState& s) {
    // FNV-1a over the record: the same position, reached the same way, gives the same seed.
    std::uint32_t h = 2166136261u;
    for (const char ch : s.MoveHistory) {
        h ^= static_cast<unsigned char>(ch);
        h *= 16777619u;
    }
    return h;
}

HumanChoice AdviseHuman(const GameState& s) {
    // The strong level's own search and budget, from what the human's seat can know.
    return StrongMove(MakePublicView(s, kHuman), AdviceSeed(s), StrongLevelPlayouts());
}

}  // namespace durak

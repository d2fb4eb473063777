// SPDX-License-Identifier: GPL-3.0-or-later
// Sorting of the human's hand: trumps gathered at one end, then grouped by suit or ordered by rank.
#include "game/hand_sort.h"

#include <utility>

namespace durak {

void SortHumanHand(GameState& s, const Settings& cfg) {
    if (!cfg.CfgSort) return;
    auto& h = s.HumanHand;
    const int n = s.HumanCount;
    const int trump = s.TrumpSuit();

    if (cfg.CfgToRight) {
        int w = n - 1;
        for (int i = n - 1; i >= 0; --i) {
            if (Suit(h[i]) == trump) {
                std::swap(h[w], h[i]);
                --w;
            }
        }
    }
    // Also after the step above when both are set, so that the trumps end at the left.
    if (cfg.CfgToLeft) {
        int w = 0;
        for (int i = 0; i < n; ++i) {
            if (Suit(h[i]) == trump) {
                std::swap(h[w], h[i]);
                ++w;
            }
        }
    }

    if (cfg.CfgMast) {
        // Grouping: bring the next card of the same suit next to each card.
        for (int i = 0; i + 1 < n; ++i) {
            for (int j = i + 1; j < n; ++j) {
                if (Suit(h[j]) == Suit(h[i])) {
                    std::swap(h[i + 1], h[j]);
                    break;
                }
            }
        }
        // Ordering inside the suits: swap the first neighbours out of order and scan again.
        for (bool swapped = true; swapped;) {
            swapped = false;
            for (int i = 0; i + 1 < n; ++i) {
                if (Suit(h[i]) == Suit(h[i + 1]) && Rank(h[i + 1]) < Rank(h[i])) {
                    std::swap(h[i], h[i + 1]);
                    swapped = true;
                    break;
                }
            }
        }
        return;
    }

    if (cfg.CfgDost) {
        for (int i = 0; i < n; ++i)
            for (int j = i; j < n; ++j)
                if (Rank(h[j]) < Rank(h[i])) std::swap(h[i], h[j]);
    }
}

}  // namespace durak

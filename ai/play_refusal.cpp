// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/play_refusal.h"

#include "ai/legality.h"

namespace durak {

// Settles first whether the human may lay a card at all, then asks the legality predicates, and
// reports the first reason that holds.
PlayRefusal WhyNotPlayable(const GameState& s, CardCode card) {
    if (s.HumanTakes) return PlayRefusal::YouTake;
    const bool attacking = s.AttackTurn && (s.Attacker == kHuman || s.ComputerTakes);
    const bool defending = !s.AttackTurn && s.Attacker == kComputer && s.LowestOpenAttackSlot() != 0;
    if (!attacking && !defending) return PlayRefusal::NotYourMove;
    if (attacking) {
        if (CanPlayCard(s, card)) return PlayRefusal::None;
        // Asked only after the card has failed. A table with no room is told as such even when the
        // card's rank is missing too; RankNotOnTable is left for a table that could still take a
        // card.
        const bool full = s.ThrowInLeft == 0 || s.AttackSlot > 11 || RoomForAttack(s, s.ComputerCount) == 0;
        return full ? PlayRefusal::NoMoreCards : PlayRefusal::RankNotOnTable;
    }
    if (CanTransferCard(s, card)) return PlayRefusal::None;
    // The cover is tried against each open card, as a click does.
    GameState probe = s;
    for (int k = 1; k <= 11; k += 2) {
        if (!s.IsOpenAttackSlot(k)) continue;
        probe.DefenceSlot = k;
        if (CanPlayCard(probe, card)) return PlayRefusal::None;
    }
    return PlayRefusal::CannotCover;
}

}  // namespace durak

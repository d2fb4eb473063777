// SPDX-License-Identifier: GPL-3.0-or-later
// Move legality: the whole rule book of laying, adding, covering and transferring, as pure predicates.
#include "ai/legality.h"

namespace durak {

namespace {

constexpr int kLastAttackSlot = 11;

bool IsAttackCardOpen(const GameState& s, int slot) { return s.Table[slot] != kNoCard && s.Table[slot + 1] == kNoCard; }

}  // namespace

int RoomForAttack(const GameState& s, int n) {
    int empty = 0;
    int open = 0;
    for (int slot = 1; slot <= kLastAttackSlot; slot += 2) {
        if (s.Table[slot] == kNoCard) {
            ++empty;
        } else if (IsAttackCardOpen(s, slot)) {
            ++open;
        }
    }
    int room = n - open;
    if (room < 0) room = 0;
    return empty < room ? empty : room;
}

bool CanPlayCard(const GameState& s, int card) {
    if (!IsCard(card)) return false;
    const CardCode c = static_cast<CardCode>(card);
    if (s.AttackSlot == 0) return true;  // a lead: anything goes
    if (s.AttackSlot > kLastAttackSlot) return false;
    if (s.ThrowInLeft == 0) return false;  // blocks covers as well as throw-ins

    if (s.AttackTurn) {
        if (s.Attacker == kComputer && RoomForAttack(s, s.HumanCount) == 0) return false;
        if (s.Attacker == kHuman && RoomForAttack(s, s.ComputerCount) == 0) return false;
        for (int slot = 1; slot <= s.AttackSlot; ++slot) {
            if (s.Table[slot] != kNoCard && Rank(s.Table[slot]) == Rank(c)) return true;
        }
        return false;
    }

    if (s.DefenceSlot < 1 || s.DefenceSlot > kLastAttackSlot) return false;  // hypothetical states may run past
    const CardCode target = s.Table[s.DefenceSlot];
    if (target == kNoCard) return false;
    if (Suit(c) == Suit(target) && Rank(c) > Rank(target)) return true;
    return s.IsTrump(c) && !s.IsTrump(target);
}

bool CanTransferCard(const GameState& s, int card) {
    if (!s.TransferVariant) return false;
    if (!s.TransferOpen) return false;
    if (s.AttackTurn) return false;
    if (s.AttackSlot == 0) return false;
    if (!IsCard(card)) return false;
    // The side attacking now becomes the defender and must be able to face one more open card.
    if (s.Attacker == kComputer && RoomForAttack(s, s.ComputerCount) == 0) return false;
    if (s.Attacker == kHuman && RoomForAttack(s, s.HumanCount) == 0) return false;
    for (int slot = 1; slot <= s.AttackSlot && slot <= kLastAttackSlot; slot += 2) {
        if (s.Table[slot] != kNoCard && Rank(s.Table[slot]) == Rank(static_cast<CardCode>(card))) return true;
    }
    return false;
}

}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's turn when a level other than today's decides: the same course of the bout as
// today's reply, each decision asked of the decider and checked against the rules before it is
// carried out.
#include <algorithm>

#include "ai/legality.h"
#include "game/game.h"

namespace durak {

namespace {

bool AnyPlayable(const GameState& s) {
    for (int i = 0; i < s.ComputerCount; ++i)
        if (CanPlayCard(s, s.ComputerHand[i])) return true;
    return false;
}

// Doubles as the test that a card is in the hand at all: kNone means it is not.
int HandIndex(const GameState& s, CardCode c) {
    for (int i = 0; i < s.ComputerCount; ++i)
        if (s.ComputerHand[i] == c) return i;
    return kNone;
}

// Each cover is a different card of the hand and beats its open card, the lowest slot first.
bool CoversAreLegal(const GameState& s, const DefenceDecision& d, int open) {
    // A partial plan is refused whole. With nothing open and no covers the loop is skipped and the
    // plan passes.
    if (d.coverCount != open) return false;
    // The probe lets DefenceSlot move from card to card without touching the real state.
    GameState probe = s;
    std::uint64_t used = 0;
    int slot = s.LowestOpenAttackSlot();
    for (int i = 0; i < d.coverCount; ++i) {
        const CardCode c = d.covers[i];
        if (!IsCard(c) || HandIndex(s, c) == kNone || (used & CardBit(c))) return false;
        // The hand does not shrink during the check, so this mask is what stops one card covering
        // twice. With slots 1 and 5 open, the first cover is tested against 1, then slot 3 is
        // skipped and the second is tested against 5.
        used |= CardBit(c);
        while (slot <= 11 && !s.IsOpenAttackSlot(slot)) slot += 2;
        if (slot > 11) return false;
        probe.AttackTurn = false;
        probe.DefenceSlot = slot;
        if (!CanPlayCard(probe, c)) return false;
        slot += 2;
    }
    return true;
}

}  // namespace

// Each branch finishes its writes to the state before it calls ComputerLays, StartDiscardSweep or
// ComputerStartsTaking, because with animation off a card movement plays on through the bout
// before returning.
void Game::DecidedReply(ComputerDecider& decider) {
    if (s_.Attacker == kComputer) {
        if (s_.LowestOpenAttackSlot() != 0) {
            s_.AttackTurn = false;
            return;
        }
        // The decider is asked only when some card can be played.
        int index = AnyPlayable(s_) ? decider.Attack(s_) : kNone;
        const bool lead = s_.AttackSlot == 0;
        // An index out of range or an unplayable card counts as declining, which ends the attack
        // unless this is a lead.
        if (index != kNone && (index < 0 || index >= s_.ComputerCount || !CanPlayCard(s_, s_.ComputerHand[index])))
            index = kNone;
        if (index == kNone && lead && s_.ComputerCount > 0) index = 0;  // a lead is never refused
        if (index != kNone) {
            s_.AttackSlot += 1;
            PlaceOnTable(true, s_.ComputerHand[index]);
            s_.AttackTurn = false;
            ComputerLays(index);
            return;
        }
        s_.AttackTurn = false;
        s_.Attacker = kHuman;
        s_.DrawFirst = kComputer;
        s_.ButtonShown = false;
        view_.EraseActionButton();
        StartDiscardSweep();
        return;
    }

    if (!s_.ComputerTakes) {
        int open = 0;
        for (int k = 1; k <= 11; k += 2) open += s_.IsOpenAttackSlot(k) ? 1 : 0;
        DefenceDecision d;
        // Nothing is open, so an empty cover plan goes through without asking the decider.
        if (open > 0) d = decider.Defend(s_);
        else d.kind = DefenceDecision::Cover;

        if (d.kind == DefenceDecision::Transfer) {
            const int i = d.transferIndex;
            if (i >= 0 && i < s_.ComputerCount && CanTransferCard(s_, s_.ComputerHand[i]) &&
                RoomForAttack(s_, s_.HumanCount) > 0) {
                // Attack cards sit in odd slots. Going from AttackSlot 1 to 3 passes over slot 2,
                // which is cleared because its attack card stays uncovered.
                if (s_.AttackSlot + 1 <= kTableSlots) s_.Table[s_.AttackSlot + 1] = kNoCard;
                s_.AttackSlot += 2;
                PlaceOnTable(true, s_.ComputerHand[i]);
                s_.Attacker = kComputer;
                s_.AttackTurn = false;
                ComputerLays(i);
                return;
            }
            // A transfer the rules do not allow becomes a take; the decider is not asked again.
            d.kind = DefenceDecision::Take;
        }

        // Covering and taking both close the chance to transfer.
        s_.TransferOpen = false;
        s_.ComputerPlan.fill(kNoCard);
        s_.ComputerPlanCount = 0;
        s_.ButtonMode = kButtonBito;
        view_.ShowActionButton();
        s_.AttackTurn = true;
        if (d.kind == DefenceDecision::Cover && CoversAreLegal(s_, d, open)) {
            std::copy(d.covers.begin(), d.covers.begin() + d.coverCount, s_.ComputerPlan.begin());
            s_.ComputerPlanCount = d.coverCount;
            // The covers are in ascending slot order, so laying starts at the lowest open slot. A
            // result of 0 means none is open and leaves DefenceSlot alone.
            if (const int lowest = s_.LowestOpenAttackSlot()) s_.DefenceSlot = lowest;
            s_.PlanIndex = 0;
            ComputerLays(kNone);
            return;
        }
    }
    // Reached by a decision to take, by a rejected cover plan, and directly when the computer is
    // already taking.
    ComputerStartsTaking();
}

void Game::PlanDecidedThrowIns(ComputerDecider& decider) {
    std::array<CardCode, 6> plan{};
    // Clamping keeps the loop below inside the six places of the array.
    const int n = std::clamp(decider.ThrowIns(s_, plan), 0, 6);
    const int limit = std::min(RoomForAttack(s_, s_.HumanCount), 6);
    s_.ComputerPlan.fill(kNoCard);
    std::uint64_t used = 0;
    int count = 0;
    for (int i = 0; i < n && count < limit; ++i) {
        const CardCode c = plan[i];
        // The first unfit card ends the plan instead of being skipped: if the third of four fails,
        // two are kept. Nothing leaves the hand here, so the mask is needed to catch repeats.
        if (!IsCard(c) || HandIndex(s_, c) == kNone || (used & CardBit(c)) || !CanPlayCard(s_, c)) break;
        used |= CardBit(c);
        s_.ComputerPlan[count++] = c;
    }
    s_.ComputerPlanCount = count;
}

}  // namespace durak

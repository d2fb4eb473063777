// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's turn after each human card and at the start of its own bouts: lead or add,
// end its attack, transfer, cover every open card, or take. Every decision is written into the
// state before the first card movement is asked for, since with animation off that movement
// runs the rest of the bout before it returns.
#include "ai/attack_choice.h"
#include "ai/card_memory.h"
#include "ai/defence_choice.h"
#include "ai/legality.h"
#include "game/game.h"

namespace durak {

namespace {

bool AnyPlayable(const GameState& s, const std::array<CardCode, 36>& hand, int count) {
    for (int i = 0; i < count; ++i)
        if (CanPlayCard(s, hand[i])) return true;
    return false;
}

}  // namespace

void Game::ComputerReply() {
    s_.ComputerPlanCount = 0;
    if (ComputerDecider* decider = ActiveDecider()) {
        DecidedReply(*decider);
        return;
    }

    if (s_.Attacker == kComputer) {
        if (s_.LowestOpenAttackSlot() != 0) {
            s_.AttackTurn = false;  // the human still has cards to beat
            return;
        }
        const int index = AnyPlayable(s_, s_.ComputerHand, s_.ComputerCount) ? ChooseAttackCard(s_, rng_) : kNone;
        if (index != kNone) {
            s_.AttackSlot += 1;
            PlaceOnTable(true, s_.ComputerHand[index]);
            s_.AttackTurn = false;
            ComputerLays(index);
            return;
        }
        // The computer ends its attack.
        s_.AttackTurn = false;
        s_.Attacker = kHuman;
        s_.DrawFirst = kComputer;
        s_.ButtonShown = false;
        view_.EraseActionButton();
        StartDiscardSweep();
        return;
    }

    // The human attacks. A transfer comes first.
    bool canTransfer = false;
    for (int i = 0; i < s_.ComputerCount; ++i)
        if (CanTransferCard(s_, s_.ComputerHand[i])) canTransfer = true;
    if (canTransfer && RoomForAttack(s_, s_.HumanCount) > 0) {
        const int index = ChooseTransferCard(s_);
        if (index != kNone) {
            if (s_.AttackSlot + 1 <= kTableSlots) s_.Table[s_.AttackSlot + 1] = kNoCard;
            s_.AttackSlot += 2;
            PlaceOnTable(true, s_.ComputerHand[index]);
            s_.Attacker = kComputer;
            s_.AttackTurn = false;
            ComputerLays(index);
            return;
        }
    }

    if (!s_.ComputerTakes) {
        // Plan one cover for every open card on a working copy of the hand; one open card it will
        // not or cannot beat makes it take them all.
        s_.ComputerPlan.fill(kNoCard);
        s_.ComputerPlanCount = 0;
        const auto savedHand = s_.ComputerHand;
        const int savedCount = s_.ComputerCount;
        s_.TransferOpen = false;

        int open = 0;
        for (int k = 11; k >= 1; k -= 2)
            if (s_.IsOpenAttackSlot(k)) {
                ++open;
                s_.DefenceSlot = k;
            }

        bool planned = open == 0;
        while (!planned) {
            if (!AnyPlayable(s_, s_.ComputerHand, s_.ComputerCount)) break;
            const int index = ChooseCoverCard(s_);
            if (index == kNone) break;
            s_.ComputerPlan[s_.ComputerPlanCount++] = s_.ComputerHand[index];
            s_.DefenceSlot += 2;
            for (int i = index; i < s_.ComputerCount - 1; ++i) s_.ComputerHand[i] = s_.ComputerHand[i + 1];
            s_.ComputerCount -= 1;
            if (s_.ComputerPlanCount == open) planned = true;
        }

        s_.ComputerHand = savedHand;
        s_.ComputerCount = savedCount;
        s_.ButtonMode = kButtonBito;
        view_.ShowActionButton();
        s_.AttackTurn = true;

        if (planned) {
            s_.DefenceSlot -= 2 * s_.ComputerPlanCount;
            s_.PlanIndex = 0;
            ComputerLays(kNone);
            return;
        }
        s_.ComputerPlanCount = 0;
    }
    ComputerStartsTaking();
}

// The computer takes; the human may first throw in up to the room left now.
void Game::ComputerStartsTaking() {
    const int allowance = RoomForAttack(s_, s_.ComputerCount);
    s_.TakeAllowance = allowance;
    s_.ThrowInLeft = allowance;
    s_.AttackSlot += 1;
    s_.AttackTurn = true;
    s_.ComputerTakes = true;
    if (!AnyPlayable(s_, s_.HumanHand, s_.HumanCount) || allowance == 0) {
        s_.DrawFirst = kHuman;
        s_.ButtonShown = false;
        view_.EraseActionButton();
        ForgetPlayedCards(s_);
        ComputerTakeStep();
    } else if (s_.ButtonMode != kButtonGive && s_.ButtonShown) {
        s_.ButtonMode = kButtonGive;
        view_.ShowActionButton();
    }
}

}  // namespace durak

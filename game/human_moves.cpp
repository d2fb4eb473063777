// SPDX-License-Identifier: GPL-3.0-or-later
// The human's side of a bout as the mouse handling delivers it: laying a card and pressing the action button.
#include <cstdlib>

#include "ai/card_memory.h"
#include "game/game.h"
#include "game/move_history.h"

namespace durak {

// Turns what the human does into changes of the game state: the selected card is laid as a
// transfer, a cover or an attack, or the action button acts by the meaning ButtonMode holds. Both
// paths report HumanMoves before they touch the state, so that the position before the move can be
// kept. Laying a card then writes the record, moves the slot counters, passes the turn and ends by
// starting the flight animation.
void Game::HumanLaysCard(bool transfer) {
    const int index = s_.SelectedIndex;
    if (index < 0 || index >= s_.HumanCount) return;
    const CardCode card = s_.HumanHand[index];
    platform_.HumanMoves();

    view_.ShowHintTarget(0, false);
    AppendMove(s_, 'h', card);

    if (transfer) {
        // The slot between the last attack card and the new one is its cover place and has to be
        // empty: with AttackSlot 1, slot 2 is cleared and AttackSlot becomes 3.
        if (s_.AttackSlot + 1 <= kTableSlots) s_.Table[s_.AttackSlot + 1] = kNoCard;
        s_.AttackSlot += 2;
        PlaceOnTable(true, card);
        s_.Attacker = kHuman;
        s_.AttackTurn = false;
    } else if (!s_.AttackTurn) {
        // AttackSlot moves on only when the newest attack card is the one being covered, from 3 to
        // 4 say, so that the next throw-in's step of one lands on 5.
        if (s_.DefenceSlot == s_.AttackSlot) s_.AttackSlot += 1;
        s_.TransferOpen = false;
        PlaceOnTable(false, card);
        if (const int open = s_.LowestOpenAttackSlot()) s_.DefenceSlot = open;
        s_.AttackTurn = true;
    } else {
        if (s_.ThrowInLeft != 0) s_.ThrowInLeft -= 1;
        s_.AttackSlot += 1;
        PlaceOnTable(true, card);
        if (s_.TakeAllowance == 0) s_.ButtonMode = kButtonBito;
        s_.AttackTurn = false;
    }

    // The card leaves its place in the hand picture; it first shows at the flight's first step.
    view_.DrawHumanHandFrame();
    view_.DrawHumanCards(index);

    s_.Animation = kAnimFlight;
    s_.FlightX = s_.HumanCardX[index];
    s_.FlightY = s_.HandTop;
    // Steps are lengths without direction, and integer division drops the rest: 100 pixels in 8
    // frames give 12 a step.
    s_.FlightStepX = std::abs(s_.FlightTargetX - s_.FlightX) / cfg_.CfgFrames;
    s_.FlightStepY = std::abs(s_.FlightTargetY - s_.FlightY) / cfg_.CfgFrames;
    view_.SaveFlightBackground();
    s_.FlightSource = kFromHuman;
    PlaySound(sounds::kTake, false);
    platform_.SetPointer(Pointer::Default);
    RunAnimation();
}

void Game::HumanPressesButton() {
    platform_.HumanMoves();
    view_.DrawActionButton(1);
    platform_.SetPointer(Pointer::Default);
    switch (s_.ButtonMode) {
    case kButtonTake:
        RememberTakenCards(s_);
        s_.HumanTakes = true;
        s_.DrawFirst = kComputer;
        ComputerThrowIn();
        break;
    case kButtonBito:
        s_.Attacker = kComputer;
        s_.DrawFirst = kHuman;
        StartDiscardSweep();
        break;
    case kButtonGive:
        s_.ComputerTakes = true;
        s_.DrawFirst = kHuman;
        ForgetPlayedCards(s_);
        ComputerTakeStep();
        break;
    default:
        break;
    }
    s_.ButtonPressed = false;
}

}  // namespace durak

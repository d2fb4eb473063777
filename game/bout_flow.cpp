// SPDX-License-Identifier: GPL-3.0-or-later
// The course of a bout: laying the computer's cards, taking the table card by card, the sweep to
// the discard, refilling the hands, the next bout and the end of the game with its score.
#include <cstdlib>
#include <limits>

#include "ai/attack_choice.h"
#include "ai/card_memory.h"
#include "ai/legality.h"
#include "game/game.h"
#include "game/layout.h"
#include "game/move_history.h"

namespace durak {

namespace {

// The slot a take moves next: the lowest filled cover slot, else the lowest filled attack slot; 0 if empty.
int NextSlotToTake(const GameState& s) {
    for (int k = 2; k <= kTableSlots; k += 2)
        if (s.Table[k] != kNoCard) return k;
    for (int k = 1; k <= 11; k += 2)
        if (s.Table[k] != kNoCard) return k;
    return 0;
}

// A counter read from a hand-edited settings file may already stand at the largest value.
void CountUp(int& counter) {
    if (counter < std::numeric_limits<int>::max()) ++counter;
}

}  // namespace

void Game::PlaceOnTable(bool asAttack, CardCode card) {
    // An attack card on an even slot lands on its pair's cover position (a throw-in to a taker).
    const int slot = asAttack ? s_.AttackSlot : s_.DefenceSlot + 1;
    const Point p = SlotPosition(slot);
    s_.Table[slot] = card;
    s_.SlotX[slot] = p.x;
    s_.SlotY[slot] = p.y;
    s_.FlightTargetX = p.x;
    s_.FlightTargetY = p.y;
    s_.FlightCard = card;
}

void Game::ComputerLays(int index) {
    s_.Animation = kAnimFlight;

    if (index == kNone && s_.ComputerPlanCount == 0) {
        if (s_.HumanTakes) {
            // All throw-ins have been laid: the table goes to the human card by card. The bout ends
            // only when this very call found the table empty, never after a nested chain has
            // already moved on to later bouts.
            const bool tableEmpty = s_.AttackSlot == 0 || HumanTakeStep();
            if (tableEmpty) {
                timer1_.Stop();
                s_.Attacker = kComputer;
                EndBout();
            }
            return;
        }
        view_.LayoutComputerHand();
        view_.DrawStatusPanel();
        view_.FRefresh();
        if (s_.Attacker == kHuman) {
            // Every open card is covered: a hand empty or six pairs end the bout by themselves.
            if (s_.HumanCount == 0 || s_.ComputerCount == 0 || s_.AttackSlot == kTableSlots) {
                // Hidden for good: the sweep would draw a button that is still marked shown.
                s_.ButtonShown = false;
                view_.EraseActionButton();
                s_.Attacker = kComputer;
                s_.DrawFirst = kComputer;
                s_.Animation = kAnimPause;
                timer1_.SetInterval(kPauseBeforeSweepMs);
                if (cfg_.CfgAnimate)
                    timer1_.Start();
                else
                    StartDiscardSweep();
            }
        } else if (s_.Attacker == kComputer) {
            s_.ButtonMode = kButtonTake;
            view_.ShowActionButton();
            if (s_.ComputerCount == 0) {
                if (s_.HumanCount > 1) {
                    CheckGameEnd();
                } else if (s_.HumanCount == 1) {
                    const bool turn = s_.AttackTurn;
                    s_.AttackTurn = false;
                    const bool canCover = CanPlayCard(s_, s_.HumanHand[0]);
                    s_.AttackTurn = turn;
                    if (!canCover) CheckGameEnd();
                }
            }
        }
        return;
    }

    int pos = index;
    if (index == kNone) {
        s_.ComputerPlanCount -= 1;
        const CardCode card = s_.ComputerPlan[s_.PlanIndex];
        pos = 0;
        for (int i = 0; i < s_.ComputerCount; ++i)
            if (s_.ComputerHand[i] == card) pos = i;
        s_.PlanIndex += 1;
        if (s_.HumanTakes) {
            s_.AttackSlot += 2;
            PlaceOnTable(true, card);
        } else {
            PlaceOnTable(false, card);
            s_.DefenceSlot += 2;
        }
    }
    LayHandCard(pos);
}

// Flies the computer's card at hand position i to the table slot PlaceOnTable chose.
void Game::LayHandCard(int i) {
    view_.LayoutComputerHand(kNone, i);
    const int startX = s_.ComputerCardX[i];
    s_.FlightSource = kOtherFlight;
    BeginFlightFrom(startX, kComputerCardsY, s_.FlightCard);
    PlaySound(sounds::kTake, false);
    view_.FRefresh();

    AppendMove(s_, 'c', s_.ComputerHand[i]);
    for (int k = i; k < s_.ComputerCount - 1; ++k) s_.ComputerHand[k] = s_.ComputerHand[k + 1];
    s_.ComputerCount -= 1;
    s_.ComputerHand[s_.ComputerCount] = kNoCard;
    RunAnimation();
}

void Game::ComputerThrowIn() {
    s_.AttackTurn = true;
    s_.ComputerPlanCount = 0;
    if (ComputerDecider* decider = ActiveDecider())
        PlanDecidedThrowIns(*decider);
    else
        PlanThrowIns(s_);
    if (s_.ComputerPlanCount > 0) {
        s_.PlanIndex = 0;
        ComputerLays(kNone);
    } else {
        HumanTakeStep();
    }
}

bool Game::HumanTakeStep() {
    s_.Animation = kAnimFlight;
    const int slot = NextSlotToTake(s_);
    if (slot == 0) {
        s_.AttackSlot = 0;
        return true;
    }
    const int startX = s_.SlotX[slot] - 5;
    const int startY = s_.SlotY[slot] - 5;
    const CardCode card = s_.Table[slot];
    s_.HumanHand[s_.HumanCount++] = card;
    s_.HumanTookMask |= CardBit(card);
    s_.FlightCard = card;
    s_.Table[slot] = kNoCard;

    view_.LayoutHumanHand(s_.HumanCount - 1);
    s_.FlightTargetX = s_.HumanCardX[s_.HumanCount - 1];
    s_.FlightTargetY = s_.HandTop;
    view_.LayoutComputerHand();
    view_.ClearTableZone();
    view_.DrawTableCards();

    BeginFlightFrom(startX, startY, s_.FlightCard);
    PlaySound(sounds::kTake, false);
    s_.FlightSource = kOtherFlight;
    s_.AttackSlot -= 1;  // the landing recomputes it
    RunAnimation();
    return false;
}

void Game::ComputerTakeStep() {
    s_.Animation = kAnimFlight;
    const int slot = NextSlotToTake(s_);
    if (slot == 0) {
        view_.DrawComputerCards();
        s_.Attacker = kHuman;
        EndBout();
        return;
    }
    const int startX = s_.SlotX[slot] - 5;
    const int startY = s_.SlotY[slot] + 5;
    const CardCode card = s_.Table[slot];
    s_.ComputerHand[s_.ComputerCount++] = card;
    s_.ComputerTookMask |= CardBit(card);
    s_.FlightCard = card;  // the computer's taken cards fly face up
    s_.Table[slot] = kNoCard;

    view_.LayoutComputerHand(kNone, s_.ComputerCount - 1);
    s_.FlightTargetX = s_.ComputerCardX[s_.ComputerCount - 1];
    s_.FlightTargetY = kComputerCardsY;
    view_.ClearTableZone();
    view_.DrawTableCards();

    BeginFlightFrom(startX, startY, s_.FlightCard);
    PlaySound(sounds::kTake, false);
    s_.FlightSource = kOtherFlight;
    s_.AttackSlot -= 1;
    RunAnimation();
}

void Game::StartDiscardSweep() {
    ForgetPlayedCards(s_);
    if (s_.ButtonShown) view_.DrawActionButton(1);
    s_.Animation = kAnimSweep;
    view_.LayoutHumanHand();
    view_.DrawStatusPanel();
    platform_.SetPointer(Pointer::Default);
    s_.TargetChoice = false;
    PlaySound(sounds::kBito, false);
    view_.FRefresh();
    const int step = s_.AttackSlot == 0 ? 0 : s_.SlotX[s_.AttackSlot] / cfg_.CfgFrames;
    s_.FlightStepX = step < 5 ? 5 : step;
    RunAnimation();
}

void Game::EndBout() {
    // Every slot is emptied, not only those up to AttackSlot, so that nothing can linger on the table.
    // What is left on it goes to the discard (after a take the table is already empty).
    for (int k = 1; k <= kTableSlots; ++k)
        if (IsCard(s_.Table[k])) s_.DiscardMask |= CardBit(s_.Table[k]);
    s_.Table.fill(kNoCard);
    s_.HumanTakes = false;
    s_.ComputerTakes = false;
    s_.AttackTurn = true;

    const int human = s_.HumanCount, computer = s_.ComputerCount, stock = s_.StockCount;
    DrawUp();
    s_.DealTargetHuman = s_.HumanCount;
    s_.DealTargetComputer = s_.ComputerCount;
    s_.HumanCount = human;
    s_.ComputerCount = computer;
    s_.StockCount = stock;

    s_.ButtonShown = false;
    view_.EraseActionButton();
    DealStep();
}

void Game::StartNextBout() {
    if (CheckGameEnd()) {
        view_.FRefresh();
        return;
    }
    s_.AttackSlot = 0;
    s_.DefenceSlot = 1;
    s_.TransferOpen = true;
    s_.ThrowInLeft = 255;
    s_.TakeAllowance = 0;
    platform_.SetPointer(Pointer::Default);
    if (s_.Attacker == kComputer)
        ComputerReply();
    else
        s_.ButtonShown = false;
    view_.FRefresh();
}

bool Game::CheckGameEnd() {
    if (s_.StockCount != 0) return false;
    const bool humanEmpty = s_.HumanCount == 0, computerEmpty = s_.ComputerCount == 0;
    const char* text = nullptr;
    if (humanEmpty && computerEmpty) {
        text = texts::kDraw;
        s_.LastOutcome = 0;
    } else if (computerEmpty) {
        text = texts::kComputerWon;
        s_.LastOutcome = 2;
        CountUp(score_.ScoreLoses);
    } else if (humanEmpty) {
        text = texts::kYouWon;
        s_.LastOutcome = 1;
        CountUp(score_.ScoreWins);
    } else {
        return false;
    }
    CountUp(score_.ScoreGames);
    s_.GameInProgress = false;
    s_.NewGamePending = true;
    // The score is counted before the box, so whatever keeps it sees the finished game even
    // if the program ends while the box is open.
    platform_.GameEnded(s_.LastOutcome);
    platform_.ShowMessage(texts::InLanguage(text));
    return true;
}

}  // namespace durak

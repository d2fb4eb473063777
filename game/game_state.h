// SPDX-License-Identifier: GPL-3.0-or-later
// The one record of the game in progress: stock, hands, table, bout flags, plan, flight and layout.
// Pictures (card images, back buffer, flight background, mark) live in the view, which owns them.
#pragma once

#include <array>
#include <string>

#include "game/cards.h"

namespace durak {

// What the step timer is running.
enum AnimationKind : std::uint8_t {
    kAnimNone = 0,
    kAnimSweep = 1,      // table slides off to the discard
    kAnimFlight = 25,    // a card flies between a hand and the table
    kAnimDeal = 31,      // a card flies from the stock to a hand
    kAnimSlideIn = 32,   // the stock slides in from the right edge
    kAnimPause = 33,     // pause before an automatic sweep
};

enum Side : int { kNobody = 0, kHuman = 1, kComputer = 2 };

enum ButtonModeKind : std::uint8_t { kButtonBito = 1, kButtonTake = 2, kButtonGive = 3 };

enum FlightSourceKind : std::uint8_t { kFromHuman = 1, kOtherFlight = 2 };

// Fixed geometry of the table.
constexpr int kCardW = 71;
constexpr int kCardH = 96;
constexpr int kStockRight = 632;
constexpr int kStockBottom = 252;
constexpr int kStockLeftAtRest = 522;
constexpr int kStockLeftStart = 634;
constexpr int kStockTop = 142;
constexpr int kComputerCardsY = 36;
constexpr int kTableSlots = 12;
constexpr int kPauseBeforeSweepMs = 350;

struct GameState {
    // --- Deal and game ---
    bool GameInProgress = false;
    int LastOutcome = 0;  // 0 draw / none yet, 1 human won, 2 computer won
    int Attacker = kNobody;
    std::uint8_t DrawFirst = kHuman;
    bool InitialDeal = false;
    int DealTargetHuman = 0;
    int DealTargetComputer = 0;
    bool NewGamePending = false;
    bool TransferVariant = true;  // the variant in force: true "Переводной", false "Подкидной"

    // --- Cards ---
    std::array<CardCode, 36> Stock{};  // [0] is the bottom card, the turned trump
    int StockCount = 0;
    std::array<CardCode, 36> HumanHand{};
    int HumanCount = 0;
    std::array<CardCode, 36> ComputerHand{};
    int ComputerCount = 0;
    std::array<CardCode, kTableSlots + 1> Table{};  // slots 1..12; [0] unused
    std::array<int, kTableSlots + 1> SlotX{};
    std::array<int, kTableSlots + 1> SlotY{};
    int AttackSlot = 0;
    int DefenceSlot = 1;

    // --- Bout rules in force ---
    bool AttackTurn = false;
    bool TransferOpen = false;
    int ThrowInLeft = 255;
    int TakeAllowance = 0;
    bool HumanTakes = false;
    bool ComputerTakes = false;
    std::uint8_t ButtonMode = kButtonBito;

    // --- The computer's plan and memory ---
    std::array<CardCode, 6> ComputerPlan{};
    int ComputerPlanCount = 0;
    int PlanIndex = 0;
    std::array<CardCode, 36> HumanKnown{};
    int HumanKnownCount = 0;

    // What both players have seen, bit c for card c: the cards each side took from the table and has
    // not laid since, and the discard. The levels that may not look at hidden cards start from these.
    std::uint64_t HumanTookMask = 0;
    std::uint64_t ComputerTookMask = 0;
    std::uint64_t DiscardMask = 0;

    // --- Animation ---
    std::uint8_t Animation = kAnimNone;
    int FlightX = 0, FlightY = 0;
    int FlightTargetX = 0, FlightTargetY = 0;
    int FlightStepX = 0, FlightStepY = 0;
    CardCode FlightCard = kNoCard;
    std::uint8_t FlightSource = kOtherFlight;
    bool TrumpShown = false;
    int StockLeft = kStockLeftAtRest;
    int StockTop = kStockTop;

    // --- Layout ---
    std::array<int, 36> HumanCardX{};
    std::array<int, 36> ComputerCardX{};
    int HumanAreaTop = 310;
    int HandTop = 312;
    int HandBottom = 408;
    int HandFrameTop = 294;
    int HandFrameBottom = 411;
    int HandRight = 0;
    int HandStep = 0;
    int ButtonY = 260;

    // --- Button, hints and input ---
    int SelectedIndex = kNone;
    bool ButtonShown = false;
    bool ButtonIdle = false;
    bool ButtonPressed = false;
    std::array<int, 10> ChoiceX{};
    std::array<int, 10> ChoiceY{};
    std::array<int, 10> ChoiceSlot{};
    int ChoiceCount = 0;
    bool TargetChoice = false;
    int HoverChoice = kNone;
    // The selection (or the hovered mark) was made by keys: no pointer shape goes with it, a card
    // that may not be played is outlined, and only the pointer coming onto the hand takes it back.
    bool KeySelection = false;
    bool BlinkState = false;
    int BannerX = 634;
    bool BannerRunning = false;

    // The record of the game in progress (see game/move_history.h).
    std::string MoveHistory;

    // An attack card lies in odd slot k and nothing covers it yet.
    bool IsOpenAttackSlot(int k) const { return Table[k] != kNoCard && Table[k + 1] == kNoCard; }
    // The lowest open attack slot, or 0 when every attack card is covered.
    int LowestOpenAttackSlot() const {
        for (int k = 1; k <= 11; k += 2)
            if (IsOpenAttackSlot(k)) return k;
        return 0;
    }

    CardCode TrumpCard() const { return Stock[0]; }
    int TrumpSuit() const { return Suit(Stock[0]); }
    bool IsTrump(CardCode c) const { return Suit(c) == TrumpSuit(); }
};

}  // namespace durak

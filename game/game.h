// SPDX-License-Identifier: GPL-3.0-or-later
// The game engine: new game and deal, the bout flow, the step timer with its card flights,
// and the computer's reply. Operations chain into each other; with animation off a whole chain
// runs inside one call, with animation on each flight is a series of step-timer ticks.
#pragma once

#include <memory>
#include <string>

#include "game/computer_decider.h"
#include "game/game_state.h"
#include "game/platform.h"
#include "game/random.h"
#include "game/settings.h"
#include "game/table_view.h"
#include "game/words.h"

namespace durak {

class Game {
public:
    Game(GameState& state, Settings& cfg, Score& score, TableView& view, Timer& timer1, Platform& platform,
         RandomSource& rng);

    GameState& State() { return s_; }
    const GameState& State() const { return s_; }
    Settings& Config() { return cfg_; }
    Score& Scores() { return score_; }
    TableView& View() { return view_; }
    Platform& Host() { return platform_; }
    RandomSource& Random() { return rng_; }

    // The step timer runs: the game is busy and ignores the player.
    bool Busy() const { return timer1_.IsActive(); }

    // --- New game, shuffle and deal ---
    void GameNewClick();
    void GameChangeMode(bool transferVariant);  // the variant item the player chose
    void ConfirmNewGame();
    void DrawUp();
    void DealStep();

    // --- Step timer ---
    void Timer1Timer();

    // --- Bout flow ---
    void PlaceOnTable(bool asAttack, CardCode card);
    void ComputerLays(int index);
    void ComputerThrowIn();
    // Returns true when it found the table empty (and so ended nothing but set AttackSlot to 0).
    bool HumanTakeStep();
    void ComputerTakeStep();
    void StartDiscardSweep();
    void EndBout();
    void StartNextBout();
    bool CheckGameEnd();

    // --- The computer's reply (ai/computer_reply.cpp) ---
    void ComputerReply();

    // --- The human's side, as the mouse handling calls it ---
    // Lays HumanHand[SelectedIndex]: a transfer, else a cover of DefenceSlot (AttackTurn 0)
    // or an attack card (AttackTurn 1); records it and starts its flight.
    void HumanLaysCard(bool transfer);
    // Carries out the action button's ButtonMode: BITO, TAKE or GIVE.
    void HumanPressesButton();

    // --- The computer's level ---
    // A decider that takes the computer's decisions whatever the level (the bench's players and
    // tests); nullptr gives the level back its say.
    void SetComputerDecider(ComputerDecider* decider) { override_ = decider; }
    // The level and the deal in force for the game under way: the settings' values, taken up at each
    // new game (before the first, and for a game taken up at start, the settings' values now).
    int LevelInForce() const;
    bool FairDealInForce() const;

private:
    void TakeUpLevel();
    // Who decides for the computer: nullptr for today's rules.
    ComputerDecider* ActiveDecider();
    void DecidedReply(ComputerDecider& decider);
    void PlanDecidedThrowIns(ComputerDecider& decider);
    void ComputerStartsTaking();
    // Starts the step timer, or runs one step at once when animation is off.
    void RunAnimation();
    void FinishDeal();
    void PlaySound(const char* file, bool wait);
    // Starts a flight at (x, y) toward the target already set, showing `shown` there (0 = the back).
    void BeginFlightFrom(int x, int y, CardCode shown);
    void LayHandCard(int index);

    GameState& s_;
    Settings& cfg_;
    Score& score_;
    TableView& view_;
    Timer& timer1_;
    Platform& platform_;
    RandomSource& rng_;

    ComputerDecider* override_ = nullptr;
    std::unique_ptr<ComputerDecider> levelDecider_;
    int levelDeciderFor_ = -1;
    int levelInForce_ = -1;  // -1: none taken up yet
    int fairDealInForce_ = -1;
};

// The fixed texts of the engine, as the code writes them: the Russian ones. The game hands each to
// the platform or the view through Tr("GameTexts", ...), in the interface's language.
namespace texts {
inline constexpr const char* kStartNewGame = DURAK_TR_NOOP("GameTexts", "Начать новую игру?");
inline constexpr const char* kYouLead = DURAK_TR_NOOP("GameTexts", "Вы ходите первым.");
inline constexpr const char* kComputerLeads = DURAK_TR_NOOP("GameTexts", "Компьютер ходит первым.");
// Letter-spaced, as the result is drawn on the table.
inline constexpr const char* kDraw = DURAK_TR_NOOP("GameTexts", "Р о з ы г р ы ш .");
inline constexpr const char* kComputerWon = DURAK_TR_NOOP("GameTexts", "Компьютер выиграл.");
inline constexpr const char* kYouWon = DURAK_TR_NOOP("GameTexts", "В Ы   п о б е д и л и !");
// One of the texts above in the interface's language.
std::string InLanguage(const char* text);
}  // namespace texts

// The four sounds.
namespace sounds {
inline constexpr const char* kBito = "bito.wav";
inline constexpr const char* kTake = "take.wav";
inline constexpr const char* kFromStock = "fromkol.wav";
inline constexpr const char* kFallDown = "falldown.wav";
}  // namespace sounds

}  // namespace durak

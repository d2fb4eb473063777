// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's seam to the platform: message boxes, the new-game question, sounds, pointer, title, timers.
// The Qt side implements these in app/ and sound/; tests implement them as fakes that record and answer as scripted.
#pragma once

#include <string>

namespace durak {

enum class Pointer { Default, HandPoint, NoDrop };

class Platform {
public:
    virtual ~Platform() = default;
    // A modal box with one OK button.
    virtual void ShowMessage(const std::string& text) = 0;
    // The "Завершение игры" question; true when the player answers Yes.
    virtual bool AskYesNo(const std::string& text) = 0;
    // Plays a wave file by name (it lies beside the program); wait = return only when it has finished.
    virtual void PlaySound(const std::string& file, bool wait) = 0;
    virtual void SetPointer(Pointer pointer) = 0;
    // Rebuilds the window caption from the variant and the score.
    virtual void UpdateTitle() = 0;
    // A game has just ended and its score is counted; outcome as GameState::LastOutcome
    // (0 draw, 1 the human won, 2 the computer won). Called before the result box.
    virtual void GameEnded(int outcome) { (void)outcome; }
    // The human is about to move: the game is at rest and the move is under way (undo keeps the position).
    virtual void HumanMoves() {}
};

// A repeating timer. Its owner connects the tick to a handler; tests tick it by hand.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual bool IsActive() const = 0;
    virtual void SetInterval(int ms) = 0;
    virtual int Interval() const = 0;
};

}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// A random player for the human's side that plays only through mouse events sent to the table widget,
// so that whole games exercise the real mouse handlers; plus the helpers that send those events and
// step the game while its step timer runs (no event loop runs to fire it).
#pragma once

#include <QPoint>
#include <Qt>
#include <functional>
#include <string>
#include <vector>

#include "ai/human_choices.h"
#include "game/game_state.h"
#include "game/random.h"

class QWidget;

namespace durak {

class TForm1;

namespace autoplay {

// --- Mouse events as the window system delivers them, at the table point given in table coordinates ---
void SendMouseMove(QWidget& table, QPoint at, Qt::MouseButtons held = Qt::NoButton);
void SendMousePress(QWidget& table, Qt::MouseButton button, QPoint at);
void SendMouseRelease(QWidget& table, Qt::MouseButton button, QPoint at);

// Runs the step timer's handler while the timer is on; returns the ticks run, at most limit.
// afterTick runs after every tick.
int SettleGame(TForm1& form, int limit = 100000, const std::function<void()>& afterTick = {});

// One thing the human may do now.
using durak::HumanChoice;

// Everything the rules allow the human now (nothing while the game is busy or over).
std::vector<HumanChoice> LegalChoices(const GameState& s, bool busy);

struct PlayStats {
    int events = 0;           // mouse events sent
    int ticks = 0;            // step-timer ticks run
    int moves = 0;            // choices carried out: cards laid and buttons pressed
    int targetChoices = 0;    // moves that went through a choice of target
    int failures = 0;         // deliveries that did not do what the choice meant (see notes)
    std::vector<std::string> notes;
    std::vector<CardCode> humanCardsLaid;  // in order
    bool ended = false;       // the game ended (the score counted it)
    bool stuck = false;       // the game waited for the human, who had nothing to do
    int outcome = -1;         // LastOutcome once ended: 0 draw, 1 the human won, 2 the computer won
};

struct PlayOptions {
    int maxEvents = 20000;  // mouse events plus ticks, per game
    // Stray pointer moves, presses that start elsewhere, clicks on the bare table and right clicks
    // (which swap the sort kind) between the choices; each is checked to change nothing it should not.
    bool noise = true;
    // Runs after every mouse event ("move", "press", "release") and every tick ("tick").
    std::function<void(const char* event)> afterEvent;
};

class MousePlayer {
public:
    MousePlayer(TForm1& form, RandomSource& rng, PlayOptions options = {});

    // Runs the step timer until the game waits for the human.
    void Settle();
    // Picks one legal choice at random and carries it out with mouse events (after some noise);
    // false when there is nothing to do.
    bool PlayOneChoice();
    // Carries out the given choice with mouse events.
    void Deliver(const HumanChoice& choice);

    const PlayStats& Stats() const { return stats_; }
    bool GameEnded() const;

    // Random points in the zones the mouse handling tests.
    QPoint PointOnCard(int index);
    QPoint PointOnButton();
    QPoint PointBesideButton();
    // A point of mark m that no later mark covers.
    QPoint PointOnMark(int m);

private:
    void Move(QPoint at, Qt::MouseButtons held = Qt::NoButton);
    void Press(Qt::MouseButton button, QPoint at);
    void Release(Qt::MouseButton button, QPoint at);
    void After(const char* event);
    Qt::MouseButton LeftOrMiddle();
    void Noise();
    void Fail(const std::string& note);

    TForm1& form_;
    RandomSource& rng_;
    PlayOptions options_;
    PlayStats stats_;
    int gamesAtStart_;
};

// Plays the game in progress (starting one if none is) to its end through mouse events.
PlayStats PlayOneGame(TForm1& form, RandomSource& rng, const PlayOptions& options = {});

}  // namespace autoplay
}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// What the player may ask of the program during a game: take moves back and replay them, a hint of
// the strong level's move, and a demonstration in which the strong level plays the human's side.
// Undo and redo put positions on the table through the path that takes up a kept game.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

#include "game/game.h"
#include "game/undo_history.h"

namespace durak {

class KeyInput;
class MouseInput;
class TableWidget;

class GameAssists : public QObject {
    Q_OBJECT
public:
    // putOnTable: shows a position read back from its saved text (the kept game's own path).
    GameAssists(Game& game, KeyInput& keys, MouseInput& mouse, TableWidget& table,
                std::function<void(const GameState&)> putOnTable, QObject* parent = nullptr);
    ~GameAssists() override;

    // --- The commands; each does nothing while cards fly or when there is nothing to do ---
    void Undo();
    void Redo();
    void Hint();
    // Starts the demonstration, or ends it when it runs.
    void ToggleDemo();
    void StopDemo();

    bool CanUndo() const { return !game_.Busy() && history_.CanUndo(game_.State()); }
    bool CanRedo() const { return !game_.Busy() && history_.CanRedo(game_.State()); }
    bool DemoRunning() const { return demoRunning_; }
    // Undo, redo, the hint or the demonstration served the game under way.
    bool UsedThisGame() const { return used_; }

    // --- What the window tells it ---
    // The human is about to move (the engine's platform hook).
    void BeforeHumanMove();
    // A game ended, a new one was dealt or a kept one taken up: nothing of the old one can be taken back.
    void ForgetGame();

    static constexpr int kDemoPauseMs = 400;  // between the demonstration's moves
    void SetDemoPause(int ms) { demoTimer_.setInterval(ms); }
    static constexpr int kButtonBlinks = 3;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void DemoStep();
    void BlinkButton();

    Game& game_;
    KeyInput& keys_;
    MouseInput& mouse_;
    TableWidget& table_;
    std::function<void(const GameState&)> putOnTable_;
    UndoHistory history_;
    QTimer demoTimer_;
    QTimer blinkTimer_;
    int blinksLeft_ = 0;
    enum class Swallow { Nothing, KeyPress, MouseRelease } swallowing_ = Swallow::Nothing;
    bool demoRunning_ = false;
    bool used_ = false;
};

}  // namespace durak

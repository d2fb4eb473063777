// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/game_assists.h"

#include <QApplication>
#include <QEvent>
#include <algorithm>

#include "ai/advice.h"
#include "ai/human_choices.h"
#include "app/table_widget.h"
#include "game/advice_words.h"
#include "input/key_input.h"
#include "input/mouse_input.h"

namespace durak {

// Runs undo and redo, the hint and the self-playing demonstration on top of one running game.
// Before a human move history_ is given the position, and undo or redo hands one back through
// putOnTable_. A hint goes to the key input, the table's announcement and, when it advises the
// button, a blink timer; the demonstration plays the same advice as moves, one per tick of a
// single-shot timer. While it runs, a filter on the whole application catches the key or click
// that ends it, and swallowing_ remembers which later event is still to be kept back.
GameAssists::GameAssists(Game& game, KeyInput& keys, MouseInput& mouse, TableWidget& table,
                         std::function<void(const GameState&)> putOnTable, QObject* parent)
    : QObject(parent), game_(game), keys_(keys), mouse_(mouse), table_(table), putOnTable_(std::move(putOnTable)) {
    demoTimer_.setSingleShot(true);
    demoTimer_.setInterval(kDemoPauseMs);
    connect(&demoTimer_, &QTimer::timeout, this, [this] { DemoStep(); });
    connect(&blinkTimer_, &QTimer::timeout, this, [this] { BlinkButton(); });
}

GameAssists::~GameAssists() {
    // The application object may already be gone here; qApp is then null.
    if (qApp) qApp->removeEventFilter(this);
}

void GameAssists::BeforeHumanMove() {
    blinkTimer_.stop();
    history_.BeforeHumanMove(game_.State());
}

void GameAssists::ForgetGame() {
    history_.Clear();
    used_ = false;
    blinkTimer_.stop();
    StopDemo();
}

void GameAssists::Undo() {
    if (!CanUndo()) return;
    blinkTimer_.stop();
    if (const auto back = history_.Undo(game_.State())) {
        used_ = true;
        putOnTable_(*back);
    }
}

void GameAssists::Redo() {
    if (!CanRedo()) return;
    blinkTimer_.stop();
    if (const auto forth = history_.Redo(game_.State())) {
        used_ = true;
        putOnTable_(*forth);
    }
}

void GameAssists::Hint() {
    const GameState& s = game_.State();
    if (game_.Busy() || !s.GameInProgress || s.NewGamePending || LegalHumanChoices(s).empty()) return;
    const HumanChoice advice = AdviseHuman(s);
    used_ = true;
    keys_.ShowAdvice(advice);
    table_.AnnounceAdvice(QString::fromStdString(AdviceWords(s, advice)));
    if (advice.kind == HumanChoice::Button) {
        // Two ticks make one blink: 6 counts down through 5, 4, 3, 2, 1, 0, drawing 2, 1, 2, 1, 2,
        // 1, so the last tick leaves the button drawn with 1.
        blinksLeft_ = 2 * kButtonBlinks;
        blinkTimer_.setInterval(std::max(100, game_.Config().CursorTime / 2));
        blinkTimer_.start();
        // Draws the first change at once instead of one interval later.
        BlinkButton();
    }
}

void GameAssists::BlinkButton() {
    const GameState& s = game_.State();
    // Only the button as it stands, untouched: a press or a move ends the blinking.
    if (blinksLeft_ <= 0 || !s.ButtonShown || s.ButtonPressed || game_.Busy()) {
        blinkTimer_.stop();
        return;
    }
    --blinksLeft_;
    game_.View().DrawActionButton(blinksLeft_ % 2 == 1 ? 2 : 1);
    if (blinksLeft_ == 0) blinkTimer_.stop();
}

void GameAssists::ToggleDemo() {
    if (demoRunning_) {
        StopDemo();
        return;
    }
    const GameState& s = game_.State();
    if (!s.GameInProgress || s.NewGamePending) return;
    if (s.TargetChoice) mouse_.ReleaseOnMark(kNone);
    demoRunning_ = true;
    // Drops a wait left over from an earlier ending, so that the new run judges its events afresh.
    swallowing_ = Swallow::Nothing;
    used_ = true;
    // Any key or click anywhere in the program hands the game back.
    qApp->installEventFilter(this);
    demoTimer_.start();
}

void GameAssists::StopDemo() {
    if (!demoRunning_) return;
    demoRunning_ = false;
    demoTimer_.stop();
    // The filter stays while the ending key or click has yet to come through.
    if (swallowing_ == Swallow::Nothing) qApp->removeEventFilter(this);
}

void GameAssists::DemoStep() {
    if (!demoRunning_) return;
    const GameState& s = game_.State();
    if (!s.GameInProgress || s.NewGamePending) {
        StopDemo();
        return;
    }
    // A tick that finds the game busy or no legal choice plays nothing, and the next one looks
    // again. The move itself may end the demonstration, hence the second look at demoRunning_
    // before the timer is armed.
    if (!game_.Busy() && !LegalHumanChoices(s).empty()) PlayHumanChoice(game_, AdviseHuman(s));
    // The move's flights run on the step timer at the options' speed; the next waits for them.
    if (demoRunning_) demoTimer_.start();
}

bool GameAssists::eventFilter(QObject* watched, QEvent* event) {
    // The key or click that ends the demonstration does only that: its shortcut, its press and its
    // release are all kept from the window.
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        if (!demoRunning_) break;
        // Must be set before StopDemo, which removes the filter when nothing is left to swallow.
        // Qt sends this event ahead of the key press; accepting it keeps the shortcut from firing,
        // and the press that follows is swallowed below.
        swallowing_ = Swallow::KeyPress;
        StopDemo();
        event->accept();
        return true;
    case QEvent::KeyPress:
        // Also ends a demonstration when no ShortcutOverride came first; after one, StopDemo finds
        // nothing to do and only the filter is left to remove.
        if (demoRunning_ || swallowing_ == Swallow::KeyPress) {
            StopDemo();
            swallowing_ = Swallow::Nothing;
            qApp->removeEventFilter(this);
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (demoRunning_) {
            swallowing_ = Swallow::MouseRelease;
            StopDemo();
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (swallowing_ == Swallow::MouseRelease) {
            swallowing_ = Swallow::Nothing;
            qApp->removeEventFilter(this);
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace durak

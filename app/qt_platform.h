// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's platform seam on Qt: message boxes, the new-game question, sounds, pointer, title, timers.
#pragma once

#include <QPointer>
#include <QTimer>
#include <functional>

#include "game/platform.h"

class QWidget;

namespace durak {

class Dialogs;
class SoundPlayer;
class TMyCloseGame;

class QtPlatform : public Platform {
public:
    // window: the parent of the boxes and the widget whose pointer changes; sounds may be
    // null (silent); updateTitle rebuilds the caption.
    QtPlatform(Dialogs& dialogs, TMyCloseGame& confirm, QWidget* window, SoundPlayer* sounds,
               std::function<void()> updateTitle);

    void ShowMessage(const std::string& text) override;
    bool AskYesNo(const std::string& text) override;
    void PlaySound(const std::string& file, bool wait) override;
    void SetPointer(Pointer pointer) override;
    void UpdateTitle() override;
    void GameEnded(int outcome) override;
    void HumanMoves() override {
        if (humanMoves_) humanMoves_();
    }

    // Called when a game has ended (the score counted, before the result box).
    void SetGameEndedHandler(std::function<void(int)> handler) { gameEnded_ = std::move(handler); }
    // Called as the human's every move begins.
    void SetHumanMovesHandler(std::function<void()> handler) { humanMoves_ = std::move(handler); }
    // While quiet, boxes are not shown and sounds not played (the game is being finished off at exit).
    void SetQuiet(bool quiet) { quiet_ = quiet; }

private:
    Dialogs& dialogs_;
    TMyCloseGame& confirm_;
    QPointer<QWidget> window_;
    SoundPlayer* sounds_;
    std::function<void()> updateTitle_;
    std::function<void(int)> gameEnded_;
    std::function<void()> humanMoves_;
    bool quiet_ = false;
};

// A repeating timer on QTimer whose tick runs a handler.
class QtTimer : public Timer {
public:
    explicit QtTimer(std::function<void()> tick);

    void Start() override { timer_.start(); }
    void Stop() override { timer_.stop(); }
    bool IsActive() const override { return timer_.isActive(); }
    void SetInterval(int ms) override { timer_.setInterval(ms); }
    int Interval() const override { return timer_.interval(); }

private:
    QTimer timer_;
    std::function<void()> tick_;
};

}  // namespace durak

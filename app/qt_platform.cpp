// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's platform seam on Qt: message boxes, the new-game question, sounds, pointer, title, timers.
#include "app/qt_platform.h"

#include <QWidget>

#include "dialogs/dialogs.h"
#include "dialogs/my_close_game.h"
#include "sound/sound_player.h"

namespace durak {

// Turns the engine's platform calls into Qt ones: boxes, sounds and pointer shapes go to the
// objects handed in here, the title and the game's end to stored handlers, which may be empty. The
// dialogs and the sound player are not owned and must outlive this object. Quiet mode holds back
// message boxes and sounds, but not the yes/no question.
QtPlatform::QtPlatform(Dialogs& dialogs, TMyCloseGame& confirm, QWidget* window, SoundPlayer* sounds,
                       std::function<void()> updateTitle)
    : dialogs_(dialogs), confirm_(confirm), window_(window), sounds_(sounds), updateTitle_(std::move(updateTitle)) {}

void QtPlatform::ShowMessage(const std::string& text) {
    if (!quiet_) dialogs_.ShowMessage(window_, QString::fromStdString(text));
}

bool QtPlatform::AskYesNo(const std::string& text) {
    // One dialog serves every question, so its text is set before each showing; any result but
    // kResultYes counts as no.
    confirm_.SetText(QString::fromStdString(text));
    return dialogs_.ShowModal(confirm_) == kResultYes;
}

void QtPlatform::PlaySound(const std::string& file, bool wait) {
    if (sounds_ && !quiet_) sounds_->Play(file, wait);
}

void QtPlatform::SetPointer(Pointer pointer) {
    // The QPointer turns null once the window is destroyed.
    if (!window_) return;
    switch (pointer) {
        case Pointer::HandPoint: window_->setCursor(Qt::PointingHandCursor); break;
        case Pointer::NoDrop: window_->setCursor(Qt::ForbiddenCursor); break;
        case Pointer::Default: window_->setCursor(Qt::ArrowCursor); break;
    }
}

void QtPlatform::UpdateTitle() {
    if (updateTitle_) updateTitle_();
}

void QtPlatform::GameEnded(int outcome) {
    if (gameEnded_) gameEnded_(outcome);
}

QtTimer::QtTimer(std::function<void()> tick) : tick_(std::move(tick)) {
    // Flights step every few milliseconds; a coarse timer would make them uneven.
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        if (tick_) tick_();
    });
}

}  // namespace durak

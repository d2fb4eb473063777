// SPDX-License-Identifier: GPL-3.0-or-later
// The yes/no confirmation "Завершение игры" the game asks before abandoning a game under way.
#include "dialogs/my_close_game.h"
#include "dialogs/dialog_font.h"

#include <QEvent>

#include "dialogs/centring.h"
#include "dialogs/dialogs.h"
#include "ui_my_close_game.h"

namespace durak {

// CustomizeWindowHint with the title hint alone asks for a title bar without a close button.
TMyCloseGame::TMyCloseGame(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      ui_(std::make_unique<Ui::TMyCloseGame>()) {
    ui_->setupUi(this);
    setFont(DialogFont(11));
    setFixedSize(303, 87);
    connect(ui_->Yes, &QPushButton::clicked, this, &TMyCloseGame::RB1Click);
    connect(ui_->No, &QPushButton::clicked, this, &TMyCloseGame::RB1Click);
    // Without tracking, moves arrive only while a mouse button is held, and hovering would not
    // shift the focus.
    for (QPushButton* b : {ui_->Yes, ui_->No}) {
        b->setMouseTracking(true);
        b->installEventFilter(this);
    }
}

TMyCloseGame::~TMyCloseGame() = default;

void TMyCloseGame::SetText(const QString& text) { ui_->Label1->setText(text); }

QLabel* TMyCloseGame::Label1() const { return ui_->Label1; }
QPushButton* TMyCloseGame::YesButton() const { return ui_->Yes; }
QPushButton* TMyCloseGame::NoButton() const { return ui_->No; }

// Placed anew at each show, as the main window may have moved; once that window is destroyed,
// main_ reads null and the screen's centre is used.
void TMyCloseGame::showEvent(QShowEvent* event) {
    PlaceDialog(*this, main_);
    QDialog::showEvent(event);
}

bool TMyCloseGame::eventFilter(QObject* watched, QEvent* event) {
    // YesMouseMove: the button under the pointer takes the keyboard focus, so Enter answers it.
    if (event->type() == QEvent::MouseMove)
        if (auto* b = qobject_cast<QPushButton*>(watched)) b->setFocus();
    return QDialog::eventFilter(watched, event);
}

// QDialog's own reject would end with 0, which is kResultNone; callers get 7, kResultNo, instead.
void TMyCloseGame::reject() { done(kResultNo); }

// Both buttons arrive here and sender() tells them apart; it is null outside a signal, so a direct
// call answers No.
void TMyCloseGame::RB1Click() { done(sender() == ui_->Yes ? kResultYes : kResultNo); }

}  // namespace durak

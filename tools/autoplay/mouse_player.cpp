// SPDX-License-Identifier: GPL-3.0-or-later
// The random mouse player: legal choices from the rules, delivered as Qt mouse events to the table.
#include "tools/autoplay/mouse_player.h"

#include <algorithm>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "ai/legality.h"
#include "app/main_window.h"
#include "app/table_widget.h"
#include "game/move_history.h"
#include "tools/autoplay/play_checks.h"

namespace durak::autoplay {

namespace {

// Gives the event both its local and its global position, as a real pointer event has. The send
// functions and, through them, the player's own Move, Press and Release all end here.
void Send(QWidget& table, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
    // The point is in table coordinates; the table widget may show the table at another scale.
    const auto* shown = qobject_cast<const TableWidget*>(&table);
    // The cast gives null for a widget that is no TableWidget, and the point is then used
    // unscaled.
    const QPointF position = shown ? shown->ToWidget(at) : QPointF(at);
    QMouseEvent event(type, position, table.mapToGlobal(position), button, buttons, Qt::NoModifier);
    // sendEvent runs the handlers before it returns and does not take ownership. So the event may
    // live on the stack, and callers can check the game state straight afterwards.
    QApplication::sendEvent(&table, &event);
}

// The last mark in list order that holds the point, as the mouse handling counts it.
int MarkUnder(const GameState& s, QPoint p) {
    int found = kNone;
    // No break on a match, so a later mark replaces an earlier one where they overlap. Both edges
    // count as inside, which makes a mark kCardW + 1 points wide; kNone comes back when no mark
    // holds the point.
    for (int i = 0; i < s.ChoiceCount; ++i)
        if (p.x() >= s.ChoiceX[i] && p.x() <= s.ChoiceX[i] + kCardW && p.y() >= s.ChoiceY[i] &&
            p.y() <= s.ChoiceY[i] + kCardH)
            found = i;
    return found;
}

}  // namespace

void SendMouseMove(QWidget& table, QPoint at, Qt::MouseButtons held) {
    // A move is caused by no button, so Qt wants NoButton as the cause and the buttons still down
    // in the separate set.
    Send(table, QEvent::MouseMove, at, Qt::NoButton, held);
}

void SendMousePress(QWidget& table, Qt::MouseButton button, QPoint at) {
    // Qt's button set for a press already includes the button that went down; for a release it no
    // longer does.
    Send(table, QEvent::MouseButtonPress, at, button, button);
}

void SendMouseRelease(QWidget& table, Qt::MouseButton button, QPoint at) {
    Send(table, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

// Calls the timer's handler directly and asks again before each tick, since the handler may stop
// the timer. A result equal to limit can mean that the timer is still on.
int SettleGame(TForm1& form, int limit, const std::function<void()>& afterTick) {
    int ticks = 0;
    while (form.timer1().IsActive() && ticks < limit) {
        form.game().Timer1Timer();
        ++ticks;
        if (afterTick) afterTick();
    }
    return ticks;
}

std::vector<HumanChoice> LegalChoices(const GameState& s, bool busy) {
    if (busy) return {};
    return LegalHumanChoices(s);
}

// Remembers the count of finished games, from which GameEnded tells that this game is over. Build
// the player before the game ends: one built later would wait for the next change of the score.
MousePlayer::MousePlayer(TForm1& form, RandomSource& rng, PlayOptions options)
    : form_(form), rng_(rng), options_(std::move(options)), gamesAtStart_(form.score.ScoreGames) {}

bool MousePlayer::GameEnded() const { return form_.score.ScoreGames != gamesAtStart_; }

void MousePlayer::After(const char* event) {
    // The hook is optional, and calling an empty std::function would throw.
    if (options_.afterEvent) options_.afterEvent(event);
}

void MousePlayer::Move(QPoint at, Qt::MouseButtons held) {
    SendMouseMove(form_.table(), at, held);
    ++stats_.events;
    After("move");
}

void MousePlayer::Press(Qt::MouseButton button, QPoint at) {
    SendMousePress(form_.table(), button, at);
    ++stats_.events;
    After("press");
}

void MousePlayer::Release(Qt::MouseButton button, QPoint at) {
    SendMouseRelease(form_.table(), button, at);
    ++stats_.events;
    After("release");
}

void MousePlayer::Fail(const std::string& note) {
    ++stats_.failures;
    // Only the first 20 notes are kept, each with the history at that moment, while the failure
    // count goes on.
    if (stats_.notes.size() < 20) stats_.notes.push_back(note + " | history " + form_.state.MoveHistory);
}

Qt::MouseButton MousePlayer::LeftOrMiddle() { return rng_.Below(5) == 0 ? Qt::MiddleButton : Qt::LeftButton; }

void MousePlayer::Settle() {
    // Three things end the loop: the timer stops, the game ends, or events and ticks together
    // reach maxEvents. After the last one the timer is still on, so callers have to look at it
    // again.
    while (form_.timer1().IsActive() && !GameEnded() && stats_.events + stats_.ticks < options_.maxEvents) {
        form_.game().Timer1Timer();
        ++stats_.ticks;
        After("tick");
    }
}

QPoint MousePlayer::PointOnCard(int index) {
    const GameState& s = form_.state;
    const int left = s.HumanCardX[index];
    // The last card shows whole (up to the hand zone's right end); the others show one step.
    const int right = index == s.HumanCount - 1 ? s.HandRight - 10 : left + s.HandStep - 1;
    // The + 1 makes both ends reachable: with left 100 and a step of 20, a card that is not the
    // last gets x from 100 to 119.
    return {left + rng_.Below(right - left + 1), s.HandTop + rng_.Below(s.HandBottom - s.HandTop + 1)};
}

QPoint MousePlayer::PointOnButton() {
    const GameState& s = form_.state;
    // Covers x from 5 to 99 and 33 rows from ButtonY; PointBesideButton takes the same rows from x
    // 100 to 189, so the two never overlap.
    return {5 + rng_.Below(95), s.ButtonY + rng_.Below(33)};
}

QPoint MousePlayer::PointBesideButton() {
    const GameState& s = form_.state;
    return {100 + rng_.Below(90), s.ButtonY + rng_.Below(33)};
}

QPoint MousePlayer::PointOnMark(int m) {
    const GameState& s = form_.state;
    // Marks may overlap, so points are drawn until one belongs to mark m by MarkUnder's rule.
    // After 100 misses the centre is returned, even if a later mark covers it.
    for (int tries = 0; tries < 100; ++tries) {
        const QPoint p(s.ChoiceX[m] + rng_.Below(kCardW + 1), s.ChoiceY[m] + rng_.Below(kCardH + 1));
        if (MarkUnder(s, p) == m) return p;
    }
    return {s.ChoiceX[m] + kCardW / 2, s.ChoiceY[m] + kCardH / 2};
}

void MousePlayer::Noise() {
    const Snapshot before = TakeSnapshot(form_);
    // Of the 100 values, 30 give a move, 4 a bare click, 3 a right click and 3 a cancelled button
    // press if the button shows. The rest send nothing.
    const int r = rng_.Below(100);
    if (r < 30) {
        // A stray move anywhere: hover looks only.
        Move({rng_.Below(TableWidget::kClientWidth), rng_.Below(TableWidget::kClientHeight)});
    } else if (r < 34) {
        // A click on the bare play area, above the button and the hand.
        const QPoint p(rng_.Below(TableWidget::kClientWidth), 30 + rng_.Below(220));
        const Qt::MouseButton b = LeftOrMiddle();
        Move(p);
        Press(b, p);
        Release(b, p);
    } else if (r < 37) {
        // A right click anywhere swaps the sort kind: the hand may reorder (the snapshot holds it sorted).
        const QPoint p(rng_.Below(TableWidget::kClientWidth), rng_.Below(TableWidget::kClientHeight));
        Move(p);
        Press(Qt::RightButton, p);
        Release(Qt::RightButton, p);
    } else if (r < 40 && form_.state.ButtonShown) {
        // A press on the button that ends beside it is forgotten.
        const QPoint on = PointOnButton(), beside = PointBesideButton();
        const Qt::MouseButton b = LeftOrMiddle();
        Move(on);
        Press(b, on);
        Move(beside, b);
        Release(b, beside);
        if (form_.state.ButtonPressed) Fail("the button stayed pressed after a release beside it");
    } else {
        // No event was sent, so there is nothing to compare.
        return;
    }
    // The snapshot also holds the timer's state, so a stray event that merely starts the timer
    // counts as a change.
    if (!(TakeSnapshot(form_) == before)) Fail("a stray event changed the game");
}

// The choice must come from the present state, because its index points into the hand as it is
// ordered now.
void MousePlayer::Deliver(const HumanChoice& choice) {
    GameState& s = form_.state;
    const Snapshot before = TakeSnapshot(form_);
    // Read before any event, since the move may change it; CheckCardPlace works out the expected
    // slot from the old value.
    const int oldAttackSlot = s.AttackSlot;
    const Qt::MouseButton b = LeftOrMiddle();

    if (choice.kind == HumanChoice::Button) {
        const QPoint p = PointOnButton();
        Move(p);
        Press(b, p);
        Release(b, p);
        ++stats_.moves;
        // ButtonPressed is not part of the snapshot, so it needs its own test.
        if (s.ButtonPressed) Fail("the button stayed pressed after its release");
        if (TakeSnapshot(form_) == before) Fail("pressing the button did nothing");
        return;
    }

    // Kept by value: once the card is laid, the same index may hold another card or none.
    const CardCode card = s.HumanHand[choice.index];
    const QPoint p = PointOnCard(choice.index);
    if (rng_.Below(6) == 0) {
        // Press somewhere on the bare table, then move onto the card and release there.
        const QPoint q(rng_.Below(TableWidget::kClientWidth), 30 + rng_.Below(220));
        Move(q);
        Press(b, q);
        Move(p, b);
        Release(b, p);
    } else {
        Move(p);
        Press(b, p);
        Release(b, p);
    }

    // The release can open a choice of target instead of laying the card; a second click, on the
    // mark that fits the choice, then finishes the move.
    if (!GameEnded() && s.TargetChoice) {
        ++stats_.targetChoices;
        int wanted = kNone;
        for (int m = 0; m < s.ChoiceCount; ++m) {
            // A mark without a slot stands for the transfer; the others name the defence slot they
            // would cover.
            const bool transferMark = s.ChoiceSlot[m] == kNone;
            if ((choice.kind == HumanChoice::Transfer && transferMark) ||
                (choice.kind == HumanChoice::Cover && s.ChoiceSlot[m] == choice.defenceSlot))
                wanted = m;
        }
        if (wanted == kNone) {
            Fail(std::string("no mark for the ") + KindName(choice.kind));
            // Cancel the choice on the bare table left of the stock, below every mark.
            const QPoint off(200, 252);
            Release(b, off);
            return;
        }
        // Sometimes pass over another mark first: the highlight follows the pointer.
        if (s.ChoiceCount > 1 && rng_.Below(2) == 0) Move(PointOnMark((wanted + 1) % s.ChoiceCount));
        const QPoint m = PointOnMark(wanted);
        Move(m);
        Press(b, m);
        Release(b, m);
    }
    // Counted before the checks below, so a delivery that fails them adds to both moves and
    // failures.
    ++stats_.moves;

    if (GameEnded()) {  // the card was laid and its chain ended the game within the release
        stats_.humanCardsLaid.push_back(card);
        return;
    }
    if (!MoveRecorded(before, s, card)) {
        Fail(std::string("the ") + KindName(choice.kind) + " of card " + std::to_string(card) + " was not recorded");
        return;
    }
    // The card counts as laid once it is recorded, even if the check of its place then reports a
    // fault.
    stats_.humanCardsLaid.push_back(card);
    if (const std::string fault = CheckCardPlace(form_, choice, card, oldAttackSlot); !fault.empty()) Fail(fault);
}

bool MousePlayer::PlayOneChoice() {
    Settle();
    // The timer can still be on here if the event budget ran out while settling.
    if (GameEnded() || form_.timer1().IsActive()) return false;
    if (options_.noise) {
        for (int n = rng_.Below(3); n > 0 && !GameEnded(); --n) Noise();
    }
    // Listed only after the noise: a right click may have reordered the hand, and the choices hold
    // hand indices.
    const std::vector<HumanChoice> choices = LegalChoices(form_.state, form_.timer1().IsActive());
    if (choices.empty()) return false;
    Deliver(choices[rng_.Below(static_cast<int>(choices.size()))]);
    return true;
}

PlayStats PlayOneGame(TForm1& form, RandomSource& rng, const PlayOptions& options) {
    // Comes before the player is built, so that the player takes its starting score from the game
    // it will play.
    if (!form.state.GameInProgress && !form.timer1().IsActive()) form.GameNewClick();
    MousePlayer player(form, rng, options);
    while (!player.GameEnded() && player.Stats().events + player.Stats().ticks < options.maxEvents) {
        // A false result with the timer off and the game not ended means that the human has no
        // choice left, and trying again would loop without progress.
        if (!player.PlayOneChoice() && !player.GameEnded() && !form.timer1().IsActive()) break;
    }
    PlayStats stats = player.Stats();
    stats.ended = player.GameEnded();
    // Running out of the budget is not being stuck: then both ended and stuck stay false, and
    // outcome keeps its -1.
    stats.stuck = !stats.ended && !form.timer1().IsActive() &&
                  stats.events + stats.ticks < options.maxEvents;
    if (stats.ended) stats.outcome = form.state.LastOutcome;
    return stats;
}

}  // namespace durak::autoplay

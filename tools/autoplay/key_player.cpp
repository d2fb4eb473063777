// SPDX-License-Identifier: GPL-3.0-or-later
// The random key player: legal choices from the rules, delivered as Qt key events to the table.
#include "tools/autoplay/key_player.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "app/main_window.h"
#include "app/table_widget.h"
#include "tools/autoplay/play_checks.h"

namespace durak::autoplay {

namespace {

// Plays the human's side of a game by sending key events to the table widget and checking the game
// state after them. PlayOneGameByKeys repeats PlayOneChoice, which lets pending timer ticks run,
// may add stray keys, picks a random legal choice and hands it to Deliver. Key events and ticks
// share one budget, which ends a game that would not finish. A failed check is recorded in the
// statistics and play goes on.
void SendKey(QWidget& table, QEvent::Type type, int key, const QString& text) {
    QKeyEvent event(type, key, Qt::NoModifier, text);
    // The event is handled before this call returns, so callers can read the new state at once,
    // and the event may live on the stack.
    QApplication::sendEvent(&table, &event);
}

// The sort key in the Latin and the Russian layout.
constexpr int kCyrillicEs = 0x0421;

}  // namespace

void SendKeyPress(QWidget& table, int key, const QString& text) { SendKey(table, QEvent::KeyPress, key, text); }

void SendKeyRelease(QWidget& table, int key, const QString& text) {
    SendKey(table, QEvent::KeyRelease, key, text);
}

// Remembers the number of games scored so far; the game counts as over as soon as that number
// changes, so a player serves one game.
KeyPlayer::KeyPlayer(TForm1& form, RandomSource& rng, PlayOptions options)
    : form_(form), rng_(rng), options_(std::move(options)), gamesAtStart_(form.score.ScoreGames) {}

bool KeyPlayer::GameEnded() const { return form_.score.ScoreGames != gamesAtStart_; }

void KeyPlayer::After(const char* event) {
    if (options_.afterEvent) options_.afterEvent(event);
}

void KeyPlayer::Press(int key, const QString& text) {
    SendKeyPress(form_.table(), key, text);
    ++stats_.events;
    After("key press");
}

void KeyPlayer::Release(int key, const QString& text) {
    SendKeyRelease(form_.table(), key, text);
    ++stats_.events;
    After("key release");
}

void KeyPlayer::Tap(int key, const QString& text) {
    Press(key, text);
    Release(key, text);
}

void KeyPlayer::Fail(const std::string& note) {
    ++stats_.failures;
    // Failures are all counted, but only the first 20 keep a note. The move history in it tells
    // how the game got there.
    if (stats_.notes.size() < 20) stats_.notes.push_back(note + " | history " + form_.state.MoveHistory);
}

void KeyPlayer::Settle() {
    // Runs the timer's handler directly instead of waiting for real time. The loop can also stop
    // with the timer still active, when the game ends or the budget is spent, so callers must
    // check again.
    while (form_.timer1().IsActive() && !GameEnded() && stats_.events + stats_.ticks < options_.maxEvents) {
        form_.game().Timer1Timer();
        ++stats_.ticks;
        After("tick");
    }
}

// Reaches card i from the left end, from the right end or from the current selection. For i 2 of 5
// cards that is Home and two Rights, or End and two Lefts.
void KeyPlayer::SelectCard(int i) {
    const GameState& s = form_.state;
    const int last = s.HumanCount - 1;
    const int way = rng_.Below(3);
    if (way == 0) {
        Tap(Qt::Key_Home);
        for (int k = 0; k < i; ++k) Tap(Qt::Key_Right);
    } else if (way == 1) {
        Tap(Qt::Key_End);
        for (int k = last; k > i; --k) Tap(Qt::Key_Left);
    } else {
        // From wherever the selection is, showing it first when it is not.
        if (s.SelectedIndex < 0 || s.SelectedIndex > last) Tap(Qt::Key_Right);
        // The state is read afresh after each tap. One tap per card is more than the longest walk
        // needs, so a selection that does not move ends the loop and is reported below.
        for (int guard = 0; guard <= last && s.SelectedIndex != i; ++guard)
            Tap(s.SelectedIndex < i ? Qt::Key_Right : Qt::Key_Left);
    }
    if (s.SelectedIndex != i || !s.KeySelection)
        Fail("the keys selected card " + std::to_string(s.SelectedIndex) + ", not " + std::to_string(i));
}

void KeyPlayer::HighlightMark(int m) {
    const GameState& s = form_.state;
    // The marks go left to right: from one end, every mark is reached walking to the other.
    const bool fromLeft = rng_.Below(2) == 0;
    Tap(fromLeft ? Qt::Key_Home : Qt::Key_End);
    // Only equality is tested, since a mark's number need not follow its place from left to right.
    // The guard stops the walk after as many steps as there are marks; the caller checks whether
    // it arrived.
    for (int guard = 0; guard < s.ChoiceCount && s.HoverChoice != m; ++guard)
        Tap(fromLeft ? Qt::Key_Right : Qt::Key_Left);
}

// Sends keys that must not change the game and compares snapshots around them. Of 100 draws, 25
// move the selection, 7 sort, 8 try a card that may not be played, 4 press Escape and the rest do
// nothing. With an empty hand the 8 go to Escape instead.
void KeyPlayer::Noise() {
    GameState& s = form_.state;
    const Snapshot before = TakeSnapshot(form_);
    const int r = rng_.Below(100);
    if (r < 25) {
        // The selection wanders.
        const int keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End};
        for (int n = 1 + rng_.Below(3); n > 0; --n) Tap(keys[rng_.Below(4)]);
    } else if (r < 32) {
        // The sort key in either layout: the hand may reorder (the snapshot holds it sorted).
        if (rng_.Below(2) == 0)
            Tap(Qt::Key_C, QStringLiteral("c"));
        else
            Tap(kCyrillicEs, QStringLiteral("с"));
    } else if (r < 40 && s.HumanCount > 0) {
        // Enter on a card that the rules do not let the human play does nothing.
        const std::vector<HumanChoice> choices = LegalChoices(s, form_.timer1().IsActive());
        for (int i = 0; i < s.HumanCount; ++i) {
            bool legal = false;
            // A button choice stands for no card, so its index is left out of the comparison.
            for (const HumanChoice& c : choices) legal = legal || (c.kind != HumanChoice::Button && c.index == i);
            if (legal) continue;
            SelectCard(i);
            Tap(Qt::Key_Return);
            if (s.TargetChoice) Fail("Enter on a card that may not be played started a choice");
            break;
        }
    } else if (r < 44) {
        Tap(Qt::Key_Escape);
    } else {
        return;
    }
    if (!(TakeSnapshot(form_) == before)) Fail("a stray key changed the game");
}

void KeyPlayer::Deliver(const HumanChoice& choice) {
    GameState& s = form_.state;
    const Snapshot before = TakeSnapshot(form_);
    // The move itself can change the attack slot, and the check of the card's place needs the one
    // from before.
    const int oldAttackSlot = s.AttackSlot;

    if (choice.kind == HumanChoice::Button) {
        const int key = rng_.Below(4) == 0 ? Qt::Key_Down : Qt::Key_Space;
        Press(key);
        // Checked between press and release, the only time the button should be down.
        if (!s.ButtonPressed) Fail("the button did not go down with its key");
        Release(key);
        ++stats_.moves;
        if (s.ButtonPressed) Fail("the button stayed pressed after its key came up");
        if (TakeSnapshot(form_) == before) Fail("pressing the button did nothing");
        return;
    }

    // Read before the keys are sent, because the played card leaves the hand and the index then
    // means another card.
    const CardCode card = s.HumanHand[choice.index];
    SelectCard(choice.index);
    const int playKeys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Up};
    Tap(playKeys[rng_.Below(3)]);

    if (!GameEnded() && s.TargetChoice) {
        ++stats_.targetChoices;
        int wanted = kNone;
        for (int m = 0; m < s.ChoiceCount; ++m) {
            // A mark without a slot stands for the transfer; a cover is matched by the slot of the
            // card it is to beat.
            const bool transferMark = s.ChoiceSlot[m] == kNone;
            if ((choice.kind == HumanChoice::Transfer && transferMark) ||
                (choice.kind == HumanChoice::Cover && s.ChoiceSlot[m] == choice.defenceSlot))
                wanted = m;
        }
        if (wanted == kNone) {
            Fail(std::string("no mark for the ") + KindName(choice.kind));
            // Leaves the choice open no longer, so the next attempt does not start in the middle
            // of it. No move is counted.
            Tap(Qt::Key_Escape);
            return;
        }
        if (rng_.Below(4) == 0) {
            // Escape ends the choice and leaves the card selected; Enter starts it again.
            Tap(Qt::Key_Escape);
            if (s.TargetChoice || s.SelectedIndex != choice.index) Fail("Escape did not end the choice on the card");
            Tap(Qt::Key_Return);
            if (!s.TargetChoice) Fail("Enter did not start the choice again");
        }
        HighlightMark(wanted);
        if (s.HoverChoice != wanted) Fail("the keys could not reach the mark");
        Tap(Qt::Key_Return);
    }
    ++stats_.moves;

    // Once the game is over, the card is noted without looking for its record or place on the
    // table.
    if (GameEnded()) {
        stats_.humanCardsLaid.push_back(card);
        return;
    }
    if (!MoveRecorded(before, s, card)) {
        Fail(std::string("the ") + KindName(choice.kind) + " of card " + std::to_string(card) + " was not recorded");
        return;
    }
    stats_.humanCardsLaid.push_back(card);
    if (const std::string fault = CheckCardPlace(form_, choice, card, oldAttackSlot); !fault.empty()) Fail(fault);
}

// Returns false when the game is over, when the budget ran out with a tick pending, or when there
// is no legal choice.
bool KeyPlayer::PlayOneChoice() {
    Settle();
    if (GameEnded() || form_.timer1().IsActive()) return false;
    if (options_.noise) {
        for (int n = rng_.Below(3); n > 0 && !GameEnded(); --n) Noise();
    }
    // Listed only after the stray keys, since sorting can reorder the hand and make earlier card
    // indexes wrong.
    const std::vector<HumanChoice> choices = LegalChoices(form_.state, form_.timer1().IsActive());
    if (choices.empty()) return false;
    Deliver(choices[rng_.Below(static_cast<int>(choices.size()))]);
    return true;
}

PlayStats PlayOneGameByKeys(TForm1& form, RandomSource& rng, const PlayOptions& options) {
    if (!form.state.GameInProgress && !form.timer1().IsActive()) form.GameNewClick();
    KeyPlayer player(form, rng, options);
    while (!player.GameEnded() && player.Stats().events + player.Stats().ticks < options.maxEvents) {
        // With no choice and no running timer nothing can move the game on, so the loop ends
        // instead of spinning without using up the budget.
        if (!player.PlayOneChoice() && !player.GameEnded() && !form.timer1().IsActive()) break;
    }
    PlayStats stats = player.Stats();
    stats.ended = player.GameEnded();
    // Stuck means that the game stopped by itself: not over, no tick pending and budget left.
    // Running out of budget does not count as stuck.
    stats.stuck = !stats.ended && !form.timer1().IsActive() && stats.events + stats.ticks < options.maxEvents;
    if (stats.ended) stats.outcome = form.state.LastOutcome;
    return stats;
}

}  // namespace durak::autoplay

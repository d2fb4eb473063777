// SPDX-License-Identifier: GPL-3.0-or-later
// A random player for the human's side that plays only through key events sent to the table
// widget, so that whole games exercise the real key handling; mixes in stray keys that must
// change nothing (moving the selection, swapping the sort, Enter on a card that may not be played,
// Escape out of a choice of target).
#pragma once

#include <QString>

#include "tools/autoplay/mouse_player.h"

namespace durak::autoplay {

// --- Key events as the window system delivers them to the table ---
void SendKeyPress(QWidget& table, int key, const QString& text = {});
void SendKeyRelease(QWidget& table, int key, const QString& text = {});

class KeyPlayer {
public:
    KeyPlayer(TForm1& form, RandomSource& rng, PlayOptions options = {});

    void Settle();
    // Picks one legal choice at random and carries it out with keys (after some noise); false when
    // there is nothing to do.
    bool PlayOneChoice();
    void Deliver(const HumanChoice& choice);

    const PlayStats& Stats() const { return stats_; }
    bool GameEnded() const;

private:
    void Press(int key, const QString& text = {});
    void Release(int key, const QString& text = {});
    void Tap(int key, const QString& text = {});
    void After(const char* event);
    // Moves the keys' selection onto hand card i by one of the ways a player would.
    void SelectCard(int i);
    // Moves the highlight of a target choice onto mark m.
    void HighlightMark(int m);
    void Noise();
    void Fail(const std::string& note);

    TForm1& form_;
    RandomSource& rng_;
    PlayOptions options_;
    PlayStats stats_;
    int gamesAtStart_;
};

// Plays the game in progress (starting one if none is) to its end through key events.
PlayStats PlayOneGameByKeys(TForm1& form, RandomSource& rng, const PlayOptions& options = {});

}  // namespace durak::autoplay

// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/autoplay/play_checks.h"

#include <algorithm>

#include "app/main_window.h"
#include "game/move_history.h"

namespace durak::autoplay {

Snapshot TakeSnapshot(TForm1& form) {
    const GameState& s = form.state;
    // Only the first HumanCount entries of the hand array are in play; anything behind them must
    // not affect the comparison.
    std::vector<CardCode> hand(s.HumanHand.begin(), s.HumanHand.begin() + s.HumanCount);
    std::sort(hand.begin(), hand.end());
    // The values follow the order of Snapshot's members. Four of them are plain ints, so a swapped
    // pair would still compile.
    return {s.Table,       s.HumanCount,
            s.ComputerCount, s.StockCount,
            form.score.ScoreGames, s.MoveHistory,
            form.timer1().IsActive(), std::move(hand)};
}

const char* KindName(HumanChoice::Kind kind) {
    switch (kind) {
    case HumanChoice::Attack: return "attack";
    case HumanChoice::Cover: return "cover";
    case HumanChoice::Transfer: return "transfer";
    case HumanChoice::Button: return "button";
    }
    return "?";
}

// An entry is two characters, 'h' and the card's. If the old history had 4, the new one needs at
// least 6, with the entry at positions 4 and 5 and the first 4 unchanged. Later entries may follow
// it.
bool MoveRecorded(const Snapshot& before, const GameState& s, CardCode card) {
    const std::string entry{'h', HistoryChar(card)};
    return s.MoveHistory.size() >= before.history.size() + 2 &&
           s.MoveHistory.compare(before.history.size(), 2, entry) == 0 &&
           s.MoveHistory.compare(0, before.history.size(), before.history) == 0;
}

std::string CheckCardPlace(TForm1& form, const HumanChoice& choice, CardCode card, int oldAttackSlot) {
    const GameState& s = form.state;
    const bool inHand = std::find(s.HumanHand.begin(), s.HumanHand.begin() + s.HumanCount, card) !=
                        s.HumanHand.begin() + s.HumanCount;
    // While the timer runs, a card still in the hand is no fault; its slot is checked instead.
    if (inHand && !form.timer1().IsActive()) return "the laid card stayed in the hand";
    if (form.timer1().IsActive()) {
        // The card is in flight: it already lies in its slot.
        int slot = 0;
        // With an old attack slot of 4, an attack is expected in slot 5.
        if (choice.kind == HumanChoice::Attack) slot = oldAttackSlot + 1;
        if (choice.kind == HumanChoice::Transfer) slot = oldAttackSlot + 2;
        if (choice.kind == HumanChoice::Cover) slot = choice.defenceSlot + 1;
        // The range is tested before the table is read. A kind without a slot leaves 0 and is
        // reported too.
        if (slot < 1 || slot > kTableSlots || s.Table[slot] != card)
            return std::string("the ") + KindName(choice.kind) + " did not go to slot " + std::to_string(slot);
    }
    return {};
}

}  // namespace durak::autoplay

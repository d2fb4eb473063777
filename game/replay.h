// SPDX-License-Identifier: GPL-3.0-or-later
// A finished (or broken-off) game's move record read back into the positions it passed through,
// one step per deal, laid card and end of bout, for viewing the game move by move.
//
// The record names deals and laid cards only; who attacks, whether a card covers, is thrown in or
// transfers, and whether a bout ended by a take or to the discard follow from the rules and from
// the hands the next deal shows. A record is checked, not trusted: reading stops at the first
// character that cannot be right, and the steps before it are kept.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_state.h"

namespace durak {

struct ReplayStep {
    enum class Kind { Deal, Lead, ThrowIn, Cover, Transfer, Take, Discard, End };
    Kind kind = Kind::Deal;
    int side = kNobody;     // who laid or took; for End the winner (kNobody for a draw)
    CardCode card = kNoCard;
    // The position after the step: both hands in record order, the table as pairs in slots 1..12
    // with SlotX/SlotY, Stock[0] the trump and StockCount, Attacker. Other fields keep their defaults.
    GameState state;
    std::string text;           // what happened, as the player reads it
    std::size_t recordEnd = 0;  // characters of the record read up to the end of this step
};

struct Replay {
    std::vector<ReplayStep> steps;
    bool finished = false;       // the record reaches the end of the game
    std::string error;           // empty when the whole record was read
    std::size_t errorPosition = 0;  // 1-based position of the first bad character (0: no error)
    // "Запись повреждена в знаке N: ..." or empty.
    std::string ErrorMessage() const;
};

Replay ReadReplay(std::string_view record);

// The games a text holds one after another: each game's record begins with its first deal,
// "|", the trump card and "|" (a later deal has a count and "[" after its "|"). A text without
// such a beginning is one game, so a damaged record still reads up to its first bad character.
std::vector<std::string_view> SplitGames(std::string_view text);

// A card as the viewer names it: "9♠", "10♥", "Т♣" (В Д К Т for jack, queen, king, ace; the
// letters of the language in use).
std::string CardName(CardCode c);

}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// A compact readable text form of the game state (cards, table and bout flags) and its parser,
// for short test fixtures and readable failures.
//
// Cards are rank + suit: ranks 6 7 8 9 T J Q K A (also "10"), suits S spades, H hearts, D diamonds,
// C clubs (lower case is accepted). "-" is no card. The state is a list of key=value words separated by
// blanks, in any order; lists are comma-separated, "-" or nothing for an empty list:
//
//   trump=9H stock=12 human=6S,7S,KD computer=7C,7H table=7H/-,8S/9S known=QD attacker=human turn=defend
//
//   trump=C          Stock[0], the trump card (needed unless stock= lists the cards)
//   stock=N          StockCount = N; Stock[0] = trump, the rest filled with cards that are nowhere else
//                    (not in a hand, on the table, in known= or the trump), lowest codes first
//   stock=C,C,...    the stock cards, bottom first: the first one is the trump card
//   human=, computer=  the hands in hand order
//   table=A/C,...    the pairs in order: attack card "/" cover ("/-" or nothing for an open card)
//   known=           HumanKnown in order
//   attacker=        human | computer | none (or 1 | 2 | 0)
//   turn=            attack | defend (AttackTurn); default: defend while an attack card is open
//   slot=N           AttackSlot; default: the highest slot in use
//   defence=N        DefenceSlot; default: the lowest open attack slot, else the next attack slot
//   transfer=        open | closed (TransferOpen); default: open while no cover is on the table
//   variant=         transfer | throwin (TransferVariant); default transfer
//   throwin=N        ThrowInLeft (default 255)     allowance=N   TakeAllowance (default 0)
//   humantakes=0|1, computertakes=0|1              button=bito | take | give (default bito)
//   drawfirst=       human | computer (default human)
//   plan=C,...       ComputerPlan; plancount=N (default: the list's length), planindex=N (default 0)
//
// Every card may stand in only one place (known= and plan= aside; the trump card may be in a hand
// once the stock is empty). FormatState writes the core keys always, the others when not at their
// default, and the stock as a count when its cards are the ones stock=N would fill in;
// ParseState(FormatState(s)) gives back every field named above.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/game_state.h"

namespace durak {

// "7H", "TD"; "-" for no card.
std::string CardText(CardCode c);
// A card code 1..36, kNoCard for "-", nothing for text that is not a card.
std::optional<CardCode> ParseCard(std::string_view text);

std::string FormatState(const GameState& s);
// The state described by text, or nothing (with the reason in *error) when the text is not valid.
std::optional<GameState> ParseState(std::string_view text, std::string* error = nullptr);
// As ParseState, but throws std::invalid_argument with the reason; for test fixtures.
GameState StateFromText(std::string_view text);

}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// The table in words, for screen readers: cards as a player names them («дама пик»), the whole
// table as a description, and a short headline of what just happened and whose move it is.
#pragma once

#include <string>

#include "game/game_state.h"
#include "game/settings.h"

namespace durak {

// «дама пик», «десятка червей».
std::string CardWords(CardCode c);
// «даму пик», «валета треф»: the card as the object of «положить», «покрыть».
std::string CardObject(CardCode c);
// «дамой пик»: the card as the means, «покрыта дамой пик».
std::string CardByWhat(CardCode c);
// "5 карт", "1 карта", "3 карты".
std::string CardCountWords(int n);
// The action button's word for ButtonMode 1..3: «БИТО», «БЕРУ», «БЕРИ»; empty for another mode.
std::string ButtonWord(int mode);
// «Кнопка БЕРУ.»
std::string ButtonSentence(int mode);

// Everything on the table, in the order a player looks at it: the trump, the stock, the computer's
// cards, the pairs on the table, the hand, the selection or target choice, whose move, the button.
// bothHands: the computer's cards are named too, as a viewer of a recorded game shows them.
std::string TableDescription(const GameState& s, bool bothHands = false);
// The last card laid and whose move it is now: what changes with every move.
std::string TableHeadline(const GameState& s);
// The accessible name: the headline, then what the keys have selected (a card of the hand, or during a
// choice of place the chosen place), so that every key press is heard.
std::string TableName(const GameState& s);
// What the player may do now, or who is moving: «Ваш ход.», «Отбивайтесь.», «Ход компьютера.»
std::string WhoseMove(const GameState& s);
// A place of a target choice (index into ChoiceSlot): «покрыть валета пик», «перевести».
std::string PlaceWords(const GameState& s, int choice);

// An open target choice: «Куда положить девятку треф: покрыть десятку червей; перевести.»
std::string ChoiceWords(const GameState& s);

// Why a card of the hand cannot be played now (ai/play_refusal.h finds it).
enum class PlayRefusal { None, NotYourMove, YouTake, NoMoreCards, RankNotOnTable, CannotCover };
// A short sentence for the refusal: «Этой картой не покрыть.»; none for PlayRefusal::None.
std::string RefusalWords(PlayRefusal why);
// A card the keys move onto: «дама пик, нельзя положить».
std::string SelectedCardWords(CardCode c, PlayRefusal why);
// «Счёт: вы выиграли 3, компьютер выиграл 2, всего игр 5.»
std::string ScoreWords(const Score& score);
// The result of a game (GameState::LastOutcome).
std::string GameResultWords(int outcome);

}  // namespace durak

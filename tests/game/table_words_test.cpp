// SPDX-License-Identifier: GPL-3.0-or-later
// The table in words: cards as a player names them, counts with the right word form, and the
// description and headline of fixed positions as a player would say them.
#include <gtest/gtest.h>

#include <set>

#include "game/move_history.h"
#include "game/state_text.h"
#include "game/table_words.h"
#include "tests/support/fakes.h"

namespace durak::testing {
namespace {

// Covers the nine ranks and all four suits. The empty card has no name, so text built from it
// gains no stray word.
TEST(TableWords, CardsAreNamedByRankAndSuit) {
    const std::pair<const char*, const char*> cases[] = {
        {"QS", "дама пик"},    {"TH", "десятка червей"}, {"6D", "шестёрка бубен"}, {"AC", "туз треф"},
        {"JH", "валет червей"}, {"KD", "король бубен"},   {"7S", "семёрка пик"},    {"8C", "восьмёрка треф"},
        {"9H", "девятка червей"},
    };
    for (const auto& [card, words] : cases) EXPECT_EQ(CardWords(*ParseCard(card)), words) << card;
    EXPECT_EQ(CardWords(kNoCard), "");
}

// The form follows the last digit, except in the teens: 1 and 21 take "карта", 2, 4 and 24 take
// "карты", but 11 and 14 take "карт" like 0 and 5.
TEST(TableWords, CountsTakeTheirWordForm) {
    const std::pair<int, const char*> cases[] = {{0, "0 карт"},   {1, "1 карта"},   {2, "2 карты"},
                                                 {4, "4 карты"},  {5, "5 карт"},    {11, "11 карт"},
                                                 {14, "14 карт"}, {21, "21 карта"}, {24, "24 карты"}};
    for (const auto& [n, words] : cases) EXPECT_EQ(CardCountWords(n), words) << n;
}

// A position in the text notation with the two readings expected of it: the full description and
// the short headline, which is its closing call to move without the button.
struct WordsCase {
    const char* position;
    int selected;  // hand index, or kNone
    const char* description;
    const char* headline;
};

TEST(TableWords, PositionsReadAsAPlayerWouldSayThem) {
    // The cases differ in what has to be worded differently. With cards in the stock the trump is
    // named as a card, but with an empty stock just its suit is left to name. A taking computer
    // changes the call to move, and an empty table is said outright.
    const WordsCase cases[] = {
        {"trump=6C stock=10 human=6S,TH,9D,9C,QC computer=7D,8D,JS,KS,AS,7H table=9H/- attacker=computer "
         "button=take",
         1,
         "Козырь: шестёрка треф. В колоде 10 карт. У компьютера 6 карт. На столе: девятка червей не покрыта. "
         "Ваши карты: шестёрка пик, десятка червей, девятка бубен, девятка треф, дама треф. "
         "Выбрана карта: десятка червей. Отбивайтесь. Кнопка БЕРУ.",
         "Отбивайтесь."},
        {"trump=6C stock=1 human=KH,8S,9D computer=7D,8D,JS,KS table=6S/7S,JD/QD attacker=human turn=attack "
         "button=bito",
         kNone,
         "Козырь: шестёрка треф. В колоде 1 карта. У компьютера 4 карты. На столе: шестёрка пик покрыта "
         "семёркой пик; валет бубен покрыт дамой бубен. Ваши карты: король червей, восьмёрка пик, девятка "
         "бубен. Ваш ход. Кнопка БИТО.",
         "Ваш ход."},
        {"trump=6C stock=0 human=KH computer=7D,8D table=6S/- attacker=human computertakes=1 button=give "
         "turn=attack slot=2",
         kNone,
         "Козыри: трефы. Колода кончилась. У компьютера 2 карты. На столе: шестёрка пик не покрыта. "
         "Ваши карты: король червей. Компьютер берёт. Подкидывайте. Кнопка БЕРИ.",
         "Компьютер берёт. Подкидывайте."},
        {"trump=6C stock=12 human=KH,8S computer=7D,8D attacker=human turn=attack", kNone,
         "Козырь: шестёрка треф. В колоде 12 карт. У компьютера 2 карты. Стол пуст. "
         "Ваши карты: король червей, восьмёрка пик. Ваш ход.",
         "Ваш ход."},
    };
    for (const WordsCase& c : cases) {
        SCOPED_TRACE(c.position);
        GameState s = PositionFromText(c.position);
        // The selection is not part of the position text, so it is set by hand. Indexes start at
        // 0: in the first case 1 is the ten of hearts.
        s.SelectedIndex = c.selected;
        // Naming a button in the position and showing it are separate steps, so the button is
        // marked as shown before the words are read.
        if (std::string_view(c.position).find("button=") != std::string_view::npos) MarkButtonShown(s);
        EXPECT_EQ(TableDescription(s), c.description);
        EXPECT_EQ(TableHeadline(s), c.headline);
    }
}

TEST(TableWords, ATargetChoiceNamesItsPlacesAndTheChosenOne) {
    GameState s = PositionFromText(
        "trump=6C stock=10 human=6S,TH,9D,9C,QC computer=7D,8D,JS,KS,AS,7H table=9H/- attacker=computer");
    s.SelectedIndex = 3;
    // Places are numbered in the order they are added. The transfer comes first and gets 0, the
    // cover comes second and gets 1, so a HoverChoice of 1 marks the cover as chosen.
    AddHintTarget(s, 1);
    // Set before the next call, because a cover target is taken from the current DefenceSlot.
    s.DefenceSlot = 1;
    AddHintTarget(s, 0);
    s.TargetChoice = true;
    s.HoverChoice = 1;
    const std::string d = TableDescription(s);
    EXPECT_NE(d.find("Куда положить девятку треф: перевести; покрыть девятку червей (выбрано)."), std::string::npos)
        << d;
}

// Follows one state through the steps of a keyboard selection, so the order of the changes
// matters: each expectation rests on what was set before it.
TEST(TableWords, TheNameAddsWhatTheKeysSelected) {
    GameState s = PositionFromText(
        "trump=6C stock=10 human=6S,TH,9D,9C,QC computer=7D,8D,JS,KS,AS,7H table=9H/- attacker=computer");
    s.SelectedIndex = 1;
    EXPECT_EQ(TableName(s), "Отбивайтесь.");  // the pointer's card is seen, not heard
    s.KeySelection = true;
    EXPECT_EQ(TableName(s), "Отбивайтесь. Выбрана карта: десятка червей.");
    s.SelectedIndex = 3;
    AddHintTarget(s, 1);
    s.DefenceSlot = 1;
    AddHintTarget(s, 0);
    s.TargetChoice = true;
    // An open choice with no place picked yet adds nothing, not even the selected card. The name
    // grows again once HoverChoice points at a place.
    EXPECT_EQ(TableName(s), "Отбивайтесь.");
    s.HoverChoice = 0;
    EXPECT_EQ(TableName(s), "Отбивайтесь. Перевести.");
    s.HoverChoice = 1;
    EXPECT_EQ(TableName(s), "Отбивайтесь. Покрыть девятку червей.");
    // Laid and still flying: no longer a selection.
    s.TargetChoice = false;
    // Slot 2 holds the cover for the attack in slot 1. The card is now both in the hand and on the
    // table while KeySelection and SelectedIndex are still set, so the name has to notice the copy
    // on the table.
    s.Table[2] = s.HumanHand[3];
    EXPECT_EQ(TableName(s).find("Выбрана"), std::string::npos);
}

TEST(TableWords, TheHeadlineNamesTheLastCardLaidInTheBout) {
    GameState s = PositionFromText("trump=6C stock=10 human=KH computer=7D,8D table=9H/- attacker=computer");
    // Appends a move as the record keeps it: the letter of who laid the card, then the card's
    // number plus 48 as a character.
    s.MoveHistory += std::string{'c', static_cast<char>(*ParseCard("9H") + 48)};
    EXPECT_EQ(TableHeadline(s), "Компьютер положил: девятка червей. Отбивайтесь.");
    s.MoveHistory += std::string{'h', static_cast<char>(*ParseCard("KH") + 48)};
    s.HumanTakes = false;
    // Searching backwards from position 0 can match only at the start, so this checks the opening
    // words and leaves the rest of the headline open.
    EXPECT_EQ(TableHeadline(s).rfind("Вы положили: король червей.", 0), 0u);
    // A deal record after the moves: the bout is over.
    s.MoveHistory = "|" + std::string{HistoryChar(*ParseCard("6C"))} + "|1[x]1[y]9c" + HistoryChar(*ParseCard("9H")) +
                    "|1[x]2[yz]7";
    // The record still contains a card laid by the computer, but a deal follows it, so that card
    // is no longer announced. The call to defend comes from the state, which did not change.
    EXPECT_EQ(TableHeadline(s), "Кон окончен, карты добраны. Отбивайтесь.");
    EXPECT_EQ(GameResultWords(kHuman), "Вы победили!");
    EXPECT_EQ(GameResultWords(kComputer), "Компьютер выиграл.");
    EXPECT_EQ(GameResultWords(0), "Розыгрыш.");
}

TEST(TableWords, ACardAsTheObjectTakesTheAccusative) {
    // Feminine ranks end in -у; the court cards and the ace are animate, as players say them.
    const std::pair<const char*, const char*> cases[] = {
        {"6S", "шестёрку пик"}, {"7H", "семёрку червей"}, {"8D", "восьмёрку бубен"}, {"9C", "девятку треф"},
        {"TH", "десятку червей"}, {"JS", "валета пик"},   {"QD", "даму бубен"},      {"KC", "короля треф"},
        {"AH", "туза червей"},
    };
    // The suit stays as it is and only the rank changes its ending, so one example per rank is
    // enough.
    for (const auto& [card, words] : cases) EXPECT_EQ(CardObject(*ParseCard(card)), words) << card;
    EXPECT_EQ(CardObject(kNoCard), "");

    GameState s = PositionFromText(
        "trump=6C stock=10 human=6S,8H,9D,9C,QC computer=7D,8D,KS,AS,7H table=TH/-,JS/- attacker=computer");
    s.SelectedIndex = 4;
    // The two AddHintTarget calls have the same arguments and differ just in DefenceSlot. Slot 1
    // gives the ten of hearts and slot 3 the jack of spades, since attacks lie in odd slots.
    s.DefenceSlot = 1;
    AddHintTarget(s, 0);
    s.DefenceSlot = 3;
    AddHintTarget(s, 0);
    s.TargetChoice = true;
    EXPECT_EQ(ChoiceWords(s), "Куда положить даму треф: покрыть десятку червей; покрыть валета пик.");
    EXPECT_EQ(PlaceWords(s, 1), "покрыть валета пик");
    // Two places were added, numbered 0 and 1, so 2 is past the end and gives empty words.
    EXPECT_EQ(PlaceWords(s, 2), "");
}

// PlayRefusal::None stands for a card that may be laid: it gives the positive wording and has no
// refusal text of its own.
TEST(TableWords, ASelectedCardSaysWhetherItCanBeLaidAndARefusalWhyNot) {
    EXPECT_EQ(SelectedCardWords(*ParseCard("QS"), PlayRefusal::None), "дама пик, можно положить");
    EXPECT_EQ(SelectedCardWords(*ParseCard("QS"), PlayRefusal::CannotCover), "дама пик, нельзя положить");
    EXPECT_EQ(RefusalWords(PlayRefusal::None), "");
    const PlayRefusal refusals[] = {PlayRefusal::NotYourMove, PlayRefusal::YouTake, PlayRefusal::NoMoreCards,
                                    PlayRefusal::RankNotOnTable, PlayRefusal::CannotCover};
    std::set<std::string> said;
    for (PlayRefusal why : refusals) {
        const std::string words = RefusalWords(why);
        EXPECT_FALSE(words.empty());
        // Insertion into the set reports false for a sentence already there, so two reasons
        // sharing one wording fail here.
        EXPECT_TRUE(said.insert(words).second) << words;  // each reason in words of its own
    }
    EXPECT_EQ(ScoreWords(Score{3, 2, 6}), "Счёт: вы выиграли 3, компьютер выиграл 2, всего игр 6.");
}

}  // namespace
}  // namespace durak::testing

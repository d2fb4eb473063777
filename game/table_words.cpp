// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/table_words.h"

#include <algorithm>
#include <array>

#include "game/words.h"

namespace durak {

namespace {

// A card's name in one grammatical case: the case's rank and suit words put together by its own
// pattern ("%1 %2": «дама пик»; "%1 of %2" in English). Each case is a context of the catalogue, so a
// language words every rank, suit and pattern in every case as its grammar needs (Russian keeps the
// suit's «пик» in all three).
struct CardCase {
    // Must equal the context literal in the DURAK_TR_NOOP marks of the same entry: the macro drops
    // its context argument, so this field alone tells Tr where to look the words up.
    const char* context;
    const char* pattern;
    // The index is Rank(c) - 6: валет, rank 11, stands at 5 and туз, rank 14, at 8, so the entries
    // cannot change places.
    std::array<const char*, 9> ranks;  // by rank 6..14
    std::array<const char*, 4> suits;  // by suit, as Suit() numbers them
};

// «дама пик».
constexpr CardCase kNominative{
    "CardNominative", DURAK_TR_NOOP("CardNominative", "%1 %2"),
    {DURAK_TR_NOOP("CardNominative", "шестёрка"), DURAK_TR_NOOP("CardNominative", "семёрка"),
     DURAK_TR_NOOP("CardNominative", "восьмёрка"), DURAK_TR_NOOP("CardNominative", "девятка"),
     DURAK_TR_NOOP("CardNominative", "десятка"), DURAK_TR_NOOP("CardNominative", "валет"),
     DURAK_TR_NOOP("CardNominative", "дама"), DURAK_TR_NOOP("CardNominative", "король"),
     DURAK_TR_NOOP("CardNominative", "туз")},
    {DURAK_TR_NOOP("CardNominative", "пик"), DURAK_TR_NOOP("CardNominative", "червей"),
     DURAK_TR_NOOP("CardNominative", "бубен"), DURAK_TR_NOOP("CardNominative", "треф")}};
// «покрыть девятку», «покрыть валета»: the object; court cards and the ace are animate.
constexpr CardCase kAccusative{
    "CardAccusative", DURAK_TR_NOOP("CardAccusative", "%1 %2"),
    {DURAK_TR_NOOP("CardAccusative", "шестёрку"), DURAK_TR_NOOP("CardAccusative", "семёрку"),
     DURAK_TR_NOOP("CardAccusative", "восьмёрку"), DURAK_TR_NOOP("CardAccusative", "девятку"),
     DURAK_TR_NOOP("CardAccusative", "десятку"), DURAK_TR_NOOP("CardAccusative", "валета"),
     DURAK_TR_NOOP("CardAccusative", "даму"), DURAK_TR_NOOP("CardAccusative", "короля"),
     DURAK_TR_NOOP("CardAccusative", "туза")},
    {DURAK_TR_NOOP("CardAccusative", "пик"), DURAK_TR_NOOP("CardAccusative", "червей"),
     DURAK_TR_NOOP("CardAccusative", "бубен"), DURAK_TR_NOOP("CardAccusative", "треф")}};
// «покрыта девяткой»: the means.
constexpr CardCase kInstrumental{
    "CardInstrumental", DURAK_TR_NOOP("CardInstrumental", "%1 %2"),
    {DURAK_TR_NOOP("CardInstrumental", "шестёркой"), DURAK_TR_NOOP("CardInstrumental", "семёркой"),
     DURAK_TR_NOOP("CardInstrumental", "восьмёркой"), DURAK_TR_NOOP("CardInstrumental", "девяткой"),
     DURAK_TR_NOOP("CardInstrumental", "десяткой"), DURAK_TR_NOOP("CardInstrumental", "валетом"),
     DURAK_TR_NOOP("CardInstrumental", "дамой"), DURAK_TR_NOOP("CardInstrumental", "королём"),
     DURAK_TR_NOOP("CardInstrumental", "тузом")},
    {DURAK_TR_NOOP("CardInstrumental", "пик"), DURAK_TR_NOOP("CardInstrumental", "червей"),
     DURAK_TR_NOOP("CardInstrumental", "бубен"), DURAK_TR_NOOP("CardInstrumental", "треф")}};

// The suits named alone: «Козыри: пики.»
constexpr const char* kSuitNames[] = {DURAK_TR_NOOP("Suits", "пики"), DURAK_TR_NOOP("Suits", "черви"),
                                      DURAK_TR_NOOP("Suits", "бубны"), DURAK_TR_NOOP("Suits", "трефы")};
// The entry at 0 is a filler that lets modes 1 to 3 index the array without an offset.
constexpr const char* kButtonWords[] = {"", DURAK_TR_NOOP("ButtonWords", "БИТО"),
                                        DURAK_TR_NOOP("ButtonWords", "БЕРУ"), DURAK_TR_NOOP("ButtonWords", "БЕРИ")};

// Looks up the pattern, the rank and the suit separately in one context and lets Arg join them, so
// a translated pattern may put the suit before the rank. For rank 12 in kInstrumental the rank
// word is ranks[6], «дамой».
std::string CardInCase(const CardCase& words, CardCode c) {
    // The arrays below are indexed unchecked, so a code that is no card has to leave here, with an
    // empty string.
    if (!IsCard(c)) return {};
    const char* context = words.context;
    return Arg(Tr(context, words.pattern), {Tr(context, words.ranks[Rank(c) - 6]), Tr(context, words.suits[Suit(c)])});
}

}  // namespace

std::string ButtonWord(int mode) {
    // Keeps the index inside kButtonWords and spares the catalogue a look-up of the filler at 0.
    if (mode < 1 || mode > 3) return {};
    return Tr("ButtonWords", kButtonWords[mode]);
}

std::string ButtonSentence(int mode) {
    // Repeats ButtonWord's range: an empty word would still be set into the pattern and come out
    // as «Кнопка .»
    if (mode < 1 || mode > 3) return {};
    return Arg(Tr("TableWords", "Кнопка %1."), {ButtonWord(mode)});
}

std::string CardByWhat(CardCode c) { return CardInCase(kInstrumental, c); }

std::string CardObject(CardCode c) { return CardInCase(kAccusative, c); }

namespace {

// Puts one space between sentences and none before the first, so callers can add parts
// conditionally without tracking which came first.
bool Sentence(std::string& out, const std::string& text) {
    if (!out.empty()) out += ' ';
    out += text;
    return true;
}

// Walks the attacking cards in the odd slots 1 to 11, each with its cover in the slot after it:
// slot 3 is covered by slot 4, and the last cover read is slot 12. An empty table gives an empty
// string, which TableDescription tests for.
std::string Pairs(const GameState& s) {
    std::string out;
    for (int k = 1; k <= 11; k += 2) {
        if (s.Table[k] == kNoCard) continue;
        // Depends on what has been written, not on k, so empty slots before the first pair leave
        // no leading separator.
        if (!out.empty()) out += "; ";
        // валет, король and туз are masculine, the other ranks feminine.
        const bool masculine = Rank(s.Table[k]) == 11 || Rank(s.Table[k]) >= 13;
        const std::string card = CardWords(s.Table[k]);
        // The participle agrees with the attacking card alone, whatever covers it: «валет пик
        // покрыт дамой пик». Each gender has a whole pattern of its own, so a translation need not
        // split words from endings.
        if (s.Table[k + 1] == kNoCard)
            out += Arg(masculine ? Tr("TableWords", "%1 не покрыт") : Tr("TableWords", "%1 не покрыта"), {card});
        else
            out += Arg(masculine ? Tr("TableWords", "%1 покрыт %2") : Tr("TableWords", "%1 покрыта %2"),
                       {card, CardByWhat(s.Table[k + 1])});
    }
    return out;
}

// Keeps the order of HumanHand, the one SelectedIndex counts in. An empty hand gives an empty
// string; TableDescription has a separate sentence for that case.
std::string Hand(const GameState& s) {
    std::string out;
    for (int i = 0; i < s.HumanCount; ++i) {
        if (i) out += ", ";
        out += CardWords(s.HumanHand[i]);
    }
    return out;
}

}  // namespace

// The taking flags are tested first because they outrank the roles. After them AttackTurn is read
// as the attacker's turn to lay a card: with the human attacking, true gives «Ваш ход.» and false
// «Ход компьютера.»
std::string WhoseMove(const GameState& s) {
    if (s.HumanTakes) return Tr("TableWords", "Вы берёте.");
    if (s.ComputerTakes)
        return s.AttackTurn ? Tr("TableWords", "Компьютер берёт. Подкидывайте.") : Tr("TableWords", "Компьютер берёт.");
    if (s.Attacker == kHuman) return s.AttackTurn ? Tr("TableWords", "Ваш ход.") : Tr("TableWords", "Ход компьютера.");
    // Under a computer attack the player is told to defend only when the turn has passed to the
    // defender and an attacking card still lies uncovered (slot 0 means none does).
    if (s.Attacker == kComputer)
        return !s.AttackTurn && s.LowestOpenAttackSlot() != 0 ? Tr("TableWords", "Отбивайтесь.")
                                                              : Tr("TableWords", "Ход компьютера.");
    // Neither side is the attacker, so there is no move to announce.
    return {};
}

std::string CardWords(CardCode c) { return CardInCase(kNominative, c); }

// The macro expands to two arguments, context and source, so this call does match TrN's three
// parameters.
std::string CardCountWords(int n) { return TrN(DURAK_TR_N_NOOP("TableWords", "%n карта|%n карты|%n карт"), n); }

std::string TableDescription(const GameState& s, bool bothHands) {
    std::string out;
    // With no trump card the parts below have nothing to describe, so this sentence is the whole
    // answer.
    if (!IsCard(s.TrumpCard())) return Tr("TableWords", "Карты ещё не сданы.");
    // While the stock lasts the trump is named as a card; afterwards only its suit is, in the
    // stand-alone form of kSuitNames: «пики», not the «пик» used inside card names.
    if (s.StockCount > 0) {
        Sentence(out, Arg(Tr("TableWords", "Козырь: %1."), {CardWords(s.TrumpCard())}));
        Sentence(out, TrN(DURAK_TR_N_NOOP("TableWords", "В колоде %n карта.|В колоде %n карты.|В колоде %n карт."), s.StockCount));
    } else {
        Sentence(out, Arg(Tr("TableWords", "Козыри: %1. Колода кончилась."), {Tr("Suits", kSuitNames[s.TrumpSuit()])}));
    }
    Sentence(out, TrN(DURAK_TR_N_NOOP("TableWords", "У компьютера %n карта.|У компьютера %n карты.|У компьютера %n карт."),
                      s.ComputerCount));
    // The count is tested too, since an empty hand would leave the sentence with nothing after its
    // colon.
    if (bothHands && s.ComputerCount > 0) {
        std::string hand;
        for (int i = 0; i < s.ComputerCount; ++i) hand += (i ? ", " : "") + CardWords(s.ComputerHand[i]);
        Sentence(out, Arg(Tr("TableWords", "Карты компьютера: %1."), {hand}));
    }
    const std::string pairs = Pairs(s);
    Sentence(out, pairs.empty() ? Tr("TableWords", "Стол пуст.") : Arg(Tr("TableWords", "На столе: %1."), {pairs}));
    Sentence(out, s.HumanCount == 0 ? Tr("TableWords", "У вас нет карт.")
                                    : Arg(Tr("TableWords", "Ваши карты: %1."), {Hand(s)}));
    // The bounds are the ones ChoiceWords checks itself, so it returns a sentence here. It names
    // the selected card, which is why the plain selection sentence is only the alternative.
    if (s.TargetChoice && s.SelectedIndex >= 0 && s.SelectedIndex < s.HumanCount) {
        Sentence(out, ChoiceWords(s));
    } else if (s.SelectedIndex >= 0 && s.SelectedIndex < s.HumanCount) {
        Sentence(out, Arg(Tr("TableWords", "Выбрана карта: %1."), {CardWords(s.HumanHand[s.SelectedIndex])}));
    }
    Sentence(out, WhoseMove(s));
    // The mode range matches ButtonSentence's, which would otherwise return an empty text and
    // leave a stray space at the end.
    if (s.ButtonShown && s.ButtonMode >= 1 && s.ButtonMode <= 3) Sentence(out, ButtonSentence(s.ButtonMode));
    return out;
}

std::string TableHeadline(const GameState& s) {
    std::string out;
    // The last move of the record while its bout lasts; a deal record after it ends the bout.
    const std::string& h = s.MoveHistory;
    // A move is the last two characters of the record: 'h' for the human or 'c' for the computer,
    // then the card. The size test protects the reads from the end.
    if (h.size() >= 2 && (h[h.size() - 2] == 'h' || h[h.size() - 2] == 'c')) {
        // The card is stored as one character, its code plus 48: code 12 is character 60.
        const CardCode card = static_cast<CardCode>(h.back() - 48);
        if (IsCard(card))
            Sentence(out, Arg(h[h.size() - 2] == 'h' ? Tr("TableWords", "Вы положили: %1.")
                                                     : Tr("TableWords", "Компьютер положил: %1."),
                              {CardWords(card)}));
    } else if (std::count(h.begin(), h.end(), '|') > 2) {
        // The first deal's record holds two bars (around the trump), every later one a single bar.
        Sentence(out, Tr("TableWords", "Кон окончен, карты добраны."));
    }
    Sentence(out, WhoseMove(s));
    return out;
}

std::string TableName(const GameState& s) {
    std::string out = TableHeadline(s);
    // Only a selection made by the keys is spoken; otherwise the headline stands alone. The bounds
    // also guard the read of HumanHand below.
    if (!s.KeySelection || s.SelectedIndex < 0 || s.SelectedIndex >= s.HumanCount) return out;
    const CardCode card = s.HumanHand[s.SelectedIndex];
    // A card laid keeps its place in the hand until it lands; it is no longer a selection.
    if (std::find(s.Table.begin(), s.Table.end(), card) != s.Table.end()) return out;
    if (!s.TargetChoice) {
        Sentence(out, Arg(Tr("TableWords", "Выбрана карта: %1."), {CardWords(card)}));
    } else if (s.HoverChoice >= 0 && s.HoverChoice < s.ChoiceCount) {
        // kNone stands for a transfer, which has no card to cover, so it must be sorted out before
        // slot indexes Table.
        const int slot = s.ChoiceSlot[s.HoverChoice];
        Sentence(out, slot == kNone ? Tr("TableWords", "Перевести.")
                                    : Arg(Tr("TableWords", "Покрыть %1."), {CardObject(s.Table[slot])}));
    }
    return out;
}

std::string ChoiceWords(const GameState& s) {
    // The selected card is the object of the sentence, so without an open choice and a valid index
    // there is nothing to say.
    if (!s.TargetChoice || s.SelectedIndex < 0 || s.SelectedIndex >= s.HumanCount) return {};
    std::string places;
    for (int m = 0; m < s.ChoiceCount; ++m) {
        if (m) places += "; ";
        // The marker wraps the finished place text, so the highlighted place is heard in its
        // position in the list; with no highlight every place is plain.
        places += m == s.HoverChoice ? Arg(Tr("TableWords", "%1 (выбрано)"), {PlaceWords(s, m)}) : PlaceWords(s, m);
    }
    return Arg(Tr("TableWords", "Куда положить %1: %2."), {CardObject(s.HumanHand[s.SelectedIndex]), places});
}

std::string PlaceWords(const GameState& s, int choice) {
    // Rejects kinds of index that HoverChoice may hold when no mark is highlighted, before
    // ChoiceSlot is read.
    if (choice < 0 || choice >= s.ChoiceCount) return {};
    const int slot = s.ChoiceSlot[choice];
    return slot == kNone ? Tr("TableWords", "перевести")
                         : Arg(Tr("TableWords", "покрыть %1"), {CardObject(s.Table[slot])});
}

std::string RefusalWords(PlayRefusal why) {
    switch (why) {
    case PlayRefusal::None: return {};
    case PlayRefusal::NotYourMove: return Tr("TableWords", "Сейчас не ваш ход.");
    case PlayRefusal::YouTake: return Tr("TableWords", "Вы берёте карты.");
    case PlayRefusal::NoMoreCards: return Tr("TableWords", "Больше подкидывать нельзя.");
    case PlayRefusal::RankNotOnTable: return Tr("TableWords", "Такого достоинства нет на столе.");
    case PlayRefusal::CannotCover: return Tr("TableWords", "Этой картой не покрыть.");
    }
    // Reached only by a value outside the enumerators. Having no default label lets a compiler
    // warn when a new refusal lacks its case.
    return {};
}

std::string SelectedCardWords(CardCode c, PlayRefusal why) {
    if (!IsCard(c)) return {};
    // Tells only whether the card can be played; the reason itself comes from RefusalWords.
    return Arg(why == PlayRefusal::None ? Tr("TableWords", "%1, можно положить")
                                        : Tr("TableWords", "%1, нельзя положить"),
               {CardWords(c)});
}

std::string ScoreWords(const Score& score) {
    // The computer's wins are the player's losses, and the total is read from ScoreGames, not
    // added up from the two.
    return Arg(Tr("TableWords", "Счёт: вы выиграли %1, компьютер выиграл %2, всего игр %3."),
               {std::to_string(score.ScoreWins), std::to_string(score.ScoreLoses), std::to_string(score.ScoreGames)});
}

std::string GameResultWords(int outcome) {
    switch (outcome) {
    case kHuman: return Tr("TableWords", "Вы победили!");
    case kComputer: return Tr("TableWords", "Компьютер выиграл.");
    // Every outcome other than the two winners ends here.
    default: return Tr("TableWords", "Розыгрыш.");
    }
}

}  // namespace durak

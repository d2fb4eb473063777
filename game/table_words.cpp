// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/table_words.h"

#include <algorithm>

namespace durak {

namespace {

// By rank 6..14.
constexpr const char* kRankNames[] = {"шестёрка", "семёрка", "восьмёрка", "девятка", "десятка",
                                      "валет",    "дама",    "король",    "туз"};
// "покрыта девяткой": the rank as the means.
constexpr const char* kRankByWhat[] = {"шестёркой", "семёркой", "восьмёркой", "девяткой", "десяткой",
                                       "валетом",   "дамой",    "королём",    "тузом"};
// "покрыть девятку", "покрыть валета": the rank as the object; court cards and the ace are animate.
constexpr const char* kRankObject[] = {"шестёрку", "семёрку", "восьмёрку", "девятку", "десятку",
                                       "валета",   "даму",    "короля",    "туза"};
// By suit: "of" and the suit itself.
constexpr const char* kSuitOf[] = {"пик", "червей", "бубен", "треф"};
constexpr const char* kSuitNames[] = {"пики", "черви", "бубны", "трефы"};
constexpr const char* kButtonWords[] = {"", "БИТО", "БЕРУ", "БЕРИ"};

}  // namespace

std::string CardByWhat(CardCode c) {
    if (!IsCard(c)) return {};
    return std::string(kRankByWhat[Rank(c) - 6]) + " " + kSuitOf[Suit(c)];
}

std::string CardObject(CardCode c) {
    if (!IsCard(c)) return {};
    return std::string(kRankObject[Rank(c) - 6]) + " " + kSuitOf[Suit(c)];
}

namespace {

bool Sentence(std::string& out, const std::string& text) {
    if (!out.empty()) out += ' ';
    out += text;
    return true;
}

std::string Pairs(const GameState& s) {
    std::string out;
    for (int k = 1; k <= 11; k += 2) {
        if (s.Table[k] == kNoCard) continue;
        if (!out.empty()) out += "; ";
        // валет, король and туз are masculine, the other ranks feminine.
        const bool masculine = Rank(s.Table[k]) == 11 || Rank(s.Table[k]) >= 13;
        const std::string covered = masculine ? "покрыт" : "покрыта";
        out += CardWords(s.Table[k]);
        out += s.Table[k + 1] == kNoCard ? " не " + covered : " " + covered + " " + CardByWhat(s.Table[k + 1]);
    }
    return out;
}

std::string Hand(const GameState& s) {
    std::string out;
    for (int i = 0; i < s.HumanCount; ++i) {
        if (i) out += ", ";
        out += CardWords(s.HumanHand[i]);
    }
    return out;
}

}  // namespace

std::string WhoseMove(const GameState& s) {
    if (s.HumanTakes) return "Вы берёте.";
    if (s.ComputerTakes) return s.AttackTurn ? "Компьютер берёт. Подкидывайте." : "Компьютер берёт.";
    if (s.Attacker == kHuman) return s.AttackTurn ? "Ваш ход." : "Ход компьютера.";
    if (s.Attacker == kComputer)
        return !s.AttackTurn && s.LowestOpenAttackSlot() != 0 ? "Отбивайтесь." : "Ход компьютера.";
    return {};
}

std::string CardWords(CardCode c) {
    if (!IsCard(c)) return {};
    return std::string(kRankNames[Rank(c) - 6]) + " " + kSuitOf[Suit(c)];
}

std::string CardCountWords(int n) {
    const int tens = n % 100, ones = n % 10;
    const char* word = "карт";
    if (tens < 11 || tens > 14) {
        if (ones == 1) word = "карта";
        else if (ones >= 2 && ones <= 4) word = "карты";
    }
    return std::to_string(n) + " " + word;
}

std::string TableDescription(const GameState& s, bool bothHands) {
    std::string out;
    if (!IsCard(s.TrumpCard())) return "Карты ещё не сданы.";
    if (s.StockCount > 0) {
        Sentence(out, "Козырь: " + CardWords(s.TrumpCard()) + ".");
        Sentence(out, "В колоде " + CardCountWords(s.StockCount) + ".");
    } else {
        Sentence(out, std::string("Козыри: ") + kSuitNames[s.TrumpSuit()] + ". Колода кончилась.");
    }
    Sentence(out, "У компьютера " + CardCountWords(s.ComputerCount) + ".");
    if (bothHands && s.ComputerCount > 0) {
        std::string hand;
        for (int i = 0; i < s.ComputerCount; ++i) hand += (i ? ", " : "") + CardWords(s.ComputerHand[i]);
        Sentence(out, "Карты компьютера: " + hand + ".");
    }
    const std::string pairs = Pairs(s);
    Sentence(out, pairs.empty() ? "Стол пуст." : "На столе: " + pairs + ".");
    Sentence(out, s.HumanCount == 0 ? "У вас нет карт." : "Ваши карты: " + Hand(s) + ".");
    if (s.TargetChoice && s.SelectedIndex >= 0 && s.SelectedIndex < s.HumanCount) {
        Sentence(out, ChoiceWords(s));
    } else if (s.SelectedIndex >= 0 && s.SelectedIndex < s.HumanCount) {
        Sentence(out, "Выбрана карта: " + CardWords(s.HumanHand[s.SelectedIndex]) + ".");
    }
    Sentence(out, WhoseMove(s));
    if (s.ButtonShown && s.ButtonMode >= 1 && s.ButtonMode <= 3)
        Sentence(out, std::string("Кнопка ") + kButtonWords[s.ButtonMode] + ".");
    return out;
}

std::string TableHeadline(const GameState& s) {
    std::string out;
    // The last move of the record while its bout lasts; a deal record after it ends the bout.
    const std::string& h = s.MoveHistory;
    if (h.size() >= 2 && (h[h.size() - 2] == 'h' || h[h.size() - 2] == 'c')) {
        const CardCode card = static_cast<CardCode>(h.back() - 48);
        if (IsCard(card))
            Sentence(out, (h[h.size() - 2] == 'h' ? "Вы положили: " : "Компьютер положил: ") + CardWords(card) + ".");
    } else if (std::count(h.begin(), h.end(), '|') > 2) {
        // The first deal's record holds two bars (around the trump), every later one a single bar.
        Sentence(out, "Кон окончен, карты добраны.");
    }
    Sentence(out, WhoseMove(s));
    return out;
}

std::string TableName(const GameState& s) {
    std::string out = TableHeadline(s);
    if (!s.KeySelection || s.SelectedIndex < 0 || s.SelectedIndex >= s.HumanCount) return out;
    const CardCode card = s.HumanHand[s.SelectedIndex];
    // A card laid keeps its place in the hand until it lands; it is no longer a selection.
    if (std::find(s.Table.begin(), s.Table.end(), card) != s.Table.end()) return out;
    if (!s.TargetChoice) {
        Sentence(out, "Выбрана карта: " + CardWords(card) + ".");
    } else if (s.HoverChoice >= 0 && s.HoverChoice < s.ChoiceCount) {
        const int slot = s.ChoiceSlot[s.HoverChoice];
        Sentence(out, slot == kNone ? std::string("Перевести.") : "Покрыть " + CardObject(s.Table[slot]) + ".");
    }
    return out;
}

std::string ChoiceWords(const GameState& s) {
    if (!s.TargetChoice || s.SelectedIndex < 0 || s.SelectedIndex >= s.HumanCount) return {};
    std::string places;
    for (int m = 0; m < s.ChoiceCount; ++m) {
        if (m) places += "; ";
        places += PlaceWords(s, m);
        if (m == s.HoverChoice) places += " (выбрано)";
    }
    return "Куда положить " + CardObject(s.HumanHand[s.SelectedIndex]) + ": " + places + ".";
}

std::string PlaceWords(const GameState& s, int choice) {
    if (choice < 0 || choice >= s.ChoiceCount) return {};
    const int slot = s.ChoiceSlot[choice];
    return slot == kNone ? std::string("перевести") : "покрыть " + CardObject(s.Table[slot]);
}

std::string RefusalWords(PlayRefusal why) {
    switch (why) {
    case PlayRefusal::None: return {};
    case PlayRefusal::NotYourMove: return "Сейчас не ваш ход.";
    case PlayRefusal::YouTake: return "Вы берёте карты.";
    case PlayRefusal::NoMoreCards: return "Больше подкидывать нельзя.";
    case PlayRefusal::RankNotOnTable: return "Такого достоинства нет на столе.";
    case PlayRefusal::CannotCover: return "Этой картой не покрыть.";
    }
    return {};
}

std::string SelectedCardWords(CardCode c, PlayRefusal why) {
    if (!IsCard(c)) return {};
    return CardWords(c) + (why == PlayRefusal::None ? ", можно положить" : ", нельзя положить");
}

std::string ScoreWords(const Score& score) {
    return "Счёт: вы выиграли " + std::to_string(score.ScoreWins) + ", компьютер выиграл " +
           std::to_string(score.ScoreLoses) + ", всего игр " + std::to_string(score.ScoreGames) + ".";
}

std::string GameResultWords(int outcome) {
    switch (outcome) {
    case kHuman: return "Вы победили!";
    case kComputer: return "Компьютер выиграл.";
    default: return "Розыгрыш.";
    }
}

}  // namespace durak

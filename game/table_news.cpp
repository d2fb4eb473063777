// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/table_news.h"

#include "game/table_words.h"

namespace durak {

namespace {

constexpr const char* kButtonWords[] = {"", "БИТО", "БЕРУ", "БЕРИ"};

void Add(std::string& out, const std::string& sentence) {
    if (sentence.empty()) return;
    if (!out.empty()) out += ' ';
    out += sentence;
}

bool Empty(const decltype(GameState::Table)& table) {
    for (int k = 1; k < static_cast<int>(table.size()); ++k)
        if (table[k] != kNoCard) return false;
    return true;
}

}  // namespace

std::string TableNews::Since(const GameState& s) {
    std::string out;
    if (s.MoveHistory.size() < history_) noted_ = false;
    history_ = s.MoveHistory.size();
    const int button = s.ButtonShown && s.ButtonMode >= 1 && s.ButtonMode <= 3 ? s.ButtonMode : 0;
    const std::string whoseMove = WhoseMove(s);
    if (noted_) {
        const bool wasEmpty = Empty(table_);
        const bool transferred = !wasEmpty && s.Attacker != attacker_ && s.Attacker != kNobody;
        bool cleared = !wasEmpty;
        for (int k = 1; k < static_cast<int>(s.Table.size()); ++k) {
            if (s.Table[k] != kNoCard) cleared = false;
            if (s.Table[k] == kNoCard || s.Table[k] == table_[k]) continue;
            const CardCode card = s.Table[k];
            // Odd slots hold the attacker's cards, the even ones the covers.
            const bool attackCard = k % 2 == 1;
            const int who = attackCard ? s.Attacker : (s.Attacker == kHuman ? kComputer : kHuman);
            const bool human = who == kHuman;
            std::string sentence;
            if (!attackCard) {
                sentence = std::string(human ? "Вы покрыли " : "Компьютер покрыл ") + CardObject(s.Table[k - 1]) +
                           " " + CardByWhat(card) + ".";
            } else if (transferred) {
                sentence = std::string(human ? "Вы перевели: " : "Компьютер переводит: ") + CardWords(card) + ".";
            } else if (wasEmpty && k == 1) {
                sentence = std::string(human ? "Вы пошли: " : "Компьютер ходит: ") + CardWords(card) + ".";
            } else {
                sentence = std::string(human ? "Вы подкинули: " : "Компьютер подкидывает: ") + CardWords(card) + ".";
            }
            Add(out, sentence);
        }
        if (cleared) {
            if (humanTakes_) Add(out, "Вы взяли карты.");
            else if (computerTakes_) Add(out, "Компьютер взял карты.");
            else Add(out, "Бито.");
        }
        if (whoseMove != whoseMove_) Add(out, whoseMove);
        if (button != 0 && button != button_) Add(out, std::string("Кнопка ") + kButtonWords[button] + ".");
    }
    noted_ = true;
    table_ = s.Table;
    attacker_ = s.Attacker;
    humanTakes_ = s.HumanTakes;
    computerTakes_ = s.ComputerTakes;
    whoseMove_ = whoseMove;
    button_ = button;
    return out;
}

}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/table_news.h"

#include "game/table_words.h"
#include "game/words.h"

namespace durak {

namespace {

// Puts into words what changed on the table by comparing the state with a snapshot from the
// previous call. Since walks the slots in order, adds a sentence for each new card, then one for a
// cleared table, the move and the button, and finally stores the new snapshot. It sees only the
// difference between two calls, so steps that happen between them are not told apart.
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
    // A shrunken history drops the old snapshot, so this call only takes note. The test must come
    // before history_ is updated.
    if (s.MoveHistory.size() < history_) noted_ = false;
    history_ = s.MoveHistory.size();
    // A hidden button counts as 0, so the same word is spoken again when the button comes back.
    const int button = s.ButtonShown && s.ButtonMode >= 1 && s.ButtonMode <= 3 ? s.ButtonMode : 0;
    const std::string whoseMove = WhoseMove(s);
    if (noted_) {
        const bool wasEmpty = Empty(table_);
        // Cards were lying there and the attacker is now another player: new attack cards are then
        // told as a transfer, not as thrown in.
        const bool transferred = !wasEmpty && s.Attacker != attacker_ && s.Attacker != kNobody;
        bool cleared = !wasEmpty;
        for (int k = 1; k < static_cast<int>(s.Table.size()); ++k) {
            if (s.Table[k] != kNoCard) cleared = false;
            if (s.Table[k] == kNoCard || s.Table[k] == table_[k]) continue;
            const CardCode card = s.Table[k];
            // Odd slots hold the attacker's cards, the even ones the covers.
            const bool attackCard = k % 2 == 1;
            // With the human attacking, a new card in slot 2 is the computer's cover.
            const int who = attackCard ? s.Attacker : (s.Attacker == kHuman ? kComputer : kHuman);
            const bool human = who == kHuman;
            std::string sentence;
            if (!attackCard) {
                sentence = Arg(human ? Tr("TableNews", "Вы покрыли %1 %2.")
                                     : Tr("TableNews", "Компьютер покрыл %1 %2."),
                               {CardObject(s.Table[k - 1]), CardByWhat(card)});
            } else if (transferred) {
                sentence = Arg(human ? Tr("TableNews", "Вы перевели: %1.")
                                     : Tr("TableNews", "Компьютер переводит: %1."),
                               {CardWords(card)});
            } else if (wasEmpty && k == 1) {
                sentence = Arg(human ? Tr("TableNews", "Вы пошли: %1.") : Tr("TableNews", "Компьютер ходит: %1."),
                               {CardWords(card)});
            } else {
                sentence = Arg(human ? Tr("TableNews", "Вы подкинули: %1.")
                                     : Tr("TableNews", "Компьютер подкидывает: %1."),
                               {CardWords(card)});
            }
            Add(out, sentence);
        }
        if (cleared) {
            // The flags noted at the previous call decide between taken and beaten, not the ones
            // in s.
            if (humanTakes_) Add(out, Tr("TableNews", "Вы взяли карты."));
            else if (computerTakes_) Add(out, Tr("TableNews", "Компьютер взял карты."));
            else Add(out, Tr("TableNews", "Бито."));
        }
        if (whoseMove != whoseMove_) Add(out, whoseMove);
        if (button != 0 && button != button_) Add(out, ButtonSentence(button));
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/advice_words.h"

#include "game/table_words.h"
#include "game/words.h"

namespace durak {

// Turns a piece of advice into one sentence, naming cards from the hand and table as they stand
// now. Button advice is answered first because it needs no card.
std::string AdviceWords(const GameState& s, const HumanChoice& advice) {
    if (advice.kind == HumanChoice::Button)
        return Arg(Tr("AdviceWords", "Подсказка: нажать %1."), {ButtonWord(s.ButtonMode)});
    // kNone (255) also ends here, as an empty string.
    if (advice.index < 0 || advice.index >= s.HumanCount) return {};
    const std::string card = CardWords(s.HumanHand[advice.index]);
    switch (advice.kind) {
    case HumanChoice::Attack:
        // AttackSlot 0 means an empty table, so the card leads; otherwise it is thrown in.
        return Arg(s.AttackSlot == 0 ? Tr("AdviceWords", "Подсказка: %1, ходить.")
                                     : Tr("AdviceWords", "Подсказка: %1, подкинуть."),
                   {card});
    case HumanChoice::Transfer:
        return Arg(Tr("AdviceWords", "Подсказка: %1, перевести."), {card});
    case HumanChoice::Cover:
        // Slot 0 of Table is unused, so a slot outside 1..12 gets the wording without the covered
        // card.
        if (advice.defenceSlot >= 1 && advice.defenceSlot <= kTableSlots)
            return Arg(Tr("AdviceWords", "Подсказка: %1, покрыть %2."),
                       {card, CardObject(s.Table[advice.defenceSlot])});
        return Arg(Tr("AdviceWords", "Подсказка: %1, покрыть."), {card});
    case HumanChoice::Button:
        break;
    }
    return {};
}

}  // namespace durak

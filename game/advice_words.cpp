// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/advice_words.h"

#include "game/table_words.h"

namespace durak {

namespace {
constexpr const char* kButtonWords[] = {"", "БИТО", "БЕРУ", "БЕРИ"};
}

std::string AdviceWords(const GameState& s, const HumanChoice& advice) {
    const std::string head = "Подсказка: ";
    if (advice.kind == HumanChoice::Button) {
        const int mode = s.ButtonMode >= 1 && s.ButtonMode <= 3 ? s.ButtonMode : 0;
        return head + "нажать " + kButtonWords[mode] + ".";
    }
    if (advice.index < 0 || advice.index >= s.HumanCount) return {};
    const std::string card = CardWords(s.HumanHand[advice.index]);
    switch (advice.kind) {
    case HumanChoice::Attack:
        return head + card + (s.AttackSlot == 0 ? ", ходить." : ", подкинуть.");
    case HumanChoice::Transfer:
        return head + card + ", перевести.";
    case HumanChoice::Cover:
        if (advice.defenceSlot >= 1 && advice.defenceSlot <= kTableSlots)
            return head + card + ", покрыть " + CardObject(s.Table[advice.defenceSlot]) + ".";
        return head + card + ", покрыть.";
    case HumanChoice::Button:
        break;
    }
    return {};
}

}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// The hint in words, as the screen reader hears it, for each kind of advice.
#include <gtest/gtest.h>

#include "game/advice_words.h"
#include "tests/support/fakes.h"

namespace durak::testing {
namespace {

TEST(AdviceWords, NameTheCardAndWhatToDoWithIt) {
    struct Case {
        const char* position;
        // The first number is the place of the card in the hand, counted from 0, so 1 in QS,7S
        // means the seven. For a cover the second number is the table slot of the card to beat;
        // slot 1 is the first attack card, here 7S and not 7D. The button advice needs neither.
        HumanChoice advice;
        const char* words;
    };
    const Case cases[] = {
        {"trump=9H stock=12 human=QS,7S computer=7C attacker=human turn=attack", {HumanChoice::Attack, 0},
         "Подсказка: дама пик, ходить."},
        {"trump=9H stock=12 human=QS,7S computer=7C,8C attacker=human table=7D/8D turn=attack",
         {HumanChoice::Attack, 1}, "Подсказка: семёрка пик, подкинуть."},
        {"trump=9H stock=12 human=QS,8S computer=7C,8C attacker=computer table=7S/-,7D/-",
         {HumanChoice::Cover, 1, 1}, "Подсказка: восьмёрка пик, покрыть семёрку пик."},
        {"trump=9H stock=12 human=QS,7H computer=7C,8C attacker=computer table=7S/-", {HumanChoice::Transfer, 1},
         "Подсказка: семёрка червей, перевести."},
        {"trump=9H stock=12 human=QS computer=7C attacker=computer table=AS/- button=take", {HumanChoice::Button},
         "Подсказка: нажать БЕРУ."},
        {"trump=9H stock=12 human=QS computer=7C attacker=human table=7S/8S turn=attack button=bito",
         {HumanChoice::Button}, "Подсказка: нажать БИТО."},
    };
    // Attack has two wordings, chosen by the position: on an empty table the card is led, with
    // cards already lying it is thrown in. The button's name also comes from the position.
    for (const Case& c : cases) EXPECT_EQ(AdviceWords(PositionFromText(c.position), c.advice), c.words) << c.position;
}

}  // namespace
}  // namespace durak::testing

// SPDX-License-Identifier: GPL-3.0-or-later
// The window caption: the variant, the score and who leads, character for character.
#include <gtest/gtest.h>

#include "app/title.h"

namespace durak {
namespace {

// Feeds BuildTitle a table of variants, scores and player names and compares the whole caption
// with the expected text. The rows cover equal scores, which name no leader, a lead by either
// side, and an empty or padded name, which goes in untouched.
struct TitleCase {
    bool transfer;
    int wins, loses, games;
    const char* user;
    const char* caption;
};

TEST(Title, CaptionsMatchCharacterForCharacter) {
    // The leader depends on the two counts alone: -1 against -3 names the player although the
    // number of games is 0.
    for (const TitleCase& c : std::vector<TitleCase>{
             {true, 0, 0, 0, "любой", "Переводной дурак 2000.  / Счёт: 0:0 из 0. /"},
             {false, 3, 5, 9, "любой", "Подкидной дурак 2000.  / Счёт: 3:5 из 9, выигрывает компьютер. /"},
             {true, 4, 2, 7, "Игрок", "Переводной дурак 2000.  / Счёт: 4:2 из 7, выигрывает Игрок. /"},
             {false, 2, 2, 5, "любой", "Подкидной дурак 2000.  / Счёт: 2:2 из 5. /"},
             {true, 1, 0, 1, "", "Переводной дурак 2000.  / Счёт: 1:0 из 1, выигрывает . /"},
             {false, -1, -3, 0, " x ", "Подкидной дурак 2000.  / Счёт: -1:-3 из 0, выигрывает  x . /"},
         })
        EXPECT_EQ(BuildTitle(c.transfer, Score{c.wins, c.loses, c.games}, c.user), c.caption);
}

}  // namespace
}  // namespace durak

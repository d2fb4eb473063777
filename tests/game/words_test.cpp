// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/words.h"

#include <gtest/gtest.h>

namespace durak {
namespace {

// The last digit picks the form, except that 11, 12 and 14 take the third form despite ending in
// 1, 2 and 4. The same holds for 111, while 21 and 101 follow the 1.
TEST(Words, RussianFormsFollowTheCount) {
    const struct { int n; const char* words; } cases[] = {
        {0, "0 карт"},   {1, "1 карта"},   {2, "2 карты"},   {4, "4 карты"},   {5, "5 карт"},
        {11, "11 карт"}, {12, "12 карт"},  {14, "14 карт"},  {21, "21 карта"}, {22, "22 карты"},
        {25, "25 карт"}, {111, "111 карт"}, {101, "101 карта"},
    };
    for (const auto& c : cases) EXPECT_EQ(TrN("Words", "%n карта|%n карты|%n карт", c.n), c.words) << c.n;
}

TEST(Words, ArgumentsFillTheirPlacesOnce) {
    // The number names the argument, not the order in the text: %2 takes "3" and %1 takes "5".
    EXPECT_EQ(Arg("%2 из %1", {"5", "3"}), "3 из 5");
    // An argument that itself holds a place-holder is not filled again; a place without an argument stays.
    EXPECT_EQ(Arg("%1 и %2, %3", {"%2", "b"}), "%2 и b, %3");
    EXPECT_EQ(Arg("100%", {}), "100%");
}

// Echoes everything it receives, so the tests can see exactly what a translator is passed.
std::string Shout(const char* context, const char* source, int n) {
    return std::string(context) + ":" + source + ":" + std::to_string(n);
}

TEST(Words, AnInstalledTranslatorAnswersEveryText) {
    SetTranslator(&Shout);
    EXPECT_TRUE(Translating());
    // Tr has no count to give, so the translator receives -1.
    EXPECT_EQ(Tr("Table", "Бито."), "Table:Бито.:-1");
    EXPECT_EQ(TrN("Table", "%n карта|%n карты|%n карт", 3), "Table:%n карта|%n карты|%n карт:3");
    // The translator outlives this test, so it is removed to give later tests the built-in texts
    // again.
    SetTranslator(nullptr);
    EXPECT_FALSE(Translating());
    EXPECT_EQ(Tr("Table", "Бито."), "Бито.");
}

}  // namespace
}  // namespace durak

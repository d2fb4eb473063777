// SPDX-License-Identifier: GPL-3.0-or-later
// Sorting of the human's hand for every combination of the sort settings.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/hand_sort.h"

namespace durak {
namespace {

// Cards as rank letter and suit letter: "KH" king of hearts, "6S", "TD" ten of diamonds.
int SuitOf(char c) { return std::string("SHDC").find(c); }

// The index in kRanks plus 6 is the rank, and SuitOf gives the suit: in "KH" the K is at index 7,
// so rank 13 of suit 1, code 17. Empty text gives an empty hand, which the EmptyHand case needs.
// Words must use just the listed letters.
std::vector<CardCode> Parse(const std::string& text) {
    static const std::string kRanks = "6789TJQKA";
    std::vector<CardCode> cards;
    std::istringstream in(text);
    std::string word;
    while (in >> word) cards.push_back(MakeCard(SuitOf(word[1]), static_cast<int>(kRanks.find(word[0])) + 6));
    return cards;
}

struct SortCase {
    const char* name;
    // With sort off the hand comes back untouched, although toRight and mast are on in that case.
    // toRight and toLeft choose the end where trumps gather, and with both set they finish at the
    // left. mast groups by suit, dost orders by rank. The order of the plain suits depends on the
    // combination: left alone gives AC 6S 9S 6D, both sides give AC 6D 6S 9S.
    bool sort, toRight, toLeft, mast, dost;
    char trump;
    const char* hand;
    const char* expected;
};

class HandSortTest : public ::testing::TestWithParam<SortCase> {};

TEST_P(HandSortTest, OrdersTheHand) {
    const SortCase& c = GetParam();
    GameState s;
    // The bottom stock card serves here just for its suit, so any rank would do.
    s.Stock[0] = MakeCard(SuitOf(c.trump), 6);
    const std::vector<CardCode> hand = Parse(c.hand);
    s.HumanCount = static_cast<int>(hand.size());
    for (size_t i = 0; i < hand.size(); ++i) s.HumanHand[i] = hand[i];
    s.HumanHand[hand.size()] = MakeCard(0, 14);  // beyond the count: must stay where it is
    Settings cfg;
    cfg.CfgSort = c.sort;
    cfg.CfgToRight = c.toRight;
    cfg.CfgToLeft = c.toLeft;
    cfg.CfgMast = c.mast;
    cfg.CfgDost = c.dost;

    SortHumanHand(s, cfg);

    const std::vector<CardCode> expected = Parse(c.expected);
    // The count is asserted before the cards, so that a hand of another length stops the test
    // instead of being compared slot by slot.
    ASSERT_EQ(s.HumanCount, static_cast<int>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(s.HumanHand[i], expected[i]) << "position " << i;
    EXPECT_EQ(s.HumanHand[hand.size()], MakeCard(0, 14));
}

// sort, toRight, toLeft, mast, dost
const SortCase kCases[] = {
    {"Defaults", true, true, false, true, false, 'H', "KH 6S AC 7H 9S 6D", "6S 9S AC 6D 7H KH"},
    {"GroupingOrderWithTrump", true, true, false, true, false, 'D', "AS KH 7D QS", "QS AS KH 7D"},
    {"GroupingOrderWithoutTrump", true, true, false, true, false, 'C', "AS KH 7D QS", "QS AS 7D KH"},
    {"ByRankEqualRanksSwap", true, false, false, false, true, 'D', "8S 8H 7C", "7C 8H 8S"},
    {"ByRankAfterTrumpsRight", true, true, false, false, true, 'H', "8S 8H 7C", "7C 8S 8H"},
    {"BothSidesTrumpsEndLeft", true, true, true, true, false, 'H', "KH 6S AC 7H 9S 6D", "7H KH AC 6D 6S 9S"},
    {"TrumpsLeftOnly", true, false, true, true, false, 'H', "KH 6S AC 7H 9S 6D", "7H KH AC 6S 9S 6D"},
    {"EmptyHand", true, true, false, true, false, 'H', "", ""},
    {"OneCard", true, true, true, true, true, 'S', "AS", "AS"},
    {"TrumpsOnlyBySuit", true, true, false, true, false, 'S', "AS 6S QS", "6S QS AS"},
    {"TrumpsOnlyByRank", true, true, false, false, true, 'S', "AS 6S QS", "6S QS AS"},
    {"SortingOff", false, true, false, true, false, 'H', "KH 6S AC 7H", "KH 6S AC 7H"},
    {"NeitherKindOnlyGathersTrumps", true, true, false, false, false, 'H', "KH 6S AC 7H", "AC 6S KH 7H"},
};

// The case name becomes part of the test name, so each must be unique and made of letters and
// digits, without spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Cases, HandSortTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace durak

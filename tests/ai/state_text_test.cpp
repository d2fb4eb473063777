// SPDX-License-Identifier: GPL-3.0-or-later
// The text form of the game state: cards, defaults taken from the table, stock filling, round trips, errors.
#include <gtest/gtest.h>

#include <set>

#include "tests/ai/ai_fixture.h"

namespace durak {
namespace {

using testing::C;
using testing::S;

// Pins the text notation that describes a game state, in both directions. Reading starts from
// single cards, goes on to a whole record with its derived fields and filled stock, and ends with
// texts that must be refused. Writing is checked by comparing FormatState with exact strings, so
// key order and spelling count as part of the format.
TEST(StateText, CardsByRankAndSuit) {
    EXPECT_EQ(CardText(MakeCard(0, 6)), "6S");
    EXPECT_EQ(CardText(MakeCard(1, 10)), "TH");
    EXPECT_EQ(CardText(MakeCard(2, 11)), "JD");
    EXPECT_EQ(CardText(MakeCard(3, 14)), "AC");
    EXPECT_EQ(CardText(kNoCard), "-");
    // Reading is looser than writing: a ten may be spelled 10 and letters may be lower case, while
    // CardText writes T and capitals.
    EXPECT_EQ(ParseCard("10h"), MakeCard(1, 10));
    EXPECT_EQ(ParseCard("qs"), MakeCard(0, 12));
    // A dash is a successful parse whose value is kNoCard, unlike the failures below, which give
    // no value.
    EXPECT_EQ(ParseCard("-"), kNoCard);
    EXPECT_FALSE(ParseCard("1H"));
    EXPECT_FALSE(ParseCard("7X"));
    EXPECT_FALSE(ParseCard("7"));
}

TEST(StateText, FixtureFillsTheRecord) {
    const GameState s = S("trump=9H stock=12 human=6S,7S,KD computer=7C,8C table=7H/-,8S/9S known=QD attacker=1");
    // Index 0 is the bottom of the stock, where the trump card lies even when the text gives only
    // a count.
    EXPECT_EQ(s.Stock[0], C("9H"));
    EXPECT_EQ(s.StockCount, 12);
    EXPECT_EQ(s.HumanCount, 3);
    EXPECT_EQ(s.HumanHand[2], C("KD"));
    EXPECT_EQ(s.ComputerCount, 2);
    EXPECT_EQ(s.Table[1], C("7H"));
    // An uncovered card still leaves its cover slot in place: slot 2 stays empty and 8S goes to
    // slot 3.
    EXPECT_EQ(s.Table[2], kNoCard);
    EXPECT_EQ(s.Table[3], C("8S"));
    EXPECT_EQ(s.Table[4], C("9S"));
    EXPECT_EQ(s.HumanKnownCount, 1);
    // The text says attacker=1; the number is accepted as well as the word.
    EXPECT_EQ(s.Attacker, kHuman);
    // Derived from the table: highest slot in use, lowest open attack card, a cover closes transfers.
    EXPECT_EQ(s.AttackSlot, 4);
    EXPECT_EQ(s.DefenceSlot, 1);
    EXPECT_FALSE(s.AttackTurn);
    EXPECT_FALSE(s.TransferOpen);
    EXPECT_TRUE(s.TransferVariant);
    EXPECT_EQ(s.ThrowInLeft, 255);
}

// Attack cards sit in odd slots and their covers in the even slot after each. With nothing open it
// is the attacker's turn and DefenceSlot names the next attack slot: 7S/8S gives 2 and 3. One
// cover is enough to close transfers. The last two rows show that explicit keys win over these
// derived values.
TEST(StateText, DefaultsFollowTheTable) {
    struct Row {
        const char* text;
        int attackSlot, defenceSlot;
        bool attackTurn, transferOpen;
    };
    const Row rows[] = {
        {"trump=9H stock=12 table=-", 0, 1, true, true},
        {"trump=9H stock=12 table=7S", 1, 1, false, true},
        {"trump=9H stock=12 table=7S,7D", 3, 1, false, true},
        {"trump=9H stock=12 table=7S/8S", 2, 3, true, false},
        {"trump=9H stock=12 table=7S/8S,7D", 3, 3, false, false},
        {"trump=9H stock=12 table=7S slot=2 turn=attack", 2, 1, true, true},
        {"trump=9H stock=12 table=7S/8S defence=1 transfer=open turn=defend", 2, 1, false, true},
    };
    for (const auto& r : rows) {
        const GameState s = S(r.text);
        EXPECT_EQ(s.AttackSlot, r.attackSlot) << r.text;
        EXPECT_EQ(s.DefenceSlot, r.defenceSlot) << r.text;
        EXPECT_EQ(s.AttackTurn, r.attackTurn) << r.text;
        EXPECT_EQ(s.TransferOpen, r.transferOpen) << r.text;
    }
}

// The cards add up exactly: 28 in stock with the trump, 3 and 2 in the hands and 2 on the table
// make 35, so the filler must use each free card and still leave out QD.
TEST(StateText, StockCountIsFilledWithCardsFromNowhereElse) {
    const GameState s = S("trump=9H stock=28 human=6S,7S,KD computer=7C,8C table=7H/8H known=QD");
    EXPECT_EQ(s.StockCount, 28);
    EXPECT_EQ(s.Stock[0], C("9H"));
    // A multiset keeps duplicates, so comparing its size with that of a plain set below exposes a
    // card dealt twice.
    std::multiset<int> cards;
    for (int i = 0; i < s.StockCount; ++i) cards.insert(s.Stock[i]);
    for (int i = 0; i < s.HumanCount; ++i) cards.insert(s.HumanHand[i]);
    for (int i = 0; i < s.ComputerCount; ++i) cards.insert(s.ComputerHand[i]);
    for (int k = 1; k <= 12; ++k) {
        if (s.Table[k]) cards.insert(s.Table[k]);
    }
    EXPECT_EQ(cards.size(), 35u);  // every card but the known queen, which the human holds
    EXPECT_EQ(std::set<int>(cards.begin(), cards.end()).size(), cards.size());
    EXPECT_EQ(cards.count(C("QD")), 0u);
}

TEST(StateText, RoundTrip) {
    // These texts must already have the keys in the order FormatState writes them, because the
    // output is compared character by character. The first gets its stock back as a count, the
    // third as a list.
    const char* texts[] = {
        "trump=9H stock=12 human=6S,7S,KD computer=7C,8C table=7H/-,8S/9S known=QD attacker=human turn=defend "
        "slot=4 defence=1 transfer=closed variant=transfer",
        "trump=9H stock=0 human=9H computer=- table=- known=- attacker=computer turn=attack slot=0 defence=1 "
        "transfer=open variant=throwin throwin=2 allowance=2 computertakes=1 button=give drawfirst=computer",
        "trump=AD stock=AD,6S,KC human=6C computer=7C,8C,9C table=7H/8H,7D/- known=- attacker=computer turn=attack "
        "slot=4 defence=3 transfer=closed variant=transfer humantakes=1 button=take plan=7C,8C plancount=1 planindex=1",
    };
    for (const char* text : texts) {
        const GameState s = S(text);
        EXPECT_EQ(FormatState(s), text);
        EXPECT_EQ(FormatState(S(FormatState(s))), FormatState(s));
    }
}

// Keys given in another order come out in the fixed order, with the defaults written out: 7H is
// open, so turn=defend.
TEST(StateText, FormatsAFixtureReadably) {
    const GameState s = S("human=6S computer=7C trump=9H stock=3 table=7H");
    EXPECT_EQ(FormatState(s),
              "trump=9H stock=3 human=6S computer=7C table=7H/- known=- attacker=none turn=defend slot=1 defence=1 "
              "transfer=open variant=transfer");
}

// Some limits by number: with 6S in hand only 35 cards are left for a stock of 36, and a seventh
// attack card would need slot 13 of a table that ends at 12.
TEST(StateText, RejectsWhatCannotBeAState) {
    const char* bad[] = {
        "stock=12",                              // no trump
        "trump=9H stock=12 human=6S,6S",         // a card twice
        "trump=9H stock=12 human=9H",            // the trump card is still under the stock
        "trump=9H stock=12 human=6S colour=red",  // unknown key
        "trump=9H stock=12 human=6X",            // not a card
        "trump=9H stock=36 human=6S",            // too few free cards
        "trump=9H stock=12 table=6S,7S,8S,9S,TS,JS,QS",
        "trump=9H stock=12 attacker=3",
        "trump=9H stock=12 turn",
        "trump=9H stock=9S,6S",                  // the listed stock has another trump card
    };
    for (const char* text : bad) {
        std::string error;
        EXPECT_FALSE(ParseState(text, &error)) << text;
        // A refusal must also say why.
        EXPECT_FALSE(error.empty()) << text;
    }
    // StateFromText reports the same kind of bad text by throwing, so callers need no error
    // string.
    EXPECT_THROW(StateFromText("trump=9H stock=12 human=6S,6S"), std::invalid_argument);
}

}  // namespace
}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// The greedy habit as the bench and the easy level define it: a card is worth its rank plus 20 for a
// trump; spend the cheapest, press on with cheap cards only, transfer with a plain card, cover unless
// it would cost a high trump early with a full hand. The random habit and the easy level's random
// third choose in the computer's seat as the human's seat does: uniformly among the legal actions,
// each card laid one decision, the button (end the attack, take) one action among them.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "ai/habits.h"
#include "tests/ai/ai_fixture.h"

namespace durak::testing {
namespace {

std::string Described(const GameState& s, const HumanChoice& c) {
    switch (c.kind) {
        case HumanChoice::Attack: return "attack " + CardText(s.HumanHand[c.index]);
        case HumanChoice::Cover: return "cover " + CardText(s.HumanHand[c.index]);
        case HumanChoice::Transfer: return "transfer " + CardText(s.HumanHand[c.index]);
        default: return "button";
    }
}

TEST(GreedyHabit, TheHumansSeatFollowsTheDefinition) {
    struct Case {
        const char* position;
        const char* expected;
    };
    const Case cases[] = {
        // A lead: the cheapest card, a plain six before a trump six.
        {"trump=9H stock=12 human=6H,7S,KD computer=8S,9S attacker=human turn=attack", "attack 7S"},
        // Pressing on: cheap cards (worth 11 or less) go, dearer ones wait, unless the stock is gone.
        {"trump=9H stock=12 human=8D,7C,AS computer=9S table=7S/8S attacker=human turn=attack", "attack 7C"},
        {"trump=9H stock=12 human=QD,AS computer=9S table=QS/KS attacker=human turn=attack", "button"},
        {"trump=9H stock=0 human=QD,AS computer=9S table=QS/KS attacker=human turn=attack", "attack QD"},
        // Defending: transfer with a plain card; with a trump only once the stock is gone.
        {"trump=9H stock=12 human=7D,8S,7H computer=9S,TS table=7S attacker=computer", "transfer 7D"},
        {"trump=9H stock=12 human=7H,8S computer=9S,TS table=7S attacker=computer", "cover 8S"},
        {"trump=9H stock=0 human=7H,8S computer=9S,TS table=7S attacker=computer", "transfer 7H"},
        // A cover worth 32 or more (a high trump) is kept while the stock lasts and the hand is full.
        {"trump=9H stock=12 human=AH,6D,6C,7C computer=9S,TS table=KS attacker=computer", "button"},
        {"trump=9H stock=12 human=AH,6D,6C computer=9S,TS table=KS attacker=computer", "cover AH"},
        {"trump=9H stock=12 human=JH,6D,6C,7C computer=9S,TS table=KS attacker=computer", "cover JH"},
        {"trump=9H stock=12 human=QH,6D,6C,7C computer=9S,TS table=KS attacker=computer", "button"},
    };
    SeededRandom rng(1);
    for (const Case& c : cases) {
        GameState s = S(c.position);
        s.GameInProgress = true;
        s.ButtonShown = s.AttackSlot != 0;
        s.ButtonMode = s.Attacker == kHuman ? kButtonBito : kButtonTake;
        const auto legal = LegalHumanChoices(s);
        ASSERT_FALSE(legal.empty()) << c.position;
        EXPECT_EQ(Described(s, ChooseByHabit(Habit::Greedy, s, legal, rng)), c.expected) << c.position;
    }
}

TEST(GreedyHabit, TheComputersSeatFollowsTheDefinition) {
    SeededRandom rng(1);
    HabitDecider greedy(Habit::Greedy, rng);
    // Attacking: the cheapest at a lead; a dear card waits while the stock lasts.
    EXPECT_EQ(Chosen(S("trump=9H stock=12 computer=6H,7S,KD human=8S attacker=computer turn=attack"),
                     greedy.Attack(S("trump=9H stock=12 computer=6H,7S,KD human=8S attacker=computer turn=attack"))),
              "7S");
    const GameState dear = S("trump=9H stock=12 computer=QD,AS human=9S table=QS/KS attacker=computer turn=attack");
    EXPECT_EQ(greedy.Attack(dear), kNone);
    // Defending against two open cards: each with the cheapest card left that beats it.
    const GameState two = S("trump=9H stock=12 computer=8S,9S,7H,TD human=JS table=7S,6S attacker=human");
    const DefenceDecision d = greedy.Defend(two);
    ASSERT_EQ(d.kind, DefenceDecision::Cover);
    ASSERT_EQ(d.coverCount, 2);
    EXPECT_EQ(CardText(d.covers[0]), "8S");
    EXPECT_EQ(CardText(d.covers[1]), "9S");
    // A card it would only beat with an ace of trumps, hand full and stock left: it takes.
    const GameState high = S("trump=9H stock=12 computer=AH,6D,6C,7C human=JS table=KS attacker=human");
    EXPECT_EQ(greedy.Defend(high).kind, DefenceDecision::Take);
}


// What the computer's seat decided, in words: "take", "transfer 7D", "cover 8S 9S", "throw in 2".
std::string Described(const DefenceDecision& d) {
    if (d.kind == DefenceDecision::Take) return "take";
    if (d.kind == DefenceDecision::Transfer) return "transfer #" + std::to_string(d.transferIndex);
    std::string text = "cover";
    for (int i = 0; i < d.coverCount; ++i) text += " " + CardText(d.covers[i]);
    return text;
}

TEST(RandomChoices, TheComputersSeatWeighsEachLegalActionAlike) {
    struct Case {
        const char* what;
        const char* position;
        bool easy;  // the easy level, else the random habit
        bool throwIns;
        std::map<std::string, double> expected;  // every outcome with its share
    };
    const Case cases[] = {
        {"three cards beat the seven, or take: a quarter each", "trump=9H stock=12 computer=8S,9S,TS,6D human=JS,7C,8C table=7S attacker=human",
         false, false, {{"cover 8S", 0.25}, {"cover 9S", 0.25}, {"cover TS", 0.25}, {"take", 0.25}}},
        {"a transfer, a cover or take: a third each", "trump=9H stock=12 computer=7D,8S,6C human=JS,7C,8C table=7S attacker=human",
         false, false, {{"transfer #0", 1.0 / 3}, {"cover 8S", 1.0 / 3}, {"take", 1.0 / 3}}},
        // Two open cards: four covers or take, then the one card left or take.
        {"two open cards, one card laid at a time", "trump=9H stock=12 computer=8S,9S,TD human=JS,7C,8C table=7S,6S attacker=human",
         false, false, {{"cover 8S 9S", 0.2}, {"cover 9S 8S", 0.2}, {"take", 0.6}}},
        // Three sevens and room for two: stop or one of the three, then stop or one of the two.
        {"throw-ins one card at a time", "trump=9H stock=12 computer=7D,7C,7H,KC human=8S,9D,JC table=7S attacker=computer turn=attack humantakes=1",
         false, true, {{"throw in 0", 0.25}, {"throw in 1", 0.25}, {"throw in 2", 0.5}}},
        // Greedy takes rather than spend a high trump; a random turn covers with one of three, or takes.
        {"easy: a third of its defences random", "trump=9H stock=12 computer=AH,KH,QH,6D,6C,7C human=TS,8D table=JS attacker=human",
         true, false, {{"cover QH", 1.0 / 12}, {"cover KH", 1.0 / 12}, {"cover AH", 1.0 / 12}, {"take", 0.75}}},
        // Greedy throws in no king while the stock lasts; each card is a decision of its own: a first
        // card 1/3 * 3/4, a second 1/3 * 2/3 of those, a third 1/3 * 1/2 of those.
        {"easy: each throw-in a decision", "trump=9H stock=12 computer=KD,KC,KH,6D human=8S,9D,JC,TC,QC table=KS attacker=computer turn=attack humantakes=1",
         true, true, {{"throw in 0", 0.75}, {"throw in 1", 0.25 - 1.0 / 18}, {"throw in 2", 1.0 / 18 - 1.0 / 108}, {"throw in 3", 1.0 / 108}}},
    };
    constexpr int kTrials = 6000;
    for (const Case& c : cases) {
        const GameState s = S(c.position);
        SeededRandom rng(7);
        HabitDecider random(Habit::Random, rng);
        EasyDecider easy(7);
        ComputerDecider& decider = c.easy ? static_cast<ComputerDecider&>(easy) : random;
        std::map<std::string, int> counts;
        for (int i = 0; i < kTrials; ++i) {
            if (c.throwIns) {
                std::array<CardCode, 6> plan{};
                ++counts["throw in " + std::to_string(decider.ThrowIns(s, plan))];
            } else {
                ++counts[Described(decider.Defend(s))];
            }
        }
        for (const auto& [outcome, n] : counts)
            EXPECT_TRUE(c.expected.count(outcome)) << c.what << ": unexpected " << outcome;
        for (const auto& [outcome, share] : c.expected)
            EXPECT_NEAR(counts[outcome] / double(kTrials), share, 0.025) << c.what << ": " << outcome;
    }
}

}  // namespace
}  // namespace durak::testing

// SPDX-License-Identifier: GPL-3.0-or-later
// The greedy habit as the bench and the easy level define it: a card is worth its rank plus 20 for a
// trump; spend the cheapest, press on with cheap cards only, transfer with a plain card, cover unless
// it would cost a high trump early with a full hand.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace durak::testing

// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's lead and throw-in choice, its random stop, and its throw-ins to a human who takes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ai/attack_choice.h"
#include "tests/ai/ai_fixture.h"

namespace durak {
namespace {

using testing::Chosen;
using testing::S;

struct AttackCase {
    const char* state;
    const char* expected;  // the chosen computer card, or "none"
};

// Clubs are trumps (the 6 of clubs under the stock); the computer attacks.
const AttackCase kAttackCases[] = {
    // Leads by the average rule: a rank just below the candidates' average.
    {"trump=6C stock=12 human=JS,JD,QS,QD,AS,AD attacker=computer computer=6H,9D,KS", "6H"},
    {"trump=6C stock=12 human=JS,JD,QS,QD,AS,AD attacker=computer computer=6H,8D,9S,AH", "8D"},
    {"trump=6C stock=12 human=JS,JD,QS,QD,AS,AD attacker=computer computer=7H,7D,TS", "7D"},
    {"trump=6C stock=12 human=JS,JD attacker=computer computer=7H,7D,TS", "7D"},  // the average rule alone
    {"trump=6C stock=12 human=JS,JD,QS,QD,AS,AD attacker=computer computer=6H,9D,KS,7C", "6H"},  // trump kept
    {"trump=6C stock=12 human=JS,JD,QS,QD,AS,AD known=6S attacker=computer computer=6H,9D,KS", "9D"},
    // Two equal non-zero scores: the highest score stands (the last such); a plain card of the same
    // rank later in hand replaces it once the human holds more than two cards.
    {"trump=6C stock=12 human=JS,JD attacker=computer computer=TH,TD,TS,6H,6D", "6H"},
    {"trump=6C stock=12 human=JS,JD,QS,QD,AS,AD attacker=computer computer=TH,TD,TS,6H,6D", "6D"},
    // No candidate below the average: the best score stands.
    {"trump=6C stock=12 human=JS,JD attacker=computer computer=7H,7D", "7H"},
    {"trump=6C stock=12 human=JS,JD,QS attacker=computer computer=7H,7D", "7D"},
    // Every plain rank is known to the human: the lowest plain card, never a trump while the stock lasts.
    {"trump=6C stock=12 human=JS,JD,QS,8D,9D known=8D,9D attacker=computer computer=8H,9H,7C", "8H"},
    {"trump=6C stock=12 human=JS,JD,QS,QD,AS,AD attacker=computer computer=7C,KC", "none"},
    // Throw-ins: lowest legal plain card while the stock lasts.
    {"trump=6C stock=12 human=JS,JD,QS attacker=computer table=7H/8H computer=7S,8D,QH", "7S"},
    {"trump=6C stock=12 human=JS,JD,QS attacker=computer table=7H/8H computer=8D,7C", "8D"},
    {"trump=6C stock=12 human=JS,JD,QS attacker=computer table=7H/8H computer=9S,7C", "none"},
    // Empty stock: against two human cards the highest legal card, trumps included; else the lowest.
    {"trump=6C stock=0 human=JS,JD attacker=computer table=7H/8H computer=7S,8C", "8C"},
    {"trump=6C stock=0 human=JS,JD,QS attacker=computer table=7H/8H computer=7S,8C", "7S"},
    {"trump=6C stock=0 human=JS,JD attacker=computer table=7H/8H computer=7S,7C", "7C"},
    {"trump=6C stock=0 human=JS,JD,QS attacker=computer table=7H/8H computer=7S,7C", "7S"},  // plain for the trump
    // End-game lead: the lowest card the human can neither beat nor match.
    {"trump=6C stock=0 human=6D,KH attacker=computer computer=9S,7H,TD,JC", "9S"},
    {"trump=6C stock=0 human=6D,KH attacker=computer computer=9C,TD", "9C"},
    {"trump=6C stock=0 human=6D,KH attacker=computer computer=9C,9S,TD", "9S"},
    {"trump=6C stock=0 human=AH,AC attacker=computer computer=7H,8D", "8D"},  // none safe: the earlier lead
    {"trump=6C stock=0 human=7D,KH attacker=computer computer=7H,8S,KS", "8S"},  // ranks the human holds avoided
};

TEST(ChooseAttackCard, TableOfCases) {
    for (const auto& c : kAttackCases) {
        const GameState s = S(c.state);
        ScriptedRandom rng({99});
        EXPECT_EQ(Chosen(s, ChooseAttackCard(s, rng)), c.expected) << c.state;
        EXPECT_EQ(rng.Draws(), 0) << c.state;  // few cards on the table: no chance involved
    }
}

// Three, four or five covered pairs; the computer holds a 7 to add and the human six cards.
std::string RandomStopState(int pairs, int stock, const char* computer) {
    static const char* const kPairs[] = {"7H/8H", "9S/TS", "6S/JS", "QD/KD", "6H/9H"};
    std::string table;
    for (int p = 0; p < pairs; ++p) table += std::string(p ? "," : "") + kPairs[p];
    return "trump=6C stock=" + std::to_string(stock) + " human=6D,7D,8D,9D,TD,JD attacker=computer table=" + table +
           " computer=" + computer;
}

constexpr const char* kSixCards = "7S,QS,KS,AS,QH,KH";

struct StopCase {
    int pairs;
    std::vector<std::uint32_t> script;
    bool stops;
    int draws;
};

TEST(ChooseAttackCard, RandomStopDrawsEveryNumberOfItsCase) {
    const StopCase cases[] = {
        {3, {20, 40, 60}, false, 3}, {3, {19, 99, 99}, true, 3}, {3, {99, 39, 99}, true, 3},
        {3, {99, 99, 59}, true, 3},  {3, {0, 0, 0}, true, 3},    {3, {120, 140, 160}, false, 3},
        {4, {40, 60}, false, 2},     {4, {39, 99}, true, 2},     {4, {99, 59}, true, 2},
        {5, {60}, false, 1},         {5, {59}, true, 1},
        {2, {0}, false, 0},          {1, {0}, false, 0},
    };
    for (const auto& c : cases) {
        const GameState s = S(RandomStopState(c.pairs, 10, kSixCards));
        ScriptedRandom rng(c.script);
        EXPECT_EQ(Chosen(s, ChooseAttackCard(s, rng)), c.stops ? "none" : "7S") << c.pairs << " pairs";
        EXPECT_EQ(rng.Draws(), c.draws) << c.pairs << " pairs";
    }
}

TEST(ChooseAttackCard, NoRandomStopWithASmallStockOrABigHand) {
    const std::string states[] = {
        RandomStopState(3, 6, kSixCards),
        RandomStopState(5, 6, kSixCards),
        RandomStopState(3, 10, "7S,QS,KS,AS,QH,KH,AH"),
    };
    for (const auto& text : states) {
        const GameState s = S(text);
        ScriptedRandom rng({0});
        EXPECT_EQ(Chosen(s, ChooseAttackCard(s, rng)), "7S") << text;
        EXPECT_EQ(rng.Draws(), 0) << text;
    }
}

TEST(ChooseAttackCard, RandomStopRatesBeforeTheFourthFifthAndSixthCard) {
    constexpr int kTrials = 20000;
    const struct {
        int pairs;
        double rate;
    } cases[] = {{3, 0.808}, {4, 0.76}, {5, 0.6}};
    SeededRandom rng(20240611);
    for (const auto& c : cases) {
        const GameState s = S(RandomStopState(c.pairs, 10, kSixCards));
        int stops = 0;
        for (int i = 0; i < kTrials; ++i) {
            if (ChooseAttackCard(s, rng) == kNone) ++stops;
        }
        EXPECT_NEAR(static_cast<double>(stops) / kTrials, c.rate, 0.015) << c.pairs << " pairs";
    }
}

TEST(ChooseAttackCard, SeededGamesRepeat) {
    const GameState s = S(RandomStopState(3, 10, kSixCards));
    SeededRandom a(7), b(7);
    for (int i = 0; i < 200; ++i) ASSERT_EQ(ChooseAttackCard(s, a), ChooseAttackCard(s, b));
}

std::string PlanText(const GameState& s) {
    std::string out;
    for (int i = 0; i < s.ComputerPlanCount; ++i) out += (i ? "," : "") + CardText(s.ComputerPlan[i]);
    return out.empty() ? "-" : out;
}

struct PlanCase {
    const char* state;
    const char* plan;
};

// The human pressed TAKE with the 7 of hearts, the 7 of spades and the 8 of spades open.
const PlanCase kPlanCases[] = {
    // Hand of 5 and three open cards: room for 2; only ranks on the table, no trumps while the stock lasts.
    {"trump=6C stock=12 human=6D,6H,9D,TD,JD table=7H,7S,8S attacker=computer humantakes=1 turn=attack "
     "computer=9H,8D,7C,8H,7D",
     "8D,8H"},
    // Empty stock: trumps too, in hand order; room for 3 against six cards.
    {"trump=6C stock=0 human=6D,6H,9D,TD,JD,QD table=7H,7S,8S attacker=computer humantakes=1 turn=attack "
     "computer=9H,8D,7C,8H,7D",
     "8D,7C,8H"},
    // No room against a human holding no more cards than the open ones.
    {"trump=6C stock=12 human=6D,6H,9D table=7H,7S,8S attacker=computer humantakes=1 turn=attack "
     "computer=9H,8D,8H",
     "-"},
    // Nothing of a rank on the table.
    {"trump=6C stock=12 human=6D,6H,9D,TD,JD,QD table=7H attacker=computer humantakes=1 turn=attack "
     "computer=9H,8D,QS",
     "-"},
    // The free attack slots limit the plan as well.
    {"trump=6C stock=0 human=6D,6H,9D,TD,JD,QD,KD,AD,6S table=7H attacker=computer humantakes=1 turn=attack "
     "computer=7S,7D,7C",
     "7S,7D,7C"},
    {"trump=6C stock=0 human=6D,6H,9D,TD,JD,QD,KD,AD,6S table=7H/8H,8S/9S,7S/TS,8D/JH attacker=computer "
     "humantakes=1 turn=attack computer=7D,7C,8C",
     "7D,7C"},
};

TEST(PlanThrowIns, TableOfCases) {
    for (const auto& c : kPlanCases) {
        GameState s = S(c.state);
        s.ComputerPlanCount = 0;
        PlanThrowIns(s);
        EXPECT_EQ(PlanText(s), c.plan) << c.state;
        for (int i = s.ComputerPlanCount; i < 6; ++i) EXPECT_EQ(s.ComputerPlan[i], kNoCard) << c.state;
        EXPECT_EQ(s.PlanIndex, 0);
    }
}

}  // namespace
}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// The searching level: it sees only what a player at the table can know, it is repeatable from its
// seed, and everything it answers is allowed by the rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "ai/deal_sampler.h"
#include "ai/human_choices.h"
#include "ai/legality.h"
#include "ai/public_view.h"
#include "ai/strong_search.h"
#include "game/invariant.h"
#include "tests/ai/ai_fixture.h"
#include "tests/support/fakes.h"

namespace durak::testing {
namespace {

// Builds complete positions by hand and checks the searching player on them. A Layout names the
// visible cards, HiddenCards lists the rest, and Build deals that list to the human's hand, the
// stock and the discard, so two orders of one list can give positions that look alike to the
// computer. Decisions are compared through their text forms, and deals drawn by SampleDeal are
// held against the real position. The last test plays whole games with both seats searching and
// checks the answers against the rules.
constexpr int kPlayouts = 48;

// The kind is used as an index, so the names must stand in the order of the enum's values, and a
// new kind needs a name here or the read runs past the array.
std::string Text(const HumanChoice& c) {
    const char* kinds[] = {"attack", "cover", "transfer", "button"};
    return std::string(kinds[c.kind]) + " " + std::to_string(c.index) + " " + std::to_string(c.defenceSlot);
}

// The transfer index is written whatever the kind, so two decisions give equal text only if that
// field agrees too.
std::string Text(const DefenceDecision& d) {
    std::string t = std::to_string(d.kind) + " " + std::to_string(d.transferIndex);
    for (int i = 0; i < d.coverCount; ++i) t += " " + CardText(d.covers[i]);
    return t;
}

// A position with every card placed: the computer's hand and the table as given, the human's known
// cards, then the hidden cards in `hidden` order: the human's unknown cards first, then the stock
// above the trump; whatever is left over lies in the discard.
struct Layout {
    std::vector<CardCode> computer;
    std::vector<CardCode> humanKnown;
    // How many cards Build takes from the front of the hidden list for the human's hand, on top of
    // humanKnown.
    int humanUnknown;
    // Does not count the trump: 23 here makes a StockCount of 24.
    int stockAbove;
    CardCode trump;
    std::vector<CardCode> table;  // slots 1.. in order
    int attacker;
};

// Returns the cards of 1 to 36 that the layout does not place, in ascending code order. With six
// computer cards and the trump placed, 29 remain: 6 for the human and 23 for the stock leave no
// discard.
std::vector<CardCode> HiddenCards(const Layout& l) {
    std::vector<CardCode> placed = l.computer;
    placed.insert(placed.end(), l.humanKnown.begin(), l.humanKnown.end());
    placed.insert(placed.end(), l.table.begin(), l.table.end());
    placed.push_back(l.trump);
    std::vector<CardCode> hidden;
    for (int c = 1; c <= 36; ++c)
        if (std::find(placed.begin(), placed.end(), c) == placed.end()) hidden.push_back(static_cast<CardCode>(c));
    return hidden;
}

// The hidden list must hold at least humanUnknown + stockAbove cards, since it is read without a
// bounds check. The order of the steps matters: hand, stock and discard share one running position
// in the list.
GameState Build(const Layout& l, const std::vector<CardCode>& hidden) {
    GameState s;
    s.GameInProgress = true;
    s.TrumpShown = true;
    s.Attacker = l.attacker;
    for (std::size_t i = 0; i < l.computer.size(); ++i) s.ComputerHand[i] = l.computer[i];
    s.ComputerCount = static_cast<int>(l.computer.size());
    std::size_t next = 0;
    for (CardCode c : l.humanKnown) {
        s.HumanHand[s.HumanCount++] = c;
        s.HumanKnown[s.HumanKnownCount++] = c;
        // A known card is recorded in the mask as well as in the list; the sampler test reads the
        // mask to see which cards must stay with the human.
        s.HumanTookMask |= CardBit(c);
    }
    for (int i = 0; i < l.humanUnknown; ++i) s.HumanHand[s.HumanCount++] = hidden[next++];
    s.Stock[0] = l.trump;
    s.StockCount = 1;
    for (int i = 0; i < l.stockAbove; ++i) s.Stock[s.StockCount++] = hidden[next++];
    // The rest counts as discarded, which keeps the deck at 36 cards: a layout with 29 hidden
    // cards, 6 unknown and 2 in stock discards 21.
    for (; next < hidden.size(); ++next) s.DiscardMask |= CardBit(hidden[next]);
    for (std::size_t k = 0; k < l.table.size(); ++k) s.Table[k + 1] = l.table[k];
    s.AttackSlot = static_cast<int>(l.table.size());
    // Gives 1 both for an empty table and for a single open card, the two kinds of table the
    // layouts use.
    s.DefenceSlot = s.AttackSlot == 0 ? 1 : s.AttackSlot;
    // The computer is always the one to decide: it leads when it attacks, and otherwise the turn
    // belongs to the defence.
    s.AttackTurn = l.attacker == kComputer;
    s.TransferOpen = true;
    s.ButtonMode = l.attacker == kComputer ? kButtonTake : kButtonBito;
    s.ButtonShown = l.attacker == kHuman;
    return s;
}

// What the computer decides in a position: its lead, or its answer to an open card.
std::string ComputerDecision(const GameState& s, std::uint32_t seed) {
    // A fresh decider for each call, so nothing carried over from an earlier search can affect the
    // answer and the seed alone sets its random numbers.
    StrongDecider decider(seed, kPlayouts);
    return s.Attacker == kComputer ? std::to_string(decider.Attack(s)) : Text(decider.Defend(s));
}

struct PeekCase {
    const char* name;
    Layout layout;
    // The second position's hidden cards, from the first's.
    std::function<std::vector<CardCode>(std::vector<CardCode>, const Layout&)> hideOtherwise;
};

// Only the part shared by hand and stock is turned round. Cards past it go to the discard, which
// must stay the same in both positions for them to look alike. With 6 and 23 the human gets the
// last six of the 29 cards instead of the first six.
std::vector<CardCode> Reversed(std::vector<CardCode> h, const Layout& l) {
    // The unknown cards of the human's hand change places with cards of the stock.
    std::reverse(h.begin(), h.begin() + l.humanUnknown + l.stockAbove);
    return h;
}

// Each case builds two positions that differ only in what the computer cannot see. A different
// answer would mean that the search had used the real place of a hidden card.
TEST(StrongLevel, PositionsThatLookAlikeGetTheSameMove) {
    const Layout early{{C("6S"), C("KS"), C("8D"), C("QC"), C("7H"), C("AD")}, {}, 6, 23, C("9H"), {}, kComputer};
    const Layout tookThree{{C("6S"), C("KS"), C("8D"), C("QC"), C("7H"), C("AD")},
                           {C("JS"), C("JD"), C("TH")}, 6, 20, C("9H"), {}, kComputer};
    const Layout stockOfThree{{C("6S"), C("KS"), C("8D"), C("QC"), C("7H"), C("AD")}, {}, 6, 2, C("9H"), {}, kComputer};
    const Layout defending{{C("6S"), C("KS"), C("8D"), C("QC"), C("7H"), C("AD")}, {}, 5, 23, C("9H"), {C("8S")}, kHuman};
    const PeekCase cases[] = {
        {"early game", early, Reversed},
        {"after the human took three cards", tookThree, Reversed},
        {"stock of three, its two hidden cards swapped", stockOfThree,
         [](std::vector<CardCode> h, const Layout& l) {
             // The hand takes the first humanUnknown entries, so these two are the stock cards
             // just above the trump: indices 6 and 7 here.
             std::swap(h[l.humanUnknown], h[l.humanUnknown + 1]);
             return h;
         }},
        {"the human's hand in another order", early,
         [](std::vector<CardCode> h, const Layout& l) {
             std::reverse(h.begin(), h.begin() + l.humanUnknown);
             return h;
         }},
        {"defending against an open card", defending, Reversed},
    };
    for (const PeekCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<CardCode> hidden = HiddenCards(c.layout);
        const GameState a = Build(c.layout, hidden);
        const GameState b = Build(c.layout, c.hideOtherwise(hidden, c.layout));
        // Guards the test itself: if the rearrangement changed nothing, the comparisons below
        // would pass without proving anything.
        ASSERT_NE(FormatState(a), FormatState(b));
        for (std::uint32_t seed : {1u, 2u, 3u}) {
            // The decider is handed the full state and has to ignore the hidden part itself; the
            // next check searches from the public view directly.
            EXPECT_EQ(ComputerDecision(a, seed), ComputerDecision(b, seed)) << "seed " << seed;
            EXPECT_EQ(Text(StrongMove(MakePublicView(a, kComputer), seed, kPlayouts)),
                      Text(StrongMove(MakePublicView(b, kComputer), seed, kPlayouts)));
        }
    }
}

TEST(StrongLevel, TheSamePositionAndSeedGiveTheSameMove) {
    const Layout early{{C("6S"), C("KS"), C("8D"), C("QC"), C("7H"), C("AD")}, {}, 6, 23, C("9H"), {}, kComputer};
    const GameState s = Build(early, HiddenCards(early));
    for (std::uint32_t seed : {5u, 6u}) {
        EXPECT_EQ(ComputerDecision(s, seed), ComputerDecision(s, seed));
        // The same state seen from the other seat, so repeatability is checked for the human's
        // side as well.
        const PublicView human = MakePublicView(s, kHuman);
        EXPECT_EQ(Text(StrongMove(human, seed, kPlayouts)), Text(StrongMove(human, seed, kPlayouts)));
    }
}

// Draws 20 deals for each of two layouts. Counts, trump and the computer's own hand must match the
// real position, and the human must keep the cards he was seen to take; the other cards may move.
TEST(StrongLevel, TheSamplerDealsOnlyUnseenCardsAndDeducesTheLastHand) {
    const Layout tookThree{{C("6S"), C("KS"), C("8D"), C("QC"), C("7H"), C("AD")},
                           {C("JS"), C("JD"), C("TH")}, 6, 20, C("9H"), {}, kComputer};
    const Layout stockGone{{C("6S"), C("KS"), C("8D")}, {C("JS")}, 3, 0, C("9H"), {}, kComputer};
    for (const Layout& l : {tookThree, stockGone}) {
        const GameState real = Build(l, HiddenCards(l));
        const PublicView v = MakePublicView(real, kComputer);
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            SeededRandom rng(seed);
            const GameState g = SampleDeal(v, rng);
            EXPECT_EQ(g.HumanCount, real.HumanCount);
            EXPECT_EQ(g.StockCount, real.StockCount);
            EXPECT_EQ(g.Stock[0], real.Stock[0]);
            EXPECT_TRUE(std::equal(g.ComputerHand.begin(), g.ComputerHand.end(), real.ComputerHand.begin()));
            std::uint64_t human = 0, seen = 0;
            for (int i = 0; i < g.HumanCount; ++i) human |= CardBit(g.HumanHand[i]);
            // Masking with the taken cards tests that they are a subset of the hand: extra cards
            // are fine, a missing one fails.
            EXPECT_EQ(human & real.HumanTookMask, real.HumanTookMask) << "the known cards stay with the human";
            // Every card exactly once: hands, stock, discard.
            auto place = [&seen](CardCode c) {
                EXPECT_FALSE(seen & CardBit(c)) << CardText(c);
                seen |= CardBit(c);
            };
            for (int i = 0; i < g.HumanCount; ++i) place(g.HumanHand[i]);
            for (int i = 0; i < g.ComputerCount; ++i) place(g.ComputerHand[i]);
            for (int i = 0; i < g.StockCount; ++i) place(g.Stock[i]);
            // The discard is merged without the duplicate check, but an overlap would still show
            // in the count below, which would fall short of 36.
            seen |= g.DiscardMask;
            if (l.stockAbove == 0) {
                // The stock is gone (the trump went to the discard here): the human's hand is certain.
                std::uint64_t realHuman = 0;
                for (int i = 0; i < real.HumanCount; ++i) realHuman |= CardBit(real.HumanHand[i]);
                // With stockAbove at 0 only the trump is left in the stock, so no hidden card can
                // be there. The unseen cards outside the discard must then be the human's, and
                // each seed has to give the same hand.
                EXPECT_EQ(human, realHuman);
            } else {
                EXPECT_EQ(__builtin_popcountll(seen), 36);
            }
        }
    }
}

// Accepts a cover decision only if it answers each open card, in slot order, with a different card
// from the hand. With slots 1 and 3 open, covers[0] is judged against slot 1 and covers[1] against
// slot 3; one cover too few or too many fails.
bool DefenceIsLegal(const GameState& s, const DefenceDecision& d) {
    if (d.kind == DefenceDecision::Take) return true;
    if (d.kind == DefenceDecision::Transfer)
        return d.transferIndex >= 0 && d.transferIndex < s.ComputerCount &&
               CanTransferCard(s, s.ComputerHand[d.transferIndex]) && RoomForAttack(s, s.HumanCount) > 0;
    // CanPlayCard judges against DefenceSlot and the turn flag, so a copy is set to the defence
    // and moved from slot to slot, leaving the real state untouched.
    GameState probe = s;
    probe.AttackTurn = false;
    std::uint64_t used = 0;
    int n = 0;
    for (int k = 1; k <= 11; k += 2) {
        if (!s.IsOpenAttackSlot(k)) continue;
        if (n >= d.coverCount) return false;
        const CardCode c = d.covers[n++];
        const bool inHand = std::find(s.ComputerHand.begin(), s.ComputerHand.begin() + s.ComputerCount, c) !=
                            s.ComputerHand.begin() + s.ComputerCount;
        probe.DefenceSlot = k;
        if (!inHand || (used & CardBit(c)) || !CanPlayCard(probe, c)) return false;
        // Remembering the card stops one card from covering two attacks.
        used |= CardBit(c);
    }
    return n == d.coverCount;
}

// The searching level with every answer checked against the rules before the engine sees it.
class CheckedStrong : public ComputerDecider {
public:
    explicit CheckedStrong(std::uint32_t seed) : inner_(seed, 12) {}
    int Attack(const GameState& s) override {
        const int i = inner_.Attack(s);
        // Declining to attack is allowed only with cards on the table; on an empty table the
        // attacker has to lead.
        const bool ok = i == kNone ? s.AttackSlot != 0 : i >= 0 && i < s.ComputerCount && CanPlayCard(s, s.ComputerHand[i]);
        // Faults are collected and the answer is passed on unchanged, so the game goes on and the
        // test reports them at its end.
        if (!ok) faults.push_back("attack " + std::to_string(i) + " in " + FormatState(s));
        return i;
    }
    DefenceDecision Defend(const GameState& s) override {
        const DefenceDecision d = inner_.Defend(s);
        if (!DefenceIsLegal(s, d)) faults.push_back("defence " + Text(d) + " in " + FormatState(s));
        return d;
    }
    int ThrowIns(const GameState& s, std::array<CardCode, 6>& plan) override {
        const int n = inner_.ThrowIns(s, plan);
        // The count is checked first because plan holds six cards; the loop below reads nothing
        // once ok is false.
        bool ok = n >= 0 && n <= std::min(RoomForAttack(s, s.HumanCount), 6);
        for (int i = 0; ok && i < n; ++i) ok = CanPlayCard(s, plan[i]);
        if (!ok) faults.push_back("throw-ins in " + FormatState(s));
        return n;
    }
    std::vector<std::string> faults;

private:
    StrongDecider inner_;
};

TEST(StrongLevel, EveryMoveInWholeGamesIsLegalInBothSeats) {
    for (bool transfer : {true, false}) {
        for (std::uint32_t seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(std::string(transfer ? "transfer" : "throw-in") + " seed " + std::to_string(seed));
            Rig rig(seed);
            rig.cfg.CfgAnimate = false;
            rig.state.TransferVariant = transfer;
            CheckedStrong computer(seed);
            rig.game.SetComputerDecider(&computer);
            SeededRandom human(seed * 31u);
            rig.game.GameNewClick();
            int steps = 0;
            while (rig.score.ScoreGames == 0) {
                // Timer ticks count as steps too, so a game that never reaches a score fails here
                // instead of looping for ever.
                ASSERT_LT(++steps, 3000) << rig.state.MoveHistory;
                // While the timer runs the game is still working through its own steps. The
                // human's choices are looked up only once it has stopped.
                if (rig.timer.active) {
                    rig.game.Timer1Timer();
                    continue;
                }
                const auto legal = LegalHumanChoices(rig.state);
                ASSERT_FALSE(legal.empty()) << rig.state.MoveHistory;
                // The human's seat is the searching level too, seeing only the human's side.
                const HumanChoice c = StrongHumanChoice(rig.state, human.Next(), 12);
                // The searched choice must equal one of the listed legal ones in kind, card index
                // and slot, checked before it is played.
                const bool allowed = std::any_of(legal.begin(), legal.end(), [&c](const HumanChoice& l) {
                    return l.kind == c.kind && l.index == c.index && l.defenceSlot == c.defenceSlot;
                });
                ASSERT_TRUE(allowed) << Text(c) << " in " << FormatState(rig.state);
                PlayHumanChoice(rig.game, c);
                ASSERT_EQ(CheckInvariant(rig.state), "") << rig.state.MoveHistory;
            }
            // Comparing with an empty list, rather than testing the size, makes a failure print
            // the recorded positions.
            EXPECT_EQ(computer.faults, std::vector<std::string>{});
        }
    }
}

}  // namespace
}  // namespace durak::testing

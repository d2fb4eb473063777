// SPDX-License-Identifier: GPL-3.0-or-later
// Flat determinized Monte Carlo over the real engine: every playout runs the game's own rules on a
// quiet table, so the search can never play by rules of its own.
#include "ai/strong_search.h"

#include <algorithm>

#include "ai/attack_choice.h"
#include "ai/deal_sampler.h"
#include "ai/defence_choice.h"
#include "ai/habits.h"
#include "ai/legality.h"
#include "ai/normal_from_either_seat.h"
#include "ai/quiet_table.h"
#include "game/game.h"

namespace durak {

namespace {

// Chooses a move by playing out each candidate action on sampled deals and taking the one with the
// highest sum of wins minus losses. Decide lists the actions from one sample of the public view,
// Search scores them, and Playouts runs a single game through the engine. Within a deal all
// actions meet the same cards, opponent model and seed, so their scores can be compared.
// StrongDecider and StrongMove turn the best action into the form their callers expect.
enum class DecisionKind { Human, Attack, Defend, ThrowIns };

// One type serves all four decisions, and the DecisionKind tells which fields count. A default
// Action means laying no attack card, taking, or throwing in nothing.
struct Action {
    HumanChoice human;
    int attackIndex = kNone;
    DefenceDecision defence;
    std::array<CardCode, 6> plan{};
    int planCount = 0;
};

// The opponent models of the playouts: three habits and today's rules.
constexpr int kModels = 4;
// The entry at kTodaysRules only keeps the index in range; Run chooses no move by it.
constexpr Habit kModelHabits[kModels] = {Habit::Greedy, Habit::Cautious, Habit::ThrowAll, Habit::Greedy};
constexpr int kTodaysRules = 3;
constexpr int kMaxPlayoutMoves = 400;

// Answers the root action at the first question, then plays by its habit.
class RootThenHabit : public ComputerDecider {
public:
    explicit RootThenHabit(HabitDecider& habit) : habit_(habit) {}
    // The action is borrowed, so it must outlive the first question.
    void Arm(const Action* root) { root_ = root; }
    int Attack(const GameState& s) override {
        if (const Action* a = Take()) return a->attackIndex;
        return habit_.Attack(s);
    }
    DefenceDecision Defend(const GameState& s) override {
        if (const Action* a = Take()) return a->defence;
        return habit_.Defend(s);
    }
    int ThrowIns(const GameState& s, std::array<CardCode, 6>& plan) override {
        if (const Action* a = Take()) {
            plan = a->plan;
            return a->planCount;
        }
        return habit_.ThrowIns(s, plan);
    }

private:
    // Hands out the armed action once and clears it, so later questions fall to the habit. It does
    // not check which question is asked: Run must open with the engine call that fits the action's
    // kind.
    const Action* Take() {
        const Action* a = root_;
        root_ = nullptr;
        return a;
    }
    HabitDecider& habit_;
    const Action* root_ = nullptr;
};

class Playouts {
public:
    Playouts()
        : view_(state_),
          game_(state_, cfg_, score_, view_, timer_, platform_, rng_),
          own_(Habit::Greedy, rng_),
          opponent_(Habit::Greedy, rng_),
          root_(own_) {
        cfg_.CfgAnimate = false;
        cfg_.CfgSound = false;
    }

    // +1 when the seat wins the game played on from `start` after `action`, -1 when it loses, else 0.
    int Run(const GameState& start, Side seat, DecisionKind kind, const Action& action, int model,
            std::uint32_t seed) {
        // The view, the engine and this loop all work on the one state_, so each playout
        // overwrites it in place. The platform's end flag and the timer are reset as well, or the
        // last game's end would stop this one at once.
        state_ = start;
        platform_.ended = false;
        timer_.active = false;
        rng_.Seed(seed);
        const Habit habit = kModelHabits[model];
        opponent_.SetHabit(habit);
        if (seat == kComputer) {
            root_.Arm(&action);
            game_.SetComputerDecider(&root_);
            // The engine must be entered where it asks the question the root action answers:
            // throw-ins have their own entry, attack and defence share ComputerReply.
            if (kind == DecisionKind::ThrowIns)
                game_.ComputerThrowIn();
            else
                game_.ComputerReply();
        } else {
            // A null decider leaves the engine to today's rules.
            game_.SetComputerDecider(model == kTodaysRules ? nullptr : &opponent_);
            PlayHumanChoice(game_, action.human);
        }
        // Each turn of the loop is one move of the human's seat; the computer's replies run inside
        // the engine call. The cap stops a game that would not end, which then scores 0.
        for (int moves = 0; !platform_.ended && moves < kMaxPlayoutMoves; ++moves) {
            const std::vector<HumanChoice> legal = LegalHumanChoices(state_);
            if (legal.empty()) break;
            HumanChoice choice;
            // The human's seat is the searching side here, so it goes on greedily; in the other
            // branches it is the opponent and follows the model.
            if (seat == kHuman)
                choice = ChooseByHabit(Habit::Greedy, state_, legal, rng_);
            else if (model == kTodaysRules)
                choice = NormalHumanChoice(state_, legal, rng_);
            else
                choice = ChooseByHabit(habit, state_, legal, rng_);
            PlayHumanChoice(game_, choice);
        }
        if (!platform_.ended || platform_.outcome == 0) return 0;
        // Outcome 1 is a win for the human; with 0 already handled, anything else is the
        // computer's.
        const int winner = platform_.outcome == 1 ? kHuman : kComputer;
        return winner == seat ? 1 : -1;
    }

private:
    // Members are built in the order they are declared, so state_, rng_ and the quiet seams must
    // stay above the engine and the deciders that are given references to them.
    GameState state_;
    Settings cfg_;
    Score score_;
    SeededRandom rng_{1};
    QuietView view_;
    QuietTimer timer_;
    QuietPlatform platform_;
    Game game_;
    HabitDecider own_;
    HabitDecider opponent_;
    RootThenHabit root_;
};

std::size_t Search(const PublicView& v, DecisionKind kind, const std::vector<Action>& actions, std::uint32_t seed,
                   int playouts) {
    const int n = static_cast<int>(actions.size());
    // A lone action needs no playouts, and an empty list must not reach the division below.
    if (n <= 1) return 0;
    SeededRandom master(seed);
    // The budget is shared among the actions: 300 playouts over 7 actions give 42 deals, 294
    // games. With fewer playouts than actions one deal is still played, so the budget can be
    // exceeded.
    const int deals = std::max(1, playouts / n);
    std::vector<int> total(n, 0);
    Playouts table;
    for (int d = 0; d < deals; ++d) {
        const GameState sample = SampleDeal(v, master);
        const int model = master.Below(kModels);
        const std::uint32_t playoutSeed = master.Next();
        for (int a = 0; a < n; ++a) total[a] += table.Run(sample, v.seat, kind, actions[a], model, playoutSeed);
    }
    // max_element returns the first maximum, so a tie goes to the action listed earlier; the order
    // of the lists below matters.
    return static_cast<std::size_t>(std::max_element(total.begin(), total.end()) - total.begin());
}

// --- The actions of each decision, from a sampled position (its own hand and table are the real ones) ---

std::vector<Action> AttackActions(const GameState& g) {
    std::vector<Action> out;
    for (int i = 0; i < g.ComputerCount; ++i)
        if (CanPlayCard(g, g.ComputerHand[i])) {
            Action a;
            a.attackIndex = i;
            out.push_back(a);
        }
    // A lead must lay a card, so passing is offered only once attack cards are down, or when there
    // is nothing to lay. The list is therefore never empty.
    if (g.AttackSlot != 0 || out.empty()) out.push_back(Action{});
    return out;
}

// Covers are compared in slot order and only up to coverCount; the entries beyond it carry no
// meaning.
bool SamePlan(const DefenceDecision& a, const DefenceDecision& b) {
    return a.coverCount == b.coverCount && std::equal(a.covers.begin(), a.covers.begin() + a.coverCount, b.covers.begin());
}

// Covers for every open card, each the cheapest left that beats it; false when one cannot be covered.
bool CheapestCovers(const GameState& g, bool plainFirst, DefenceDecision& d) {
    d = DefenceDecision{};
    d.kind = DefenceDecision::Cover;
    GameState probe = g;
    // CanPlayCard reads the card as a cover of DefenceSlot only while AttackTurn is false.
    probe.AttackTurn = false;
    std::uint64_t used = 0;
    auto cost = [&](CardCode c) { return CardValue(g, c) + (plainFirst && g.IsTrump(c) ? 100 : 0); };
    for (int k = 1; k <= 11; k += 2) {
        if (!g.IsOpenAttackSlot(k)) continue;
        probe.DefenceSlot = k;
        CardCode best = kNoCard;
        for (int i = 0; i < g.ComputerCount; ++i) {
            const CardCode c = g.ComputerHand[i];
            // The mask of used cards keeps one card from covering two attacks.
            if ((used & CardBit(c)) || !CanPlayCard(probe, c)) continue;
            if (best == kNoCard || cost(c) < cost(best)) best = c;
        }
        if (best == kNoCard) return false;
        used |= CardBit(best);
        d.covers[d.coverCount++] = best;
    }
    return d.coverCount > 0;
}

// Today's rules' covers, planned as the engine plans them.
bool TodaysCovers(const GameState& g, DefenceDecision& d) {
    d = DefenceDecision{};
    d.kind = DefenceDecision::Cover;
    GameState w = g;
    w.AttackTurn = false;
    int open = 0;
    for (int k = 11; k >= 1; k -= 2)
        if (w.IsOpenAttackSlot(k)) {
            ++open;
            w.DefenceSlot = k;
        }
    while (d.coverCount < open) {
        const int index = ChooseCoverCard(w);
        if (index == kNone) return false;
        d.covers[d.coverCount++] = w.ComputerHand[index];
        w.DefenceSlot += 2;
        // The copy's hand shrinks with each cover, so the next call chooses among the cards still
        // left.
        for (int i = index; i < w.ComputerCount - 1; ++i) w.ComputerHand[i] = w.ComputerHand[i + 1];
        w.ComputerCount -= 1;
    }
    return open > 0;
}

std::vector<Action> DefendActions(const GameState& g) {
    std::vector<Action> out;
    if (RoomForAttack(g, g.HumanCount) > 0)
        for (int i = 0; i < g.ComputerCount; ++i)
            if (CanTransferCard(g, g.ComputerHand[i])) {
                Action a;
                a.defence.kind = DefenceDecision::Transfer;
                a.defence.transferIndex = i;
                out.push_back(a);
            }
    std::vector<DefenceDecision> plans;
    // Equal plans are dropped, as each copy would take a share of the playouts without adding a
    // choice.
    auto add = [&plans](const DefenceDecision& d) {
        for (const DefenceDecision& p : plans)
            if (SamePlan(p, d)) return;
        plans.push_back(d);
    };
    DefenceDecision d;
    if (CheapestCovers(g, false, d)) add(d);
    if (CheapestCovers(g, true, d)) add(d);
    if (TodaysCovers(g, d)) add(d);
    int open = 0;
    for (int k = 1; k <= 11; k += 2) open += g.IsOpenAttackSlot(k) ? 1 : 0;
    // Against a single open card every card that beats it is tried. Against several, only the
    // plans above are, which keeps the list short and leaves more deals for each action.
    if (open == 1) {
        GameState probe = g;
        probe.AttackTurn = false;
        probe.DefenceSlot = g.LowestOpenAttackSlot();
        for (int i = 0; i < g.ComputerCount; ++i)
            if (CanPlayCard(probe, g.ComputerHand[i])) {
                DefenceDecision one;
                one.kind = DefenceDecision::Cover;
                one.covers[0] = g.ComputerHand[i];
                one.coverCount = 1;
                add(one);
            }
    }
    for (const DefenceDecision& p : plans) {
        Action a;
        a.defence = p;
        out.push_back(a);
    }
    // Listed last, so taking wins only when it scores strictly better than every transfer and
    // cover.
    out.push_back(Action{});  // take
    return out;
}

std::vector<Action> ThrowInActions(const GameState& g) {
    std::vector<CardCode> cards;
    for (int i = 0; i < g.ComputerCount; ++i)
        if (CanPlayCard(g, g.ComputerHand[i])) cards.push_back(g.ComputerHand[i]);
    // Sorted by worth, the candidates are the prefixes of this list: with a plain 7, a plain 9 and
    // a trump 7 (worth 7, 9 and 27) and room for three, the plans are none, 7, 7 9, and 7 9 with
    // the trump.
    std::stable_sort(cards.begin(), cards.end(), [&g](CardCode a, CardCode b) { return CardValue(g, a) < CardValue(g, b); });
    // Six is the size of the plan array, which the copies below must not overrun.
    const int limit = std::min({RoomForAttack(g, g.HumanCount), 6, static_cast<int>(cards.size())});
    std::vector<Action> out;
    for (int k = 0; k <= limit; ++k) {
        Action a;
        std::copy(cards.begin(), cards.begin() + k, a.plan.begin());
        a.planCount = k;
        out.push_back(a);
    }
    // PlanThrowIns writes its plan into the state it is given, so it works on a copy. Its plan
    // joins the list only if no prefix has the same cards in the same order.
    GameState w = g;
    PlanThrowIns(w);
    Action today;
    std::copy(w.ComputerPlan.begin(), w.ComputerPlan.begin() + w.ComputerPlanCount, today.plan.begin());
    today.planCount = w.ComputerPlanCount;
    const bool known = std::any_of(out.begin(), out.end(), [&today](const Action& a) {
        return a.planCount == today.planCount && std::equal(a.plan.begin(), a.plan.begin() + a.planCount, today.plan.begin());
    });
    if (!known) out.push_back(today);
    return out;
}

std::vector<Action> HumanActions(const GameState& g) {
    std::vector<Action> out;
    for (const HumanChoice& c : LegalHumanChoices(g)) {
        Action a;
        a.human = c;
        out.push_back(a);
    }
    return out;
}

struct Decision {
    DecisionKind kind;
    std::vector<Action> actions;
    std::size_t best = 0;
};

Decision Decide(const PublicView& v, DecisionKind kind, std::uint32_t seed, int playouts) {
    // The actions depend on the own hand and the table alone: any sample lists them.
    SeededRandom listing(seed ^ 0x5bd1e995u);
    // The altered seed gives this sample a stream of its own, apart from the one Search starts
    // from the same seed.
    const GameState g = SampleDeal(v, listing);
    Decision d{kind, {}, 0};
    switch (kind) {
        case DecisionKind::Human: d.actions = HumanActions(g); break;
        case DecisionKind::Attack: d.actions = AttackActions(g); break;
        case DecisionKind::Defend: d.actions = DefendActions(g); break;
        case DecisionKind::ThrowIns: d.actions = ThrowInActions(g); break;
    }
    // With no actions `best` points at nothing, so callers test for an empty list before they
    // index it.
    if (d.actions.empty()) return d;
    d.best = Search(v, kind, d.actions, seed, playouts);
    return d;
}

}  // namespace

// Each question draws a new seed from rng_, so the answers depend on the order of the questions as
// well as on the first seed. searched_ records whether there was more than one action to weigh.
int StrongDecider::Attack(const GameState& s) {
    const Decision d = Decide(MakePublicView(s, kComputer), DecisionKind::Attack, rng_.Next(), playouts_);
    searched_ = d.actions.size() > 1;
    return d.actions.empty() ? kNone : d.actions[d.best].attackIndex;
}

DefenceDecision StrongDecider::Defend(const GameState& s) {
    const Decision d = Decide(MakePublicView(s, kComputer), DecisionKind::Defend, rng_.Next(), playouts_);
    searched_ = d.actions.size() > 1;
    return d.actions.empty() ? DefenceDecision{} : d.actions[d.best].defence;
}

int StrongDecider::ThrowIns(const GameState& s, std::array<CardCode, 6>& plan) {
    const Decision d = Decide(MakePublicView(s, kComputer), DecisionKind::ThrowIns, rng_.Next(), playouts_);
    searched_ = d.actions.size() > 1;
    if (d.actions.empty()) return 0;
    plan = d.actions[d.best].plan;
    return d.actions[d.best].planCount;
}

// The state passes through the human's public view first, so the computer's actual hand does not
// steer the advice.
HumanChoice StrongHumanChoice(const GameState& s, std::uint32_t seed, int playouts, bool* searched) {
    return StrongMove(MakePublicView(s, kHuman), seed, playouts, searched);
}

// Serves either seat and answers in the human's form of a move even for the computer's. `searched`
// may be null; it is set true only when more than one action was weighed.
HumanChoice StrongMove(const PublicView& v, std::uint32_t seed, int playouts, bool* searched) {
    if (searched) *searched = false;
    if (v.seat == kHuman) {
        const Decision d = Decide(v, DecisionKind::Human, seed, playouts);
        if (searched) *searched = d.actions.size() > 1;
        return d.actions.empty() ? HumanChoice{HumanChoice::Button} : d.actions[d.best].human;
    }
    HumanChoice button{HumanChoice::Button};
    // Plans name cards while a HumanChoice names a place in the hand, so the card is looked up
    // again.
    auto indexOf = [&v](CardCode c) {
        for (int i = 0; i < v.handCount; ++i)
            if (v.hand[i] == c) return i;
        return -1;
    };
    if (v.attacker == kComputer) {
        const DecisionKind kind = v.humanTakes ? DecisionKind::ThrowIns : DecisionKind::Attack;
        const Decision d = Decide(v, kind, seed, playouts);
        if (searched) *searched = d.actions.size() > 1;
        if (d.actions.empty()) return button;
        const Action& a = d.actions[d.best];
        // A HumanChoice lays one card, so only the plan's first card is returned; an empty plan
        // becomes the button.
        if (kind == DecisionKind::ThrowIns)
            return a.planCount > 0 ? HumanChoice{HumanChoice::Attack, indexOf(a.plan[0])} : button;
        return a.attackIndex != kNone ? HumanChoice{HumanChoice::Attack, a.attackIndex} : button;
    }
    if (v.computerTakes) return button;
    const Decision d = Decide(v, DecisionKind::Defend, seed, playouts);
    if (searched) *searched = d.actions.size() > 1;
    if (d.actions.empty()) return button;
    const DefenceDecision& dd = d.actions[d.best].defence;
    if (dd.kind == DefenceDecision::Transfer) return {HumanChoice::Transfer, dd.transferIndex};
    if (dd.kind == DefenceDecision::Cover) {
        // Cover plans start at the lowest open slot, so covers[0] belongs to the first attack card
        // without a cover: with slots 1 to 3 filled and 4 empty, that is slot 3.
        int slot = 1;
        while (slot <= 11 && !(IsCard(v.table[slot]) && !IsCard(v.table[slot + 1]))) slot += 2;
        return {HumanChoice::Cover, indexOf(dd.covers[0]), slot};
    }
    return button;
}

}  // namespace durak

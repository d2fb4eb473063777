// SPDX-License-Identifier: GPL-3.0-or-later
// The strength bench: two players over many deals through the real engine, headless, no window,
// animation off. Player A and B may each be normal (today's computer), strong, easy, greedy or random.
//   durak-strength --a strong --b normal --variant transfer --deal fair --deals 2000 --seed 7
// --deal fair plays every deal twice, the seats swapped, on a plain uniform shuffle; --deal rigged
// plays today's deal once, player A in the computer's seat. The deal, the players' own chances and
// samplings come from separate seeded streams, so a change of player never changes the deals.
// The last line printed is one JSON object with the results and the times of searched decisions; a
// line before it on standard error gives the games with A in the computer's seat alone, as a level
// meets a player in the game itself.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ai/attack_choice.h"
#include "ai/defence_choice.h"
#include "ai/habits.h"
#include "ai/human_choices.h"
#include "ai/legality.h"
#include "ai/normal_from_either_seat.h"
#include "ai/quiet_table.h"
#include "ai/strong_search.h"
#include "game/game.h"

namespace {

using namespace durak;
using Clock = std::chrono::steady_clock;

// CPU time of this thread, ms: what a decision costs on one core whatever else the machine runs.
double ThreadCpuMs() {
    // Only the difference of two readings on the same thread means anything. 2 s and 500000000 ns
    // give 2000 + 500 = 2500 ms.
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Times {
    // The two grow together, one entry each per searched decision.
    std::vector<double> wall, cpu;
};

const char* const kUsage =
    "usage: durak-strength --a PLAYER --b PLAYER [--variant transfer|throwin] [--deal fair|rigged] "
    "[--deals N] [--seed S] [--playouts K]\n"
    "players: normal, strong, easy, greedy, random\n";

// A name added here needs its own branch in both the Player constructor and Player::Choose:
// without one, the constructor falls through to random and Choose to strong.
const char* const kPlayers[] = {"normal", "strong", "easy", "greedy", "random"};

struct Options {
    // Empty means not given; ParseArgs requires both.
    std::string a, b;
    bool transfer = true;
    bool fair = true;
    long deals = 100;
    std::uint32_t seed = 1;
    int playouts = kStrongPlayouts;
};

// Digits only, refused as soon as the value passes max, so out cannot wrap with the limits used
// here. Zero is accepted; the callers that need at least 1 test n > 0 themselves.
bool ParseNumber(const std::string& text, unsigned long long max, unsigned long long& out) {
    if (text.empty() || text.size() > 20) return false;
    out = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        out = out * 10 + static_cast<unsigned>(c - '0');
        if (out > max) return false;
    }
    return true;
}

bool KnownPlayer(const std::string& name) {
    return std::find(std::begin(kPlayers), std::end(kPlayers), name) != std::end(kPlayers);
}

std::optional<Options> ParseArgs(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Every option takes a value, so a missing one is caught before the option's name is
        // looked at.
        if (i + 1 >= argc) return std::nullopt;
        const std::string v = argv[++i];
        unsigned long long n = 0;
        // Each condition tests the name and the value together, so a known option with a bad value
        // falls through to the last else just like an unknown option. A repeated option keeps its
        // last value.
        if (arg == "--a" && KnownPlayer(v)) o.a = v;
        else if (arg == "--b" && KnownPlayer(v)) o.b = v;
        else if (arg == "--variant" && (v == "transfer" || v == "throwin")) o.transfer = v == "transfer";
        else if (arg == "--deal" && (v == "fair" || v == "rigged")) o.fair = v == "fair";
        else if (arg == "--deals" && ParseNumber(v, 10000000, n) && n > 0) o.deals = static_cast<long>(n);
        else if (arg == "--seed" && ParseNumber(v, 0xFFFFFFFFull, n)) o.seed = static_cast<std::uint32_t>(n);
        else if (arg == "--playouts" && ParseNumber(v, 1000000, n) && n > 0) o.playouts = static_cast<int>(n);
        else return std::nullopt;
    }
    if (o.a.empty() || o.b.empty()) return std::nullopt;
    return o;
}

// Packs a into the high half and b into the low half, so (1, 2) and (2, 1) start out different,
// then scrambles so that neighbouring deal numbers give unrelated seeds. Each step can be undone
// (shift-XOR, odd multiplier), so different pairs stay different until the final cut to 32 bits,
// where two may meet.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b) {
    std::uint64_t x = (std::uint64_t{a} << 32) ^ b ^ 0x9E3779B97F4A7C15ull;
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdull;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ull;
    x ^= x >> 33;
    return static_cast<std::uint32_t>(x);
}

// Today's rules in the computer's seat with their random stops drawn from the player's own stream.
class TodaysRules : public ComputerDecider {
public:
    explicit TodaysRules(RandomSource& rng) : rng_(rng) {}
    int Attack(const GameState& s) override { return ChooseAttackCard(s, rng_); }
    DefenceDecision Defend(const GameState& s) override {
        DefenceDecision d;
        // A transfer comes first, and only with room for another attack card and at least one card
        // that can transfer. When ChooseTransferCard still declines with kNone, control goes on to
        // covering.
        if (RoomForAttack(s, s.HumanCount) > 0) {
            bool can = false;
            for (int i = 0; i < s.ComputerCount; ++i) can |= CanTransferCard(s, s.ComputerHand[i]);
            if (can) {
                const int t = ChooseTransferCard(s);
                if (t != kNone) {
                    d.kind = DefenceDecision::Transfer;
                    d.transferIndex = t;
                    return d;
                }
            }
        }
        // The whole defence is planned in one call, so it is played out on a copy: each cover
        // chosen changes the slot and the hand that the next choice sees.
        GameState w = s;
        w.TransferOpen = false;
        int open = 0;
        // Going down from 11 leaves DefenceSlot at the lowest open slot. With 5 and 7 open, k = 7
        // sets it to 7, then k = 5 sets it to 5, and open is 2. The loop below then covers 5 and
        // steps to 7, which relies on the open slots following one another by two.
        for (int k = 11; k >= 1; k -= 2)
            if (w.IsOpenAttackSlot(k)) {
                ++open;
                w.DefenceSlot = k;
            }
        d.kind = DefenceDecision::Cover;
        while (d.coverCount < open) {
            const int index = ChooseCoverCard(w);
            // All or nothing: one attack card without a cover drops the covers planned so far and
            // returns a default decision.
            if (index == kNone) return DefenceDecision{};
            // Stored as a card code, not an index, because removing the card shifts the later
            // ones: after index 0 of a three-card hand is used, the old index 1 is the new 0.
            d.covers[d.coverCount++] = w.ComputerHand[index];
            w.DefenceSlot += 2;
            for (int i = index; i < w.ComputerCount - 1; ++i) w.ComputerHand[i] = w.ComputerHand[i + 1];
            w.ComputerCount -= 1;
        }
        return d;
    }
    int ThrowIns(const GameState& s, std::array<CardCode, 6>& plan) override {
        // The plan is read back from the state after PlanThrowIns, so it runs on a copy and the
        // real game is left alone. Entries of plan past the returned count are not written.
        GameState w = s;
        PlanThrowIns(w);
        std::copy(w.ComputerPlan.begin(), w.ComputerPlan.begin() + w.ComputerPlanCount, plan.begin());
        return w.ComputerPlanCount;
    }

private:
    // Belongs to the Player that made this decider, so that Player must outlive it and stay where
    // it was built.
    RandomSource& rng_;
};

// Times the searched decisions of a decider.
class TimedStrong : public ComputerDecider {
public:
    TimedStrong(std::uint32_t seed, int playouts, Times& times) : inner_(seed, playouts), times_(times) {}
    template <class F>
    auto Timed(F f) {
        const auto start = Clock::now();
        const double cpu = ThreadCpuMs();
        auto result = f();
        // Can be asked only after f() has run, since it tells about the decision just made.
        // Decisions settled without a search are left out, or they would pull the percentiles
        // down.
        if (inner_.LastSearched()) {
            times_.wall.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            times_.cpu.push_back(ThreadCpuMs() - cpu);
        }
        return result;
    }
    int Attack(const GameState& s) override {
        return Timed([&] { return inner_.Attack(s); });
    }
    DefenceDecision Defend(const GameState& s) override {
        return Timed([&] { return inner_.Defend(s); });
    }
    int ThrowIns(const GameState& s, std::array<CardCode, 6>& plan) override {
        return Timed([&] { return inner_.ThrowIns(s, plan); });
    }

private:
    StrongDecider inner_;
    // Owned by main, so the samples of many games gather in one place although a new decider is
    // made for each.
    Times& times_;
};

// One player for one game, in one seat.
class Player {
public:
    Player(const std::string& name, std::uint32_t seed, int playouts, Times& times)
        : name_(name), rng_(seed), playouts_(playouts), times_(times) {
        // Every player gets a decider for the computer's seat, even when this game puts it in the
        // human's, where Choose is used instead. Strong and easy draw one number from rng_ as
        // their own seed; the others are handed rng_ itself.
        if (name == "normal") decider_ = std::make_unique<TodaysRules>(rng_);
        else if (name == "strong") decider_ = std::make_unique<TimedStrong>(rng_.Next(), playouts, times);
        else if (name == "easy") decider_ = std::make_unique<EasyDecider>(rng_.Next());
        else if (name == "greedy") decider_ = std::make_unique<HabitDecider>(Habit::Greedy, rng_);
        else decider_ = std::make_unique<HabitDecider>(Habit::Random, rng_);
    }
    // The Player keeps ownership, so it must outlive the Game that is given this pointer.
    ComputerDecider* Decider() { return decider_.get(); }
    HumanChoice Choose(const GameState& s, const std::vector<HumanChoice>& legal) {
        if (name_ == "normal") return NormalHumanChoice(s, legal, rng_);
        if (name_ == "easy") return EasyChoice(s, legal, rng_);
        if (name_ == "greedy") return ChooseByHabit(Habit::Greedy, s, legal, rng_);
        if (name_ == "random") return ChooseByHabit(Habit::Random, s, legal, rng_);
        const auto start = Clock::now();
        const double cpu = ThreadCpuMs();
        bool searched = false;
        // Reached by strong alone, the one name not tested above. It does not use legal and draws
        // a new seed for each choice, whether or not a search follows.
        const HumanChoice c = StrongHumanChoice(s, rng_.Next(), playouts_, &searched);
        if (searched) {
            times_.wall.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            times_.cpu.push_back(ThreadCpuMs() - cpu);
        }
        return c;
    }

private:
    std::string name_;
    // Must stay declared before decider_: it has to exist before a decider is made from it and be
    // destroyed after that decider.
    SeededRandom rng_;
    int playouts_;
    Times& times_;
    std::unique_ptr<ComputerDecider> decider_;
};

// Plays one game: returns the winner's seat (kNobody for a draw), or -1 when it does not end.
int PlayGame(const Options& o, std::uint32_t dealSeed, Player& computer, Player& human) {
    // Everything here is new for each game, so a game that hangs leaves nothing behind for the
    // next one; that is why main can go on after it. The objects passed to game are declared
    // before it and so outlive it.
    GameState state;
    Settings cfg;
    cfg.CfgAnimate = false;
    cfg.CfgSound = false;
    cfg.FairDeal = o.fair;
    Score score;
    SeededRandom dealRng(dealSeed);
    QuietView view(state);
    QuietTimer timer;
    QuietPlatform platform;
    Game game(state, cfg, score, view, timer, platform, dealRng);
    game.SetComputerDecider(computer.Decider());
    // The decider and the variant are both in place before GameNewClick starts the game.
    state.TransferVariant = o.transfer;
    game.GameNewClick();
    // The limit counts timer ticks and human moves alike.
    for (int moves = 0; moves < 5000 && !platform.ended; ++moves) {
        // A running timer goes first and is fired at once, without waiting; the human is asked
        // only when no timer is pending.
        if (timer.active) {
            game.Timer1Timer();
            continue;
        }
        const std::vector<HumanChoice> legal = LegalHumanChoices(state);
        // No timer, no legal choice and no result: nothing could ever move the game on.
        if (legal.empty()) {
            if (std::getenv("DURAK_STRENGTH_DEBUG")) std::fprintf(stderr, "stuck: in progress %d anim %d timer %d humans %d computers %d history %s\n", state.GameInProgress, state.Animation, timer.active, state.HumanCount, state.ComputerCount, state.MoveHistory.c_str());
            return -1;
        }
        PlayHumanChoice(game, human.Choose(state, legal));
    }
    if (!platform.ended) return -1;
    return platform.outcome == 1 ? kHuman : platform.outcome == 2 ? kComputer : kNobody;
}

struct Percentiles {
    double p50 = 0, p99 = 0, max = 0;
};

// Takes its vector by value, so sorting leaves the caller's samples in order. No samples, as with
// a player that never searches, gives zeros.
Percentiles Measure(std::vector<double> t) {
    Percentiles p;
    if (t.empty()) return p;
    std::sort(t.begin(), t.end());
    // Picks the nearest sample by rounding the position, without interpolating. For 1, 2, 3, 10
    // the median position is 0.5 * 3 + 0.5 = 2, so p50 is 3; for p99 it is 3.47, cut to 3, so p99
    // is 10.
    auto at = [&t](double q) { return t[std::min(t.size() - 1, static_cast<std::size_t>(q * (t.size() - 1) + 0.5))]; };
    p.p50 = at(0.5);
    p.p99 = at(0.99);
    p.max = t.back();
    return p;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> parsed = ParseArgs(argc, argv);
    if (!parsed) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const Options o = *parsed;
    Times timesA, timesB;
    long games = 0, aWon = 0, bWon = 0, draws = 0, unfinished = 0;
    long aWonAsComputer = 0, bWonAsHuman = 0;  // the game as shipped: A in the computer's seat
    const auto start = Clock::now();
    for (long d = 0; d < o.deals; ++d) {
        // Depends only on the seed and the deal number, so both rounds, and runs with other
        // players, get the same deal seed.
        const std::uint32_t dealSeed = Mix(o.seed, static_cast<std::uint32_t>(d));
        for (int round = 0; round < (o.fair ? 2 : 1); ++round) {
            // Round 0: A in the computer's seat; round 1: the seats swapped.
            Player a(o.a, Mix(o.seed ^ 0xA5A5A5A5u, static_cast<std::uint32_t>(2 * d + round)), o.playouts, timesA);
            // The XOR constants are each other's complement, so A and B never mix the same input.
            // 2 * d + round gives each game its own number: deal 3 uses 6 and 7.
            Player b(o.b, Mix(o.seed ^ 0x5A5A5A5Au, static_cast<std::uint32_t>(2 * d + round)), o.playouts, timesB);
            Player& computer = round == 0 ? a : b;
            Player& human = round == 0 ? b : a;
            const int winner = PlayGame(o, dealSeed, computer, human);
            ++games;
            if (winner < 0) {
                ++unfinished;
                // Counted as a draw too, so a_won + b_won + draws always equals games.
                ++draws;
                std::fprintf(stderr, "deal %ld round %d did not end\n", d, round);
                continue;
            }
            const int aSeat = round == 0 ? kComputer : kHuman;
            if (winner == kNobody) ++draws;
            else if (winner == aSeat) ++aWon;
            else ++bWon;
            // Round 0 only: in a fair run the swapped game is left out, in a rigged run there is
            // no other round.
            if (round == 0 && winner == kComputer) ++aWonAsComputer;
            if (round == 0 && winner == kHuman) ++bWonAsHuman;
        }
        if ((d + 1) % 50 == 0)
            std::fprintf(stderr, "%ld deals: a %ld, b %ld, draws %ld (%.0f s)\n", d + 1, aWon, bWon, draws,
                         std::chrono::duration<double>(Clock::now() - start).count());
    }
    // Each deal has one round-0 game, so o.deals is the right total; draws and unfinished games
    // are what a and b leave over.
    std::fprintf(stderr, "with A in the computer's seat: a %ld, b %ld of %ld games\n", aWonAsComputer, bWonAsHuman,
                 o.deals);
    // Wall times go into the JSON line; CPU times are printed only to standard error.
    const Percentiles pa = Measure(timesA.wall), pb = Measure(timesB.wall);
    const Percentiles ca = Measure(timesA.cpu), cb = Measure(timesB.cpu);
    std::fprintf(stderr, "thread CPU ms per searched decision: a p50 %.3f p99 %.3f max %.3f; b p50 %.3f p99 %.3f max %.3f\n",
                 ca.p50, ca.p99, ca.max, cb.p50, cb.p99, cb.max);
    std::printf(
        "{\"games\": %ld, \"a_won\": %ld, \"b_won\": %ld, \"draws\": %ld, "
        "\"a_decision_ms\": {\"p50\": %.3f, \"p99\": %.3f, \"max\": %.3f}, "
        "\"b_decision_ms\": {\"p50\": %.3f, \"p99\": %.3f, \"max\": %.3f}}\n",
        games, aWon, bWon, draws, pa.p50, pa.p99, pa.max, pb.p50, pb.p99, pb.max);
    return unfinished ? 1 : 0;
}

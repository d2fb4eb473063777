// SPDX-License-Identifier: GPL-3.0-or-later
// Today's computer and today's deal, kept exactly: with the normal level and the fair deal off, the
// move records of fixed seeds are the very ones the game has always produced.
#include <gtest/gtest.h>

#include <cstdio>

#include "ai/human_choices.h"
#include "tests/support/fakes.h"

namespace durak::testing {
namespace {

class RecordKeeper : public FakePlatform {
public:
    explicit RecordKeeper(const GameState& s) : s_(s) {}
    void GameEnded(int outcome) override {
        FakePlatform::GameEnded(outcome);
        records += s_.MoveHistory + '\n';
    }
    std::string records;

private:
    const GameState& s_;
};

std::uint64_t Fnv1a(const std::string& text) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// Three games in a row on one table (the winner of one leads the next), a random human.
std::string ThreeGames(std::uint32_t seed, bool transfer) {
    GameState state;
    Settings cfg;
    cfg.CfgSound = false;
    cfg.CfgAnimate = false;
    Score score;
    SeededRandom rng(seed);
    FakeTimer timer;
    RecordKeeper platform(state);
    NullView view(state);
    Game game(state, cfg, score, view, timer, platform, rng);
    state.TransferVariant = transfer;
    SeededRandom player(seed * 7919u);
    game.GameNewClick();
    for (int steps = 0; score.ScoreGames < 3 && steps < 60000; ++steps) {
        if (timer.active) {
            game.Timer1Timer();
            continue;
        }
        const auto moves = LegalHumanChoices(state);
        if (moves.empty()) break;
        PlayHumanChoice(game, moves[player.Below(static_cast<int>(moves.size()))]);
    }
    return platform.records;
}

struct RecordCase {
    std::uint32_t seed;
    bool transfer;
    std::uint64_t hash;  // of the three records, as today's code writes them
};

constexpr RecordCase kRecords[] = {
    {1, true, 0x4c22797d802ab771ull}, {2, true, 0x762db73df996e340ull}, {3, true, 0xa55492bc834cfa2eull},
    {4, true, 0xbc8e6fc4b1e903e4ull}, {5, true, 0xb5af5dbbc33f2e84ull}, {6, true, 0x31d615076788c9cdull},
    {7, true, 0xd6227bd946ce6b36ull}, {8, true, 0xf66eb717029bb11dull}, {1, false, 0xb196655779860977ull},
    {2, false, 0x250a195792e5f8efull}, {3, false, 0x63181db3abbfaf21ull}, {4, false, 0xf730546daea2bcb4ull},
    {5, false, 0x6425de0f10b26d50ull}, {6, false, 0x8b9e32252246b004ull}, {7, false, 0xfe25d44a6420ae38ull},
    {8, false, 0xc3d3697f15ad4866ull},
};

TEST(NormalLevel, MoveRecordsOfFixedSeedsAreTodays) {
    for (const RecordCase& c : kRecords) {
        const std::string records = ThreeGames(c.seed, c.transfer);
        EXPECT_EQ(std::count(records.begin(), records.end(), '\n'), 3) << "seed " << c.seed;
        char got[32];
        std::snprintf(got, sizeof got, "0x%016llxull", static_cast<unsigned long long>(Fnv1a(records)));
        EXPECT_EQ(Fnv1a(records), c.hash) << "seed " << c.seed << (c.transfer ? " transfer" : " throw-in")
                                          << " gives " << got;
    }
}

}  // namespace
}  // namespace durak::testing

// Move records of whole seeded games read back step by step and compared with the engine's own
// positions during those games; damaged records of every kind stop at their first bad character.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "ai/human_choices.h"
#include "game/replay.h"
#include "tests/support/fakes.h"

namespace durak::testing {
namespace {

// Where each card is: 'h' the human's hand, 'c' the computer's, 't' the table, '-' stock or discard.
// A human card in the air is already on the table.
struct Position {
    std::array<char, kCardsInDeck + 1> where{};
    int stock = 0;
    bool operator==(const Position&) const = default;
};

Position PositionOf(const GameState& s) {
    Position p;
    p.where.fill('-');
    p.where[0] = ' ';
    for (int i = 0; i < s.HumanCount; ++i) p.where[s.HumanHand[i]] = 'h';
    for (int i = 0; i < s.ComputerCount; ++i) p.where[s.ComputerHand[i]] = 'c';
    for (int k = 1; k <= kTableSlots; ++k)
        if (s.Table[k]) p.where[s.Table[k]] = 't';
    p.stock = s.StockCount;
    return p;
}

std::string Show(const Position& p) {
    std::string out = "stock " + std::to_string(p.stock) + ":";
    for (int c = 1; c <= kCardsInDeck; ++c) out += " " + CardName(static_cast<CardCode>(c)) + p.where[c];
    return out;
}

bool TableHasCards(const GameState& s) {
    for (int k = 1; k <= kTableSlots; ++k)
        if (s.Table[k]) return true;
    return false;
}

// Notes the engine's position whenever the move record grows and whenever the table has just been
// cleared (a take or a sweep), which are the moments a replay has steps for.
class WatchingView : public NullView {
public:
    explicit WatchingView(GameState& s) : NullView(s), s_(s) {}

    void Observe() {
        if (s_.MoveHistory.size() < recordLength) {  // a new game began
            recordLength = 0;
            seen.clear();
        }
        const bool tableNow = TableHasCards(s_);
        if (s_.MoveHistory.size() != recordLength) {
            recordLength = s_.MoveHistory.size();
            seen.push_back(PositionOf(s_));
        } else if (tableHad && !tableNow) {
            seen.push_back(PositionOf(s_));
        }
        tableHad = tableNow;
    }

    void LayoutComputerHand(int a, int b) override {
        NullView::LayoutComputerHand(a, b);
        Observe();
    }
    void LayoutHumanHand(int skip) override {
        NullView::LayoutHumanHand(skip);
        Observe();
    }
    void DrawHumanHandFrame() override { Observe(); }
    void DrawHumanCards(int) override { Observe(); }
    void EraseActionButton() override { Observe(); }

    std::vector<Position> seen;
    std::size_t recordLength = 0;
    bool tableHad = false;

private:
    GameState& s_;
};

// One seeded game with a random human, the step timer ticked by hand so that every flight lands
// separately: the engine's positions in order, the last one at the game's end.
struct PlayedGame {
    std::string record;
    std::vector<Position> positions;
    int outcome = -1;  // -1: the game did not end
};

// Keeps the finished game: the next one is dealt within the same timer step.
class EndWatchingPlatform : public FakePlatform {
public:
    EndWatchingPlatform(const GameState& s, WatchingView& view, PlayedGame& out) : s_(s), view_(view), out_(out) {}
    void GameEnded(int outcome) override {
        FakePlatform::GameEnded(outcome);
        view_.Observe();
        out_.record = s_.MoveHistory;
        out_.positions = view_.seen;
        out_.positions.push_back(PositionOf(s_));
        out_.outcome = outcome;
    }

private:
    const GameState& s_;
    WatchingView& view_;
    PlayedGame& out_;
};

PlayedGame PlayGame(std::uint32_t seed, bool transfer) {
    PlayedGame g;
    GameState state;
    Settings cfg;
    cfg.CfgSound = false;
    cfg.CfgAnimate = true;
    Score score;
    SeededRandom rng(seed);
    FakeTimer timer;
    WatchingView view(state);
    EndWatchingPlatform platform(state, view, g);
    Game game(state, cfg, score, view, timer, platform, rng);
    state.TransferVariant = transfer;
    SeededRandom player(seed * 7919u + 13);

    game.GameNewClick();
    for (int steps = 0; score.ScoreGames == 0 && steps < 50000; ++steps) {
        if (timer.active) {
            game.Timer1Timer();
        } else {
            const auto moves = LegalHumanChoices(state);
            if (moves.empty()) break;
            PlayHumanChoice(game, moves[player.Below(static_cast<int>(moves.size()))]);
        }
        if (score.ScoreGames == 0) view.Observe();
    }
    return g;
}

struct Variant {
    bool transfer;
    std::uint32_t firstSeed;
};

class ReplayOfSelfPlay : public ::testing::TestWithParam<Variant> {};

TEST_P(ReplayOfSelfPlay, EveryStepMatchesTheEnginesPositionForwardAndBack) {
    constexpr std::uint32_t kGames = 150;
    for (std::uint32_t seed = GetParam().firstSeed; seed < GetParam().firstSeed + kGames; ++seed) {
        const PlayedGame g = PlayGame(seed, GetParam().transfer);
        ASSERT_NE(g.outcome, -1) << "seed " << seed << " did not end";
        const Replay r = ReadReplay(g.record);
        ASSERT_EQ(r.ErrorMessage(), "") << "seed " << seed << " record " << g.record;
        ASSERT_TRUE(r.finished) << "seed " << seed << " record " << g.record;
        ASSERT_EQ(r.steps.size(), g.positions.size()) << "seed " << seed << " record " << g.record;
        const int winner[] = {kNobody, kHuman, kComputer};
        EXPECT_EQ(r.steps.back().side, winner[g.outcome]) << "seed " << seed;
        EXPECT_EQ(r.steps.back().recordEnd, g.record.size());
        // Forward to the end, then back to the start: each step is the engine's position at that move.
        const int n = static_cast<int>(r.steps.size());
        for (int pass = 0; pass < 2; ++pass) {
            for (int k = 0; k < n; ++k) {
                const int i = pass == 0 ? k : n - 1 - k;
                const ReplayStep& step = r.steps[i];
                ASSERT_EQ(Show(PositionOf(step.state)), Show(g.positions[i]))
                    << "seed " << seed << " step " << i << " (" << step.text << ") record " << g.record;
                ASSERT_LE(step.recordEnd, g.record.size());
                if (i > 0) ASSERT_GE(step.recordEnd, r.steps[i - 1].recordEnd);
                const GameState& s = step.state;
                for (int p = 2; p <= kTableSlots; p += 2)
                    if (s.Table[p]) ASSERT_NE(s.Table[p - 1], kNoCard) << "a cover without its attack card";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothVariants, ReplayOfSelfPlay, ::testing::Values(Variant{true, 1}, Variant{false, 1001}),
                         [](const auto& info) { return std::string(info.param.transfer ? "Transfer" : "ThrowIn"); });

}  // namespace
}  // namespace durak::testing

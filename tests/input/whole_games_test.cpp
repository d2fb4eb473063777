// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games played by the random mouse player through mouse events alone, and by the random key
// player through key events alone: every game ends, the state stays sound after every event, and the
// move record holds every card laid.
#include <utility>

#include "ai/levels.h"
#include "game/invariant.h"
#include "tests/input/form_fixture.h"
#include "tools/autoplay/key_player.h"

namespace durak::testing {
namespace {

using Move = std::pair<char, CardCode>;

struct ParsedHistory {
    int deals = 0;
    std::vector<Move> moves;
    std::string error;
};

// Splits the record into deal records ("|", the trump and "|" the first time, both hands as
// count "[" cards "]", the stock count) and moves ("h" or "c" and the card).
ParsedHistory ParseHistory(const std::string& h) {
    ParsedHistory out;
    std::size_t i = 0;
    auto fail = [&](const char* what) {
        out.error = std::string(what) + " at " + std::to_string(i);
        return out;
    };
    auto card = [&](std::size_t at) { return at < h.size() && h[at] >= 49 && h[at] <= 84; };
    if (h.empty() || h[0] != '|') return fail("no deal record first");
    while (i < h.size()) {
        if (h[i] == 'h' || h[i] == 'c') {
            if (!card(i + 1)) return fail("a move without a card");
            out.moves.emplace_back(h[i], static_cast<CardCode>(h[i + 1] - 48));
            i += 2;
        } else if (h[i] == '|') {
            ++i;
            if (out.deals == 0) {
                if (!card(i) || i + 1 >= h.size() || h[i + 1] != '|') return fail("no trump in the first deal");
                i += 2;
            }
            for (int hand = 0; hand < 2; ++hand) {
                if (i + 1 >= h.size() || h[i + 1] != '[') return fail("a hand without its count");
                const int n = h[i] - 48;
                i += 2;
                for (int k = 0; k < n; ++k, ++i)
                    if (!card(i)) return fail("a hand card that is no card");
                if (i >= h.size() || h[i] != ']') return fail("an unclosed hand");
                ++i;
            }
            if (i >= h.size() || h[i] < 48 || h[i] > 84) return fail("no stock count");
            ++i;
            ++out.deals;
        } else {
            return fail("an unknown character");
        }
    }
    return out;
}

struct GameCase {
    bool transfer;
    bool animate;
    int seeds;
    int level = kLevelNormal;
    bool fairDeal = false;
};

// The strong level with a small budget, so that whole games stay quick; the default again after.
class QuickStrongLevel {
public:
    QuickStrongLevel() { SetStrongLevelPlayouts(16); }
    ~QuickStrongLevel() { SetStrongLevelPlayouts(0); }
};

using PlayGame = autoplay::PlayStats (*)(TForm1&, RandomSource&, const autoplay::PlayOptions&);

void PlayGamesAndCheck(const GameCase& param, PlayGame play, int maxEvents) {
    int targetChoices = 0;
    const QuickStrongLevel quick;
    for (std::uint32_t seed = 1; seed <= static_cast<std::uint32_t>(param.seeds); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        AnsweringDialogs dialogs;
        QTemporaryDir folder;
        TForm1 form(dialogs, folder.path(), seed);
        form.cfg.CfgSound = false;
        form.cfg.CfgAnimate = param.animate;
        form.state.TransferVariant = param.transfer;
        form.cfg.Level = param.level;
        form.cfg.FairDeal = param.fairDeal;

        // Every card that comes onto the table, by whose hand it came from (seen between ticks when animated).
        std::vector<Move> seen;
        std::array<CardCode, kTableSlots + 1> lastTable{};
        auto observe = [&] {
            const GameState& s = form.state;
            for (int k = 1; k <= kTableSlots; ++k) {
                const CardCode c = s.Table[k];
                if (c == kNoCard || std::find(lastTable.begin(), lastTable.end(), c) != lastTable.end()) continue;
                const bool human = std::find(s.HumanHand.begin(), s.HumanHand.begin() + s.HumanCount, c) !=
                                   s.HumanHand.begin() + s.HumanCount;
                seen.emplace_back(human ? 'h' : 'c', c);
            }
            lastTable = s.Table;
        };
        std::string fault;
        std::string history;
        dialogs.onMessage = [&](const std::string&) {
            history = form.state.MoveHistory;  // the next game starts within this same step
            if (param.animate) observe();
        };

        autoplay::PlayOptions options;
        options.afterEvent = [&](const char* event) {
            if (fault.empty()) {
                const std::string f = CheckInvariant(form.state);
                if (!f.empty()) fault = std::string("after ") + event + ": " + f + " | " + form.state.MoveHistory;
            }
            if (param.animate) observe();
        };
        SeededRandom player(seed * 7919u);
        options.maxEvents = maxEvents;
        const autoplay::PlayStats stats = play(form, player, options);

        ASSERT_TRUE(stats.ended) << "stuck " << stats.stuck << " after " << stats.events << " events, "
                                 << stats.ticks << " ticks: " << form.state.MoveHistory;
        EXPECT_EQ(fault, "");
        EXPECT_EQ(stats.failures, 0) << (stats.notes.empty() ? "" : stats.notes.front());
        EXPECT_GT(stats.moves, 0);
        targetChoices += stats.targetChoices;
        EXPECT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(form.score.ScoreGames, 1);
        EXPECT_EQ(form.game().LevelInForce(), param.level);

        const ParsedHistory parsed = ParseHistory(history);
        ASSERT_EQ(parsed.error, "") << history;
        EXPECT_GE(parsed.deals, 1);
        std::vector<CardCode> humanRecorded;
        for (const Move& m : parsed.moves)
            if (m.first == 'h') humanRecorded.push_back(m.second);
        EXPECT_EQ(humanRecorded, stats.humanCardsLaid);
        if (param.animate) {
            EXPECT_EQ(parsed.moves, seen) << history;
        }
    }
    // Transfers make cards that both cover and transfer, so the marks get used.
    if (param.transfer) {
        EXPECT_GT(targetChoices, 0);
    }
}

class WholeGamesByMouse : public ::testing::TestWithParam<GameCase> {};

TEST_P(WholeGamesByMouse, EveryGameEndsSoundAndFullyRecorded) { 
    PlayGamesAndCheck(GetParam(), autoplay::PlayOneGame, autoplay::PlayOptions{}.maxEvents);
}

class WholeGamesByKeys : public ::testing::TestWithParam<GameCase> {};

TEST_P(WholeGamesByKeys, EveryGameEndsSoundAndFullyRecorded) {
    // A move by keys takes several events: the walk to the card, and to the mark.
    PlayGamesAndCheck(GetParam(), autoplay::PlayOneGameByKeys, 3 * autoplay::PlayOptions{}.maxEvents);
}

const auto kGameCases = ::testing::Values(
    GameCase{true, false, 8}, GameCase{true, true, 4}, GameCase{false, false, 8}, GameCase{false, true, 4},
    GameCase{true, false, 3, kLevelStrong}, GameCase{false, true, 2, kLevelStrong, true},
    GameCase{true, true, 4, kLevelEasy}, GameCase{false, false, 3, kLevelEasy});
std::string GameCaseName(const ::testing::TestParamInfo<GameCase>& info) {
    const char* level = info.param.level == kLevelStrong ? "Strong" : info.param.level == kLevelEasy ? "Easy" : "";
    return std::string(info.param.transfer ? "Transfer" : "ThrowIn") + (info.param.animate ? "Animated" : "Instant") +
           level + (info.param.fairDeal ? "FairDeal" : "");
}

INSTANTIATE_TEST_SUITE_P(BothVariants, WholeGamesByMouse, kGameCases, GameCaseName);
INSTANTIATE_TEST_SUITE_P(BothVariants, WholeGamesByKeys, kGameCases, GameCaseName);

}  // namespace
}  // namespace durak::testing

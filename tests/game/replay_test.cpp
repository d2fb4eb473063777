// SPDX-License-Identifier: GPL-3.0-or-later
// Move records of whole seeded games read back step by step and compared with the engine's own
// positions during those games; damaged records of every kind stop at their first bad character.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>

#include "ai/human_choices.h"
#include "game/replay.h"
#include "tests/support/fakes.h"

namespace durak::testing {
namespace {

// Where each card is: 'h' the human's hand, 'c' the computer's, 't' the table, '-' stock or discard.
// A human card in the air is already on the table.
struct Position {
    // Indexed by card code, 1 to 36, so slot 0 belongs to no card.
    std::array<char, kCardsInDeck + 1> where{};
    int stock = 0;
    bool operator==(const Position&) const = default;
};

Position PositionOf(const GameState& s) {
    Position p;
    // Every card starts as stock or discard, and the hands and the table then overwrite their own.
    // The stock count is kept apart, because '-' does not tell a card still to be drawn from one
    // already played.
    p.where.fill('-');
    p.where[0] = ' ';
    for (int i = 0; i < s.HumanCount; ++i) p.where[s.HumanHand[i]] = 'h';
    for (int i = 0; i < s.ComputerCount; ++i) p.where[s.ComputerHand[i]] = 'c';
    for (int k = 1; k <= kTableSlots; ++k)
        if (s.Table[k]) p.where[s.Table[k]] = 't';
    p.stock = s.StockCount;
    return p;
}

// The test compares these texts rather than the structs, so that a failure prints where every card
// is on both sides.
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

    // Runs after many drawing calls, often several times for one and the same position, so it adds
    // an entry just when something has changed since the last call. A change in the record's
    // length comes first; a cleared table counts by itself only if the record stayed the same. A
    // take thus gives one entry when the table empties and another when the next deal is written.
    void Observe() {
        // Within a game the record can only grow, so a shorter one means it was cleared for a new
        // game, and the positions gathered so far belong to the old one.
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
        // Updated on every call, also when nothing was noted; otherwise the same clearing of the
        // table would be added again at the next drawing call.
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
    // These calls have nothing to draw here. They serve as extra moments to look at the state, so
    // that a short-lived position is not passed over between two ticks.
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
    // One entry for each step the replay is expected to give, in the same order.
    std::vector<Position> positions;
    int outcome = -1;  // -1: the game did not end
};

// Keeps the finished game: the next one is dealt within the same timer step.
class EndWatchingPlatform : public FakePlatform {
public:
    EndWatchingPlatform(const GameState& s, WatchingView& view, PlayedGame& out) : s_(s), view_(view), out_(out) {}
    void GameEnded(int outcome) override {
        FakePlatform::GameEnded(outcome);
        // Picks up a last move or a cleared table that no drawing call has reported yet. The
        // position pushed after it is added without any test for change, because the replay ends
        // with a separate step for the result.
        view_.Observe();
        out_.record = s_.MoveHistory;
        // A copy, since the view empties its list as soon as the next game's shorter record
        // appears.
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
    // The human's choices come from their own generator, so they do not use up the engine's random
    // numbers. Both seeds follow from the one argument, and a failing seed can be replayed
    // exactly.
    SeededRandom player(seed * 7919u + 13);

    game.GameNewClick();
    // The step limit ends a game that would go on for ever. The outcome then stays -1, as it does
    // when no legal move is left, and the caller reports the seed.
    for (int steps = 0; score.ScoreGames == 0 && steps < 50000; ++steps) {
        // The human may act only while the timer rests; as long as it runs, the engine is still
        // moving cards or playing for the computer.
        if (timer.active) {
            game.Timer1Timer();
        } else {
            const auto moves = LegalHumanChoices(state);
            if (moves.empty()) break;
            PlayHumanChoice(game, moves[player.Below(static_cast<int>(moves.size()))]);
        }
        // Once the game is counted, the state may already hold the next deal, which must not be
        // mixed in.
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
    // 150 games for each variant: seeds 1 to 150 with transfers, 1001 to 1150 without.
    for (std::uint32_t seed = GetParam().firstSeed; seed < GetParam().firstSeed + kGames; ++seed) {
        const PlayedGame g = PlayGame(seed, GetParam().transfer);
        ASSERT_NE(g.outcome, -1) << "seed " << seed << " did not end";
        const Replay r = ReadReplay(g.record);
        ASSERT_EQ(r.ErrorMessage(), "") << "seed " << seed << " record " << g.record;
        ASSERT_TRUE(r.finished) << "seed " << seed << " record " << g.record;
        // The positions are matched by index below, so an extra or a lost step has to stop the
        // test here, before every later pair is shifted by one.
        ASSERT_EQ(r.steps.size(), g.positions.size()) << "seed " << seed << " record " << g.record;
        // Indexed by the outcome: 0 is a draw with no winner, 1 the human, 2 the computer.
        const int winner[] = {kNobody, kHuman, kComputer};
        EXPECT_EQ(r.steps.back().side, winner[g.outcome]) << "seed " << seed;
        EXPECT_EQ(r.steps.back().recordEnd, g.record.size());
        // Forward to the end, then back to the start: each step is the engine's position at that move.
        const int n = static_cast<int>(r.steps.size());
        for (int pass = 0; pass < 2; ++pass) {
            for (int k = 0; k < n; ++k) {
                // The second pass runs from the last step down to the first. Each step carries a
                // complete state, so it must be right whichever step was looked at before.
                const int i = pass == 0 ? k : n - 1 - k;
                const ReplayStep& step = r.steps[i];
                ASSERT_EQ(Show(PositionOf(step.state)), Show(g.positions[i]))
                    << "seed " << seed << " step " << i << " (" << step.text << ") record " << g.record;
                ASSERT_LE(step.recordEnd, g.record.size());
                if (i > 0) {
                    // Equal ends are allowed, because a step need not have characters of its own:
                    // a take or a swept table is not written down, and just the next hands show
                    // it.
                    ASSERT_GE(step.recordEnd, r.steps[i - 1].recordEnd);
                }
                const GameState& s = step.state;
                // Even slots hold covers and the odd slot before each holds the attack card:
                // Table[4] lies on Table[3]. A cover must be of the same suit and higher, or a
                // trump on a plain card.
                for (int p = 2; p <= kTableSlots; p += 2)
                    if (s.Table[p]) {
                        const CardCode attack = s.Table[p - 1], cover = s.Table[p];
                        ASSERT_NE(attack, kNoCard) << "a cover without its attack card";
                        const bool beats = Suit(cover) == Suit(attack) ? Rank(cover) > Rank(attack)
                                                                       : Suit(cover) == s.TrumpSuit();
                        ASSERT_TRUE(beats) << CardName(cover) << " on " << CardName(attack) << ", seed " << seed;
                    }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothVariants, ReplayOfSelfPlay, ::testing::Values(Variant{true, 1}, Variant{false, 1001}),
                         [](const auto& info) { return std::string(info.param.transfer ? "Transfer" : "ThrowIn"); });

// Trump 6♥. The human leads 9♠ and the computer takes; the human leads Т♠, the computer covers
// with В♥, bito; the computer leads 6♠, the human transfers with 6♣, the computer covers 6♠ with 7♠
// and takes the rest.
const std::string kShortGame =
    "|:|6[49;<=>]6[123CD?]Hh4|6[9;<=>T]7[123CD?4]Gh9c?|6[;<=>TL]6[123CD4]Fc1hLc2|6[;<=>TS]7[3CD421L]E";

TEST(Replay, SaysWhoDidWhatAtEachStep) {
    const Replay r = ReadReplay(kShortGame);
    ASSERT_EQ(r.ErrorMessage(), "");
    // The record stops after a deal. That is a game not played to its end rather than a damaged
    // record, so there is no error and no result either.
    EXPECT_FALSE(r.finished);
    // In these texts Т is the ace and a ten is written 10: h9 is code 9, suit 0 and rank 14. The
    // take after h4 has no mark in the record; it shows in the next deal, where the computer has
    // seven cards and the 9♠ is among them.
    const char* expected[] = {"Сдача: козырь 6♥, в колоде 24",
                              "Вы ходите 9♠",
                              "Компьютер берёт",
                              "Из колоды: вам 1, компьютеру 0; в колоде 23",
                              "Вы ходите Т♠",
                              "Компьютер кроет валетом червей",
                              "Бито",
                              "Из колоды: вам 1, компьютеру 0; в колоде 22",
                              "Компьютер ходит 6♠",
                              "Вы переводите 6♣",
                              "Компьютер кроет семёркой пик",
                              "Компьютер берёт",
                              "Из колоды: вам 1, компьютеру 0; в колоде 21"};
    ASSERT_EQ(r.steps.size(), std::size(expected));
    for (std::size_t i = 0; i < r.steps.size(); ++i) EXPECT_EQ(r.steps[i].text, expected[i]) << "step " << i;
    // After the transfer both sixes lie open and the seven covers the first; the take keeps the
    // engine's order: covers first, then the attack cards.
    const GameState& covered = r.steps[10].state;
    EXPECT_EQ(CardName(covered.Table[1]) + CardName(covered.Table[2]) + CardName(covered.Table[3]), "6♠7♠6♣");
    // The slot of the last attack card: the transferred six went to 3, the next odd slot, while 2
    // was kept for the cover of the first.
    EXPECT_EQ(covered.AttackSlot, 3);
    const GameState& taken = r.steps[11].state;
    // Four cards were left in the hand after the lead and the cover, and the three from the table
    // go behind them at indexes 4 to 6.
    EXPECT_EQ(taken.ComputerCount, 7);
    EXPECT_EQ(CardName(taken.ComputerHand[4]) + CardName(taken.ComputerHand[5]) + CardName(taken.ComputerHand[6]),
              "7♠6♠6♣");
}

struct Damage {
    const char* name;
    std::function<std::string(std::string)> damage;
    // Given the damaged record, not the good one, so it can search for the changed piece.
    std::function<std::size_t(const std::string&)> badPosition;  // 1-based
    const char* says;
};

// The offset just past the first place where the piece occurs, which is also the length to keep
// when cutting there. The piece must be present in the text.
std::size_t After(const std::string& text, const char* what) { return text.find(what) + std::strlen(what); }

class DamagedRecord : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedRecord, NamesTheFirstBadCharacterAndKeepsTheGameUpToThere) {
    const Damage& d = GetParam();
    const std::string record = d.damage(kShortGame);
    const Replay r = ReadReplay(record);
    EXPECT_EQ(r.errorPosition, d.badPosition(record)) << r.ErrorMessage();
    EXPECT_NE(r.error.find(d.says), std::string::npos) << r.ErrorMessage();
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the message begins with these words.
    EXPECT_EQ(r.ErrorMessage().rfind("Запись повреждена в знаке " + std::to_string(r.errorPosition) + ": ", 0), 0u);
    // recordEnd counts characters from the start and errorPosition is 1-based, so a kept step must
    // end strictly before it. In UnknownCharacter the x is character 46, and the last kept step
    // may end at 45 at the latest.
    for (const ReplayStep& step : r.steps) EXPECT_LT(step.recordEnd, r.errorPosition);
    EXPECT_FALSE(r.finished);
}

// The reported place is where the reader can first tell that something is wrong, often later than
// the changed character. With the count at character 4 turned from 6 to 5, the sixth card at
// character 11 is the first that does not fit; turned to 7, it is the closing bracket at 12. A
// record that breaks off is reported one past its end, so an empty one gives 1. Each replacement
// hits the first match, so its piece of text must be long enough to find the intended place.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, DamagedRecord,
    ::testing::Values(
        Damage{"RandomBytes", [](std::string) { return std::string("\x8f\xc3\x01zz\xff", 6); },
               [](const std::string&) { return std::size_t{1}; }, "знак с кодом 0x8F вместо «|»"},
        Damage{"Empty", [](std::string) { return std::string(); }, [](const std::string&) { return std::size_t{1}; },
               "запись пуста"},
        Damage{"CutInADeal", [](std::string r) { return r.substr(0, After(r, "Gh9c?|6[;<")); },
               [](const std::string& r) { return r.size() + 1; }, "запись обрывается"},
        Damage{"CutInAMove", [](std::string r) { return r.substr(0, After(r, "Gh9c")); },
               [](const std::string& r) { return r.size() + 1; }, "запись обрывается"},
        Damage{"UnknownCharacter", [](std::string r) { return r.replace(r.find("h9"), 1, "x"); },
               [](const std::string& r) { return r.find('x') + 1; }, "непонятный знак «x»"},
        Damage{"NotACard", [](std::string r) { return r.replace(r.find("c?") + 1, 1, "^"); },
               [](const std::string& r) { return r.find('^') + 1; }, "не обозначает карту"},
        Damage{"DeckOfThirtySeven", [](std::string r) { return r.replace(r.find("]H"), 2, "]I"); },
               [](const std::string& r) { return r.find("]I") + 2; }, "в руках и в колоде 37 карт, а не 36"},
        Damage{"HandLongerThanItsCount", [](std::string r) { return r.replace(1 + 2, 1, "5"); },
               [](const std::string&) { return std::size_t{1 + 2 + 1 + 6 + 1}; }, "в руке 5 карт, а перечислено больше"},
        Damage{"HandShorterThanItsCount", [](std::string r) { return r.replace(1 + 2, 1, "7"); },
               [](const std::string&) { return std::size_t{1 + 2 + 1 + 7 + 1}; }, "в руке 7 карт, а перечислено 6"},
        Damage{"StockThatDoesNotAddUp", [](std::string r) { return r.replace(r.find("]G"), 2, "]F"); },
               [](const std::string& r) { return r.find("]F") + 2; }, "из колоды взято 1, а в ней было 24 и осталось 22"},
        Damage{"CardTwice", [](std::string r) { return r.replace(r.find("[123CD?]"), 8, "[123CD4]"); },
               [](const std::string& r) { return r.find("[123CD4]") + 7; }, "карта 9♠ встречается дважды"},
        Damage{"CardNotInTheHand", [](std::string r) { return r.replace(r.find("h4"), 2, "h5"); },
               [](const std::string& r) { return r.find("h5") + 2; }, "у вас нет карты 10♠"},
        Damage{"CoverThatDoesNotBeat", [](std::string r) { return r.replace(r.find("c?"), 2, "c3"); },
               [](const std::string& r) { return r.find("c3") + 2; }, "8♠ не кроет ни одной открытой карты"},
        Damage{"ThrowInOfAnotherRank", [](std::string r) { return r.replace(r.find("c1hLc2"), 6, "c1c2"); },
               [](const std::string& r) { return r.find("c1c2") + 4; }, "7♠ нельзя подкинуть"},
        Damage{"WrongSideLeads", [](std::string r) { return r.replace(r.find("h9c?"), 4, "c?h9"); },
               [](const std::string& r) { return r.find("c?h9") + 1; }, "ходить должны вы"},
        Damage{"DrawnCardAlreadyPlayed", [](std::string r) { return r.replace(r.find("6[;<=>TS]"), 9, "6[;<=>T?]"); },
               [](const std::string& r) { return r.find("6[;<=>T?]") + 8; }, "карта В♥ уже была в игре"},
        Damage{"HumanPassesTheLead",
               [](std::string r) { return r.replace(r.find("Gh9"), 1, "G|6[9;<=>T]7[123CD?4]G"); },
               [](const std::string& r) { return r.find("G|") + 2; }, "новая раздача, хотя вы не сделали хода"},
        Damage{"BitoWithAnOpenCard", [](std::string r) { return r.replace(r.find("Gh9c?|"), 6, "Gh9|"); },
               [](const std::string& r) { return r.find("Gh9|") + 4; }, "бито, хотя Т♠ не покрыта"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace durak::testing

// SPDX-License-Identifier: GPL-3.0-or-later
// A game kept as text and taken up again: it plays on exactly as the uninterrupted game, and a
// damaged text is refused, never trusted.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

#include "ai/human_choices.h"
#include "game/invariant.h"
#include "game/saved_game.h"
#include "game/state_text.h"
#include "tests/support/fakes.h"

namespace durak::testing {
namespace {

// A platform that keeps the finished game's record (the next deal empties it in the same step).
struct RecordingPlatform : FakePlatform {
    // Points at the state of the Table that owns this platform. GameEnded dereferences it
    // unchecked, so it must be set before a game can end; the Table constructor does that.
    const GameState* state = nullptr;
    std::string finalHistory;
    void GameEnded(int outcome) override {
        FakePlatform::GameEnded(outcome);
        finalHistory = state->MoveHistory;
    }
};

// One whole game wired to fakes, with a random player in the human's seat. The platform holds a
// pointer to this object's own state, so a copied Table would report the record of the table it
// was copied from.
struct Table {
    // The deal and the human's choices draw from separate generators, so drawing a human move does
    // not shift the cards. For seed 5 the player's generator starts from 5 * 7919 = 39595.
    explicit Table(std::uint32_t seed, bool transfer, bool animate) : rng(seed), view(state),
          game(state, cfg, score, view, timer, platform, rng), player(seed * 7919u) {
        cfg.CfgSound = false;
        cfg.CfgAnimate = animate;
        state.TransferVariant = transfer;
        platform.state = &state;
    }
    bool AtRest() const { return !timer.active && state.GameInProgress && !state.NewGamePending; }
    // One tick or one random human move; the invariant is checked after it.
    void Step() {
        if (timer.active) {
            game.Timer1Timer();
        } else {
            const auto moves = LegalHumanChoices(state);
            // A fatal assertion leaves just this function, not the test, so callers have to look
            // for a fatal failure after Step before they go on. The check also keeps the draw
            // below from indexing an empty list.
            ASSERT_FALSE(moves.empty()) << "the human is stuck: " << state.MoveHistory;
            PlayHumanChoice(game, moves[player.Below(static_cast<int>(moves.size()))]);
        }
        ASSERT_EQ(CheckInvariant(state), "") << state.MoveHistory;
    }
    // Plays until the game under way has ended; false when it does not end.
    bool PlayToEnd() {
        // The cap turns a game that never finishes into a failure instead of a hang. The ending is
        // looked for before a step is taken, so no step is played past it, and a game that ends on
        // the 20000th step itself counts as not ended.
        for (int steps = 0; steps < 20000; ++steps) {
            if (!platform.endings.empty()) return true;
            Step();
            if (::testing::Test::HasFatalFailure()) return false;
        }
        return false;
    }

    // Members are built in the order they are declared. The game is handed the state, settings,
    // score, view, timer, platform and generator, so it has to stay below all of them.
    GameState state;
    Settings cfg;
    Score score;
    SeededRandom rng;
    FakeTimer timer;
    RecordingPlatform platform;
    NullView view;
    Game game;
    SeededRandom player;
};

// The moments a game can be stopped at, as the player sees them.
std::vector<std::string> MomentsOf(const GameState& s) {
    // The labels overlap on purpose: one state can count for several moments. A fresh deal with
    // the attack open is both "first move" and "lead".
    std::vector<std::string> m;
    // A laid card is recorded as h or c, for human or computer, followed by the card's character.
    // A record with neither letter has no card laid yet.
    if (s.MoveHistory.find_first_of("hc") == std::string::npos) m.push_back("first move");
    if (s.AttackTurn && s.AttackSlot == 0) m.push_back("lead");
    if (s.AttackTurn && s.AttackSlot > 0 && !s.ComputerTakes) m.push_back("throw-in");
    if (s.ComputerTakes) m.push_back("throw-ins to a taker");
    if (!s.AttackTurn) m.push_back("cover");
    if (!s.AttackTurn && s.TransferOpen && s.TransferVariant) m.push_back("cover or transfer");
    // A lowest open slot of 0 is left out first. With the lowest open card in slot 1, an
    // AttackSlot of 2 gives 1 < 1 and does not count, while 4 gives 1 < 3 and does.
    if (!s.AttackTurn && s.LowestOpenAttackSlot() != 0 && s.LowestOpenAttackSlot() < s.AttackSlot - 1)
        m.push_back("several open cards");
    if (s.ButtonShown) m.push_back("button on the table");
    if (s.HumanKnownCount > 0) m.push_back("computer remembers cards");
    if (s.StockCount == 0) m.push_back("stock empty");
    if (s.StockCount == 1) m.push_back("only the trump left");
    // Narrower than "stock empty", so hands of two and two with no stock yield both labels.
    if (s.StockCount == 0 && s.HumanCount + s.ComputerCount <= 4) m.push_back("last cards");
    return m;
}

// The state a click leaves behind when it opens a choice of targets for a card (several open
// cards it covers, or a cover and a transfer): the card selected, the choice open, DefenceSlot
// moved to the highest card it covers. Nothing when no card has a choice now.
std::optional<GameState> WithTargetChoiceOpen(const GameState& s) {
    // Legal choices are grouped by hand index, and the first card with two or more targets wins.
    // The work is done on a copy, so the game being played is not disturbed.
    const auto moves = LegalHumanChoices(s);
    for (const HumanChoice& m : moves) {
        if (m.kind == HumanChoice::Button || m.kind == HumanChoice::Attack) continue;
        GameState open = s;
        open.ChoiceCount = 0;
        for (const HumanChoice& other : moves)
            if (other.index == m.index && other.kind != HumanChoice::Button) {
                ++open.ChoiceCount;
                // Taking the maximum makes the result independent of the order of the choices. A
                // card that covers slots 1 and 3 ends with ChoiceCount 2 and DefenceSlot 3; a
                // transfer adds to the count but leaves the slot alone.
                if (other.kind == HumanChoice::Cover) open.DefenceSlot = std::max(open.DefenceSlot, other.defenceSlot);
            }
        // The count includes the choice m itself, so 1 means a single target and nothing to choose
        // between.
        if (open.ChoiceCount < 2) continue;
        open.SelectedIndex = m.index;
        open.TargetChoice = true;
        return open;
    }
    return std::nullopt;
}

// The saved text holds the game but not the test's generators. Both are copied beside it, because
// later shuffles and human moves repeat only if the generators continue from the same point.
struct Snapshot {
    std::string text;
    SeededRandom rng;
    SeededRandom player;
};

// Plays 24 games, 12 seeds with and without transfers, and keeps a snapshot the first time each
// moment turns up in a game. Each snapshot is then played out on a new table and must give the
// same record and the same endings as the game that was never stopped.
TEST(SavedGame, TakenUpAtAnyMomentItPlaysOnToTheSameEnd) {
    std::map<std::string, int> resumedAt;
    for (const bool transfer : {true, false}) {
        for (std::uint32_t seed = 1; seed <= 12; ++seed) {
            Table original(seed, transfer, seed % 2 == 0);
            original.game.GameNewClick();
            std::vector<std::pair<std::string, Snapshot>> snapshots;
            std::map<std::string, bool> taken;
            for (int steps = 0; original.platform.endings.empty(); ++steps) {
                ASSERT_LT(steps, 20000) << "seed " << seed << " does not end";
                if (original.AtRest()) {
                    const std::string text = FormatSavedGame(original.state);
                    // Every moment reads back to the same text.
                    std::string error;
                    const auto back = ParseSavedGame(text, &error);
                    ASSERT_TRUE(back) << error << "\n" << text;
                    ASSERT_EQ(FormatSavedGame(*back), text);
                    for (const std::string& moment : MomentsOf(original.state))
                        if (!taken[moment]) {
                            taken[moment] = true;
                            // Text and generators are taken together, before the Step below draws
                            // again. Taken after it, the resumed player would be one draw ahead of
                            // its state.
                            snapshots.push_back({moment, {text, original.rng, original.player}});
                        }
                    // The random player lays cards without opening a target choice, so this state
                    // is built rather than reached. The running game does not see it, yet the
                    // resumed one must still end the same way, so the open choice must not change
                    // which moves are offered or their order.
                    if (!taken["target choice open"])
                        if (const auto open = WithTargetChoiceOpen(original.state)) {
                            taken["target choice open"] = true;
                            snapshots.push_back(
                                {"target choice open", {FormatSavedGame(*open), original.rng, original.player}});
                        }
                }
                original.Step();
                ASSERT_FALSE(HasFatalFailure()) << "seed " << seed;
            }
            for (const auto& [moment, snap] : snapshots) {
                // The settings are not part of the state that is saved, so animation has to be set
                // the same way again.
                Table resumed(seed, transfer, seed % 2 == 0);
                // Assigned into the existing object, so the game, the view and the platform go on
                // using the same state. No new game is started here, as that would deal over it.
                resumed.state = *ParseSavedGame(snap.text);
                resumed.rng = snap.rng;
                resumed.player = snap.player;
                ASSERT_TRUE(resumed.PlayToEnd()) << moment << ", seed " << seed << "\n" << snap.text;
                EXPECT_EQ(resumed.platform.finalHistory, original.platform.finalHistory) << moment << ", seed " << seed;
                EXPECT_EQ(resumed.platform.endings, original.platform.endings) << moment << ", seed " << seed;
                ++resumedAt[moment];
            }
        }
    }
    // Guards the test itself: a moment that no seed reached would otherwise pass without having
    // been tried.
    for (const char* moment : {"first move", "target choice open", "lead", "throw-in", "throw-ins to a taker", "cover", "cover or transfer",
                               "several open cards", "button on the table", "computer remembers cards", "stock empty",
                               "only the trump left", "last cards"})
        EXPECT_GT(resumedAt[moment], 0) << "never stopped at: " << moment;
}

GameState GameAtRest() {
    Table t(5, true, false);
    t.game.GameNewClick();
    while (!t.AtRest()) t.Step();
    return t.state;
}

// Changes the first match. A missing pattern is reported, since a case that damaged nothing would
// test nothing.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The text with the value of one key of the state line replaced.
std::string WithValue(std::string text, const std::string& key, const std::string& value) {
    // The leading space keeps a key from matching the tail of a longer one. For "stock" the value
    // starts 5 + 2 = 7 characters after the match, past the space and the equals sign, and runs to
    // the next space or line end.
    const std::size_t at = text.find(" " + key + "=");
    EXPECT_NE(at, std::string::npos) << key;
    if (at == std::string::npos) return text;
    const std::size_t from = at + key.size() + 2;
    text.replace(from, text.find_first_of(" \n", from) - from, value);
    return text;
}

// The record of another deal that turned up the same trump, at rest after its deal.
std::string OtherDealsRecord(const GameState& s) {
    // Starts at 6 because GameAtRest already uses seed 5. Stock[0] is the trump card, so with it
    // equal the record can be refused only for the rest of the deal.
    for (std::uint32_t seed = 6; seed < 2000; ++seed) {
        Table t(seed, true, false);
        t.game.GameNewClick();
        while (!t.AtRest()) t.Step();
        if (t.state.Stock[0] == s.Stock[0] && t.state.MoveHistory != s.MoveHistory) return t.state.MoveHistory;
    }
    ADD_FAILURE() << "no other deal with this trump";
    return s.MoveHistory;
}

TEST(SavedGame, DamagedTextsAreRefused) {
    const GameState s = GameAtRest();
    const std::string good = FormatSavedGame(s);
    // The same game at its next moment of rest.
    Table later(5, true, false);
    later.game.GameNewClick();
    while (!later.AtRest() || later.state.MoveHistory == s.MoveHistory) later.Step();
    const std::string laterText = FormatSavedGame(later.state);
    // The undamaged text must be accepted first, or the refusals below would prove nothing.
    ASSERT_TRUE(ParseSavedGame(good));
    const std::string human = CardText(s.HumanHand[0]), computer = CardText(s.ComputerHand[0]);
    struct Case {
        const char* what;
        std::string text;
    };
    // Most cases start from the good text and change one thing. For the other trump, the card's
    // number modulo 36 plus 1 gives a different but real card: 36 becomes 1 and 5 becomes 6, so
    // the character itself is no reason to refuse.
    const Case cases[] = {
        {"empty", ""},
        {"another program's file", "[Game]\nUser=x\n"},
        {"a newer format", Replaced(good, "format=1", "format=2")},
        {"no format", Replaced(good, "format=1\n", "")},
        {"a card twice", Replaced(good, "computer=" + computer, "computer=" + human)},
        {"a card that is none", Replaced(good, "human=" + human, "human=1Z")},
        {"a stock count out of range", WithValue(good, "stock", "37")},
        {"thirty-seven cards in a hand", WithValue(good, "human", [] {
             std::string many = "6S";
             // One card to begin with and 36 more make 37, one above the 36 of the whole deck.
             for (int i = 1; i < 37; ++i) many += ",6S";
             return many;
         }())},
        {"a plan past its end", Replaced(good, " attacker=", " plan=6S plancount=6 planindex=5 attacker=")},
        {"a slot beyond the cards", WithValue(good, "slot", "7")},
        {"nobody attacks", WithValue(good, "attacker", "none")},
        {"an outcome out of range", Replaced(good, "lastoutcome=" + std::to_string(s.LastOutcome), "lastoutcome=3")},
        {"a key twice", good + "button=0\n"},
        {"an unknown key", good + "colour=red\n"},
        {"a foreign character in the record", Replaced(good, "history=|", "history=|\x01")},
        {"a record of another trump", Replaced(good, "history=|", "history=|" + std::string(1, char(48 + (s.Stock[0] % 36) + 1)))},
        {"the last line cut", good.substr(0, good.size() - 1)},
        {"the record of another deal with the same trump",
         Replaced(good, "history=" + s.MoveHistory, "history=" + OtherDealsRecord(s))},
        {"the record of an earlier moment", Replaced(laterText, "history=" + later.state.MoveHistory, "history=" + s.MoveHistory)},
        {"the record of a later moment", Replaced(good, "history=" + s.MoveHistory, "history=" + later.state.MoveHistory)},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseSavedGame(c.text, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
    // Cut at any point.
    for (std::size_t n = 0; n < good.size(); ++n) EXPECT_FALSE(ParseSavedGame(good.substr(0, n))) << "cut at " << n;
}

// Random bytes may happen to leave a readable text, so acceptance is allowed here. What is
// required is that an accepted state keeps the invariant and has a game in progress. The fixed
// seed makes a failure repeatable.
TEST(SavedGame, RandomDamageIsRefusedOrGivesASoundState) {
    const std::string good = FormatSavedGame(GameAtRest());
    SeededRandom rng(11);
    for (int round = 0; round < 3000; ++round) {
        std::string text = good;
        // Overwrites one to three bytes with values from 0 to 255, line ends and zero bytes
        // included. The same place may be hit twice.
        for (int n = 1 + rng.Below(3); n > 0; --n) text[rng.Below(static_cast<int>(text.size()))] = char(rng.Below(256));
        if (round % 10 == 0) {  // pure noise
            // The length becomes 0 to 299, and the loop below overwrites all that is left, so
            // nothing of the good text survives in these rounds.
            text.resize(rng.Below(300));
            for (char& ch : text) ch = char(rng.Below(256));
        }
        if (const auto s = ParseSavedGame(text)) {
            EXPECT_EQ(CheckInvariant(*s), "") << text;
            EXPECT_TRUE(s->GameInProgress);
        }
    }
}

}  // namespace
}  // namespace durak::testing

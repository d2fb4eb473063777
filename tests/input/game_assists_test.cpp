// SPDX-License-Identifier: GPL-3.0-or-later
// Undo, redo, the hint and the demonstration in the window: whole games played by "H, then the key
// the hint prepared", with undos mixed in; the hint changes nothing and reads no hidden card; the
// demonstration plays until a key; the commands' keys and places.
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QDeadlineTimer>
#include <QThread>
#include <QToolBar>
#include <QToolButton>
#include <set>

#include "ai/advice.h"
#include "ai/levels.h"
#include "app/game_assists.h"
#include "files/saved_game_file.h"
#include "game/invariant.h"
#include "game/replay.h"
#include "game/saved_game.h"
#include "tests/input/form_fixture.h"
#include "tools/autoplay/key_player.h"
#include "tools/autoplay/play_checks.h"

namespace durak::testing {
namespace {

// Runs the event loop until done() or the limit (a safety net, not a measure).
bool RunEventsUntil(const std::function<bool()>& done, int limitMs) {
    const QDeadlineTimer deadline(limitMs);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    return true;
}

class Assists : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        SetStrongLevelPlayouts(kTestPlayouts);  // the hint spends what the level spends
        form->cfg.CfgAnimate = false;
        QObject::connect(form.get(), &TForm1::gameEnded, [this](int) {
            records.push_back(S().MoveHistory);
        });
    }
    void TearDown() override { SetStrongLevelPlayouts(0); }
    static constexpr int kTestPlayouts = 12;

    void Trigger(const char* action) {
        QAction* a = form->Action(action);
        ASSERT_NE(a, nullptr) << action;
        a->trigger();
    }
    void Tap(int key) {
        autoplay::SendKeyPress(form->table(), key);
        autoplay::SendKeyRelease(form->table(), key);
    }
    std::string Text() { return FormatSavedGame(S()); }
    // The position without the open card the selection last pointed at, which a pointer over a
    // card moves as well.
    std::string Position() {
        GameState s = S();
        if (const int open = s.LowestOpenAttackSlot(); open != 0 && !s.AttackTurn) s.DefenceSlot = open;
        return FormatSavedGame(s);
    }

    // Asks for a hint and checks that it shows its advice and changes nothing of the game.
    HumanChoice HintShown() {
        const HumanChoice advice = AdviseHuman(S());
        const autoplay::Snapshot before = autoplay::TakeSnapshot(*form);
        const std::string text = Position();
        Trigger("GameHint");
        EXPECT_EQ(autoplay::TakeSnapshot(*form), before) << "the hint changed the game";
        EXPECT_EQ(Position(), text);
        if (advice.kind == HumanChoice::Button) {
            EXPECT_EQ(S().SelectedIndex, kNone);
        } else {
            EXPECT_TRUE(S().KeySelection);
            EXPECT_EQ(S().SelectedIndex, advice.index);
            if (S().TargetChoice) {
                EXPECT_GE(S().HoverChoice, 0);
                const int slot = advice.kind == HumanChoice::Transfer ? kNone : advice.defenceSlot;
                if (S().HoverChoice >= 0) EXPECT_EQ(S().ChoiceSlot[S().HoverChoice], slot);
            }
        }
        EXPECT_TRUE(form->table().AccessibleName().startsWith(QStringLiteral("Подсказка: ")))
            << form->table().AccessibleName().toStdString();
        return advice;
    }

    std::vector<std::string> records;
};

TEST_F(Assists, WholeGamesPlayedByHintThenKeysWithUndosMixedInEndSoundWithRecordsThatReadBack) {
    SeededRandom whim(7);
    int undos = 0, redos = 0, games = 0;
    for (const bool transfer : {true, false}) {
        for (int g = 0; g < 2; ++g) {
            form->GameChangeMode(transfer);
            form->GameNewClick();
            Settle();
            const std::size_t ended = records.size();
            const bool withUndos = g == 1;
            for (int n = 0; records.size() == ended; ++n) {
                ASSERT_LT(n, 3000) << "the game does not end";
                const int roll = whim.Below(5);
                if (withUndos && roll == 0 && form->assists().CanUndo()) {
                    Trigger("GameUndo");
                    ++undos;
                } else if (withUndos && roll == 1 && form->assists().CanRedo()) {
                    Trigger("GameRedo");
                    ++redos;
                } else {
                    const HumanChoice advice = HintShown();
                    ASSERT_FALSE(HasFailure()) << S().MoveHistory;
                    const std::string history = S().MoveHistory;
                    Tap(advice.kind == HumanChoice::Button ? Qt::Key_Space : Qt::Key_Return);
                    Settle();
                    ASSERT_NE(S().MoveHistory, history) << "the keys did not play the advice";
                }
                ASSERT_EQ(CheckInvariant(S()), "") << S().MoveHistory;
            }
            ++games;
            const Replay replay = ReadReplay(records.back());
            EXPECT_EQ(replay.error, "") << records.back();
            EXPECT_TRUE(replay.finished) << records.back();
        }
    }
    EXPECT_GT(undos, 0);
    EXPECT_GT(redos, 0);
    // Every one of these games was helped; they count as games all the same.
    EXPECT_EQ(form->statistics.assisted.all, games);
    EXPECT_EQ(form->statistics.assisted.transfer, games / 2);
}

TEST_F(Assists, UndoTakesBackTheComputersReplyTooAndRedoAndTheKeptGameFollow) {
    form->GameNewClick();
    Settle();
    // A move the computer answers: the human's lead, or a cover.
    const std::string before = Text();
    const std::string historyBefore = S().MoveHistory;
    const auto moves = LegalHumanChoices(S());
    ASSERT_FALSE(moves.empty());
    SeededRandom rng(1);
    autoplay::KeyPlayer keys(*form, rng, {.noise = false});
    keys.Deliver(moves.front());
    Settle();
    const std::string after = Text();
    ASSERT_NE(after, before);
    Trigger("GameUndo");
    EXPECT_EQ(Text(), before);
    EXPECT_EQ(S().MoveHistory, historyBefore) << "the record describes the game as it now stands";
    // The kept game is the position now on the table.
    const std::string file = folder.filePath("durak.SAV").toStdString();
    ASSERT_TRUE(WriteSavedGame(file, S()));
    EXPECT_EQ(FormatSavedGame(*LoadSavedGame(file)), before);
    Trigger("GameUndo");  // nothing before the deal
    EXPECT_EQ(Text(), before);
    Trigger("GameRedo");
    EXPECT_EQ(Text(), after);
    Trigger("GameRedo");  // nothing more to redo
    EXPECT_EQ(Text(), after);
}

TEST_F(Assists, NoUndoAcrossAFinishedGame) {
    form->GameNewClick();
    Settle();
    SeededRandom rng(3);
    autoplay::KeyPlayer keys(*form, rng, {.noise = false});
    while (records.empty()) {
        ASSERT_TRUE(keys.PlayOneChoice());
        keys.Settle();
    }
    EXPECT_EQ(form->statistics.assisted.all, 0) << "a game played alone is not counted as helped";
    Settle();
    const std::string text = Text();
    EXPECT_FALSE(form->assists().CanUndo());
    Trigger("GameUndo");
    EXPECT_EQ(Text(), text);
}

TEST_F(Assists, TheHintReadsNoHiddenCard) {
    // Each position twice: the same for the human, the computer's hand and the stock's order not.
    struct Case {
        const char* what;
        const char* seen;
        const char* hidden[2];
        bool button;
    };
    const Case cases[] = {
        {"lead", "trump=9H stock=12 human=6S,7S,KD,QC,8H,TD attacker=human turn=attack",
         {"computer=7C,7D,JS,QS,AC,9D", "computer=AS,KS,6C,8C,TC,JD"}, false},
        {"cover or transfer", "trump=9H stock=12 human=6S,7S,7D,QC,8H,TD table=7C/- attacker=computer",
         {"computer=JS,QS,AC,9D,KC", "computer=AS,KS,6C,8C,TC"}, false},
        {"throw-in, the button shown", "trump=9H stock=10 human=6S,7S,KD,QC,8H attacker=human table=7C/8C turn=attack",
         {"computer=7D,JS,QS,AC,9D", "computer=AS,KS,6C,TC,JD"}, true},
    };
    for (const Case& c : cases) {
        std::vector<std::string> advice;
        for (const char* hidden : c.hidden) {
            Load(std::string(c.seen) + " " + hidden, c.button);
            const HumanChoice a = HintShown();
            advice.push_back(std::to_string(a.kind) + "/" + std::to_string(a.index) + "/" +
                             std::to_string(a.defenceSlot));
        }
        EXPECT_EQ(advice[0], advice[1]) << c.what;
    }
}

TEST_F(Assists, TheDemonstrationPlaysTheHumansSideUntilAKeyWhichDoesNothingElse) {
    form->GameNewClick();
    Settle();
    form->assists().SetDemoPause(0);
    const std::size_t movesAtStart = std::count(S().MoveHistory.begin(), S().MoveHistory.end(), 'h');
    Trigger("GameDemo");
    ASSERT_TRUE(form->assists().DemoRunning());
    ASSERT_TRUE(RunEventsUntil([&] {
        return records.size() > 0 ||
               std::count(S().MoveHistory.begin(), S().MoveHistory.end(), 'h') >= static_cast<long>(movesAtStart + 3);
    }, 20000));
    if (!records.empty()) GTEST_SKIP() << "the game ended first";
    Settle();
    const std::string text = Text();
    Tap(Qt::Key_Return);  // would play a card, were it not the key that ends the demonstration
    EXPECT_FALSE(form->assists().DemoRunning());
    RunEventsUntil([] { return false; }, 50);
    EXPECT_EQ(Text(), text) << "the game went on after the key";
    ASSERT_FALSE(LegalHumanChoices(S()).empty()) << "the game is the player's again";
}

TEST_F(Assists, CommandsComeAfterTheOldOnesWithKeysOfTheirOwn) {
    const std::vector<std::pair<const char*, QKeySequence>> keys = {
        {"GameHint", QKeySequence(Qt::Key_H)},
        {"GameUndo", QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {"GameRedo", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
        {"GameDemo", QKeySequence(Qt::Key_D)}};
    for (const auto& [name, key] : keys) EXPECT_EQ(form->Action(name)->shortcut(), key) << name;
    // No key is taken twice.
    std::set<QString> taken;
    for (QAction* a : form->findChildren<QAction*>())
        for (const QKeySequence& k : a->shortcuts())
            EXPECT_TRUE(taken.insert(k.toString()).second) << k.toString().toStdString();
    // The game menu: the old items first, as they were, then the new ones.
    QMenu* game = form->menuBar()->actions().front()->menu();
    QStringList names;
    for (QAction* a : game->actions())
        if (!a->isSeparator()) names << a->objectName();
    EXPECT_EQ(names, QStringList({"GameNew", "GamePodkidnoy", "GamePerevodnoy", "GameOptions", "GameFullScreen",
                                  "GameStatistics", "GameReplay", "GameExit", "GameHint", "GameUndo", "GameRedo",
                                  "GameDemo"}));
    // The toolbar: the hint's button last.
    const auto buttons = form->toolBar().findChildren<QToolButton*>();
    ASSERT_FALSE(buttons.isEmpty());
    EXPECT_EQ(buttons.back()->defaultAction(), form->Action("GameHint"));
    EXPECT_FALSE(buttons.back()->icon().isNull());
}

}  // namespace
}  // namespace durak::testing

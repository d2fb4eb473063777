// SPDX-License-Identifier: GPL-3.0-or-later
// A storm of random mouse presses, moves and releases and menu commands, interleaved with timer
// steps, over many seeds: the game state stays sound after every event and nothing crashes. A second
// storm mixes in the table's keys, pressed and released in any order between the mouse events.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QRadioButton>
#include <QSpinBox>
#include <string>

#include "app/main_window.h"
#include "dialogs/my_close_game.h"
#include "dialogs/options.h"
#include "app/table_widget.h"
#include "game/invariant.h"
#include "game/random.h"
#include "tests/faults/fault_support.h"
#include "tools/autoplay/key_player.h"
#include "tools/autoplay/mouse_player.h"

namespace durak::faults {
namespace {

// 200,000 events in all, in four blocks of seeds that ctest can run side by side.
constexpr int kBlocks = 4;
constexpr int kSeedsPerBlock = 10;
constexpr int kEventsPerSeed = 5000;

class Storm {
public:
    // keys: a quarter of the actions are key events on the table.
    explicit Storm(std::uint32_t seed, bool keys = false)
        : keys_(keys), rng_(seed), form_(dialogs_, QString::fromStdString(folder_.Root()), seed) {
        form_.cfg.CfgSound = false;
        form_.cfg.CfgAnimate = rng_.Below(4) != 0;
        form_.state.TransferVariant = rng_.Below(2) == 0;
        form_.SyncVariantChecks();
        dialogs_.answer = [this](QDialog& d) { return Answer(d); };
        if (keys_) {
            // A screen reader listens and reads the table at every change.
            form_.table().SetScreenReaders({[] { return true; }, [](QAccessibleEvent& e) {
                                                const QString text = e.accessibleInterface()->text(QAccessible::Description);
                                                if (text.isEmpty()) ADD_FAILURE() << "an empty description";
                                            }});
        }
        form_.show();
        form_.GameNewClick();
    }

    // One random action of one to three events; the invariant is checked after each event.
    void Act() {
        if (keys_ && rng_.Below(4) == 0) {
            KeyAct();
            return;
        }
        const int r = rng_.Below(1000);
        if (r < 300) {
            // A click: move, press and release at one point, the way a card gets played.
            const QPoint p = Point();
            const Qt::MouseButton b = Button();
            Check(autoplay::SendMouseMove, p);
            autoplay::SendMousePress(form_.table(), b, p);
            Checked();
            autoplay::SendMouseRelease(form_.table(), b, p);
            Checked();
        } else if (r < 450) {
            autoplay::SendMouseMove(form_.table(), Point(), Held());
            Checked();
        } else if (r < 520) {
            autoplay::SendMousePress(form_.table(), Button(), Point());
            Checked();
        } else if (r < 590) {
            autoplay::SendMouseRelease(form_.table(), Button(), Point());
            Checked();
        } else if (r < 960) {
            if (form_.timer1().IsActive()) form_.game().Timer1Timer();
            Checked();
        } else if (r < 980) {
            if (form_.timer3().IsActive()) form_.view().Timer3Timer();
            Checked();
        } else if (r < 990) {
            if (form_.timer2().IsActive()) form_.view().Timer2Timer();
            Checked();
        } else if (r < 993) {
            form_.Action("GameNew")->trigger();
            Checked();
        } else if (r < 995) {
            form_.Action(rng_.Below(2) ? "GamePodkidnoy" : "GamePerevodnoy")->trigger();
            Checked();
        } else {
            form_.Action("GameOptions")->trigger();
            Checked();
        }
    }

    int Events() const { return events_; }
    const std::string& Fault() const { return fault_; }
    const GameState& State() const { return form_.state; }
    int GamesPlayed() const { return form_.score.ScoreGames; }

private:
    // A table key goes down or comes up; a key that went down may come up much later, or never.
    void KeyAct() {
        static constexpr int kKeys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home,  Qt::Key_End,
                                        Qt::Key_Return, Qt::Key_Up,  Qt::Key_Space, Qt::Key_Down,
                                        Qt::Key_Escape, Qt::Key_C,   0x0421};
        const int key = kKeys[rng_.Below(static_cast<int>(std::size(kKeys)))];
        if (rng_.Below(3) == 0)
            autoplay::SendKeyRelease(form_.table(), key);
        else
            autoplay::SendKeyPress(form_.table(), key);
        Checked();
    }

    void Check(void (*send)(QWidget&, QPoint, Qt::MouseButtons), QPoint p) {
        send(form_.table(), p, Qt::NoButton);
        Checked();
    }
    void Checked() {
        ++events_;
        if (fault_.empty()) {
            const std::string f = CheckInvariant(form_.state);
            if (!f.empty()) fault_ = "event " + std::to_string(events_) + ": " + f + ", history " + form_.state.MoveHistory;
        }
    }

    // Points biased towards the places where something happens: cards, the button, target marks.
    QPoint Point() {
        const GameState& s = form_.state;
        switch (rng_.Below(6)) {
        case 0:
            return {rng_.Below(TableWidget::kClientWidth + 40) - 20, rng_.Below(TableWidget::kClientHeight + 40) - 20};
        case 1:
        case 2:
            if (s.HumanCount > 0) {
                const int i = rng_.Below(s.HumanCount);
                return {s.HumanCardX[i] + rng_.Below(kCardW), s.HandTop + rng_.Below(kCardH)};
            }
            break;
        case 3:
            return {rng_.Below(110), s.ButtonY + rng_.Below(40)};
        case 4:
            if (s.ChoiceCount > 0) {
                const int m = rng_.Below(s.ChoiceCount);
                return {s.ChoiceX[m] + rng_.Below(kCardW + 1), s.ChoiceY[m] + rng_.Below(kCardH + 1)};
            }
            break;
        default:
            break;
        }
        return {rng_.Below(TableWidget::kClientWidth), 30 + rng_.Below(260)};
    }

    Qt::MouseButton Button() {
        static constexpr Qt::MouseButton kButtons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                                       Qt::MiddleButton};
        return kButtons[rng_.Below(4)];
    }

    Qt::MouseButtons Held() { return rng_.Below(4) == 0 ? Qt::MouseButtons(Button()) : Qt::NoButton; }

    // The question answers Yes or No; the options dialog gets random changes, then OK or Cancel.
    int Answer(QDialog& dialog) {
        if (qobject_cast<TMyCloseGame*>(&dialog)) return rng_.Below(2) ? kResultYes : kResultNo;
        if (qobject_cast<TOptions*>(&dialog)) {
            for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>()) {
                const bool toggle = qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b);
                if (toggle && b->isEnabled() && rng_.Below(4) == 0) b->click();
            }
            for (QSpinBox* box : dialog.findChildren<QSpinBox*>())
                if (rng_.Below(3) == 0) box->setValue(box->minimum() + rng_.Below(box->maximum() - box->minimum() + 1));
            // The sound stays off: the storm is about the game, not the sound device.
            if (auto* sound = dialog.findChild<QCheckBox*>(QStringLiteral("Sound"))) sound->setChecked(false);
            return rng_.Below(2) ? kResultOk : kResultCancel;
        }
        return kResultOk;
    }

    bool keys_;
    SeededRandom rng_;
    TempFolder folder_;  // no sound files in it
    ScriptedDialogs dialogs_;
    TForm1 form_;
    int events_ = 0;
    std::string fault_;
};

class MouseStorm : public ::testing::TestWithParam<int> {};

TEST_P(MouseStorm, StateStaysSoundUnderRandomEventsAndCommands) {
    int gamesEnded = 0;
    const std::uint32_t first = static_cast<std::uint32_t>(GetParam() * kSeedsPerBlock + 1);
    for (std::uint32_t seed = first; seed < first + kSeedsPerBlock; ++seed) {
        Storm storm(seed);
        while (storm.Events() < kEventsPerSeed && storm.Fault().empty()) storm.Act();
        ASSERT_EQ(storm.Fault(), "") << "seed " << seed;
        gamesEnded += storm.GamesPlayed();
    }
    // The storm really plays: cards are laid by the mouse and games run to their end.
    EXPECT_GT(gamesEnded, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MouseStorm, ::testing::Range(0, kBlocks));

// Keys and the mouse mixed: half as many seeds, in two blocks.
class KeysAndMouseStorm : public ::testing::TestWithParam<int> {};

TEST_P(KeysAndMouseStorm, StateStaysSoundUnderRandomKeysEventsAndCommands) {
    int gamesEnded = 0;
    const std::uint32_t first = static_cast<std::uint32_t>(1000 + GetParam() * kSeedsPerBlock + 1);
    for (std::uint32_t seed = first; seed < first + kSeedsPerBlock; ++seed) {
        Storm storm(seed, true);
        while (storm.Events() < kEventsPerSeed && storm.Fault().empty()) storm.Act();
        ASSERT_EQ(storm.Fault(), "") << "seed " << seed;
        gamesEnded += storm.GamesPlayed();
    }
    EXPECT_GT(gamesEnded, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, KeysAndMouseStorm, ::testing::Range(0, kBlocks / 2));

}  // namespace
}  // namespace durak::faults

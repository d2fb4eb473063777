// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard play driven by real Qt key events on the main window's table: the selection across the
// hand, an unplayable card, target choices, the action button, the sort key, what is ignored, and
// how keys and the mouse hand the selection to each other.
#include <QApplication>
#include <QFocusEvent>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "tests/input/form_fixture.h"
#include "tools/autoplay/key_player.h"
#include "view/drawing.h"

namespace durak::testing {
namespace {

// The computer has led the nine of hearts; clubs are trumps. 6S fits nowhere, TH and QC cover,
// 9D transfers, 9C covers and transfers.
constexpr const char* kDefend =
    "trump=6C stock=10 human=6S,TH,9D,9C,QC computer=7D,8D,JS,KS,AS,7H table=9H/- attacker=computer "
    "variant=transfer button=take";
constexpr Point kCover1{15, 154};     // slot 2
constexpr Point kTransfer2{88, 141};  // slot 3
constexpr QRgb kOutline = FromVcl(0x0000FF);

class KeysTest : public FormTest {
protected:
    void Tap(int key, const QString& text = {}) {
        autoplay::SendKeyPress(form->table(), key, text);
        autoplay::SendKeyRelease(form->table(), key, text);
    }
    void Taps(const std::vector<int>& keys) {
        for (int k : keys) Tap(k);
    }
    // The outline a key selection draws around a card that may not be played.
    bool Outlined(CardCode c) {
        const int x = S().HumanCardX[IndexOf(c)];
        return (Buffer().pixel(x, S().HandTop) & 0xFFFFFFu) == (kOutline & 0xFFFFFFu) &&
               (Buffer().pixel(x + 1, S().HandTop + kCardH / 2) & 0xFFFFFFu) == (kOutline & 0xFFFFFFu);
    }
};

struct SelectCase {
    std::vector<int> keys;
    const char* selected;
};

TEST_F(KeysTest, ArrowsHomeAndEndWalkTheHandAndStopAtItsEnds) {
    // Each row starts where the row before it left the selection: the first key only shows it.
    const std::vector<SelectCase> cases = {
        {{Qt::Key_Right}, "6S"},
        {{Qt::Key_Right}, "TH"},
        {{Qt::Key_Left, Qt::Key_Left, Qt::Key_Left}, "6S"},
        {{Qt::Key_End}, "QC"},
        {{Qt::Key_Right, Qt::Key_Right}, "QC"},
        {{Qt::Key_Left, Qt::Key_Left}, "9D"},
        {{Qt::Key_Home, Qt::Key_Right}, "TH"},
    };
    Load(kDefend, true);
    const Qt::CursorShape pointer = Pointer();
    for (const SelectCase& c : cases) {
        Taps(c.keys);
        SCOPED_TRACE(c.selected);
        const CardCode card = C(c.selected);
        EXPECT_EQ(S().SelectedIndex, IndexOf(card));
        EXPECT_TRUE(S().KeySelection);
        for (int i = 0; i < S().HumanCount; ++i) {
            if (i != IndexOf(card)) {
                EXPECT_TRUE(Down(S().HumanHand[i])) << i;
            }
        }
    }
    // A playable card rises with its ghosts, as under the pointer; the pointer keeps its shape.
    EXPECT_TRUE(Raised(C("TH")));
    EXPECT_TRUE(GhostAt(C("TH"), kCover1));
    EXPECT_EQ(Pointer(), pointer);
    EXPECT_EQ(S().MoveHistory, PositionFromText(kDefend).MoveHistory);
}

TEST_F(KeysTest, AnUnplayableCardIsOutlinedStaysDownAndEnterDoesNothing) {
    Load(kDefend, true);
    const std::string history = S().MoveHistory;
    Tap(Qt::Key_Home);
    const CardCode card = C("6S");
    EXPECT_EQ(S().SelectedIndex, IndexOf(card));
    EXPECT_TRUE(Outlined(card));
    EXPECT_FALSE(Raised(card));
    EXPECT_EQ(S().ChoiceCount, 0);
    Tap(Qt::Key_Return);
    EXPECT_EQ(S().MoveHistory, history);
    EXPECT_FALSE(S().TargetChoice);
    EXPECT_FALSE(form->timer1().IsActive());
    // Moving on takes the outline away.
    Tap(Qt::Key_Right);
    EXPECT_TRUE(Down(card));
    EXPECT_TRUE(Raised(C("TH")));
}

TEST_F(KeysTest, EnterPlaysACardWithOneTargetAtOnce) {
    Load(kDefend, true);
    Taps({Qt::Key_Home, Qt::Key_Right, Qt::Key_Up});  // Up plays as Enter does
    EXPECT_EQ(S().Table[2], C("TH"));
    EXPECT_NE(S().MoveHistory.find(Entry('h', C("TH"))), std::string::npos);
}

struct MarkCase {
    std::vector<int> keys;  // after Enter has started the choice
    int slot;               // where the card goes
};

TEST_F(KeysTest, TheMarksAreChosenLeftToRightAndEnterLaysTheCardThere) {
    // The cover mark (x 15) lies left of the transfer mark (x 88).
    const std::vector<MarkCase> cases = {
        {{Qt::Key_Right}, 2},
        {{Qt::Key_Right, Qt::Key_Right}, 3},
        {{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}, 3},
        {{Qt::Key_Left}, 3},
        {{Qt::Key_Left, Qt::Key_Left}, 2},
        {{Qt::Key_End, Qt::Key_Home}, 2},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.slot);
        Load(kDefend, true);
        const CardCode card = C("9C");
        Taps({Qt::Key_End, Qt::Key_Left, Qt::Key_Return});
        ASSERT_TRUE(S().TargetChoice);
        EXPECT_EQ(Targets(), (std::vector<Point>{kTransfer2, kCover1}));
        EXPECT_TRUE(MarkAt(card, kTransfer2));
        EXPECT_TRUE(MarkAt(card, kCover1));
        // Enter before a mark is chosen lays nothing.
        Tap(Qt::Key_Return);
        EXPECT_TRUE(S().TargetChoice);
        Taps(c.keys);
        // The chosen mark shows the card over it, 2 pixels up and left, as under the pointer.
        const Point chosen = c.slot == 2 ? kCover1 : kTransfer2;
        EXPECT_TRUE(GhostAt(card, {chosen.x - 2, chosen.y - 2}));
        Tap(Qt::Key_Return);
        EXPECT_FALSE(S().TargetChoice);
        EXPECT_EQ(S().Table[c.slot], card);
        EXPECT_EQ(S().Table[5 - c.slot], kNoCard);  // not the other place
        Settle();
        EXPECT_EQ(IndexOf(card), kNone);
    }
}

TEST_F(KeysTest, EscapeEndsATargetChoiceAndKeepsTheCardSelected) {
    Load(kDefend, true);
    const CardCode card = C("9C");
    Taps({Qt::Key_End, Qt::Key_Left, Qt::Key_Return, Qt::Key_Right, Qt::Key_Escape});
    EXPECT_FALSE(S().TargetChoice);
    EXPECT_FALSE(MarkAt(card, kTransfer2));
    EXPECT_FALSE(GhostAt(card, {kCover1.x - 2, kCover1.y - 2}));
    EXPECT_EQ(S().SelectedIndex, IndexOf(card));
    EXPECT_TRUE(Raised(card));
    EXPECT_EQ(S().HumanCount, 5);
    EXPECT_EQ(S().Table[2], kNoCard);
    // Escape with no choice under way changes nothing.
    const GameState before = S();
    Tap(Qt::Key_Escape);
    EXPECT_EQ(FormatState(S()), FormatState(before));
    EXPECT_EQ(S().SelectedIndex, before.SelectedIndex);
}

TEST_F(KeysTest, InFullScreenEscapeEndsATargetChoiceBeforeItLeavesTheFullScreen) {
    form->show();
    form->SetFullScreen(true);
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(form->isFullScreen());
    Load(kDefend, true);
    Taps({Qt::Key_End, Qt::Key_Left, Qt::Key_Return});
    ASSERT_TRUE(S().TargetChoice);
    // Through Qt's whole key delivery, where the window's Escape shortcut gets its chance first.
    QTest::keyClick(&form->table(), Qt::Key_Escape);
    EXPECT_FALSE(S().TargetChoice);
    EXPECT_TRUE(form->isFullScreen());
    QTest::keyClick(&form->table(), Qt::Key_Escape);
    EXPECT_FALSE(form->isFullScreen());
}

struct ButtonKeyCase {
    const char* name;
    const char* position;
    int key;
    void (*check)(const GameState&);
};

class ButtonKeys : public KeysTest, public ::testing::WithParamInterface<ButtonKeyCase> {};

TEST_P(ButtonKeys, TheKeyPressesTheButtonAndItActsWhenTheKeyComesUp) {
    const ButtonKeyCase& c = GetParam();
    Load(c.position, true);
    Tap(Qt::Key_Home);  // a selection shown: the press takes it away first, as the pointer would
    const GameState before = S();
    autoplay::SendKeyPress(form->table(), c.key);
    EXPECT_TRUE(S().ButtonPressed);
    EXPECT_EQ(S().SelectedIndex, kNone);
    // The pressed look: sunken bevel, black at its top left.
    EXPECT_EQ(Buffer().pixel(5, 260) & 0xFFFFFFu, kBlack & 0xFFFFFFu);
    // Nothing acts until the key comes up.
    EXPECT_EQ(FormatState(S()), FormatState(before));
    EXPECT_FALSE(form->timer1().IsActive());
    autoplay::SendKeyRelease(form->table(), c.key);
    EXPECT_FALSE(S().ButtonPressed);
    c.check(S());
}

INSTANTIATE_TEST_SUITE_P(
    TakeBitoGive, ButtonKeys,
    ::testing::Values(ButtonKeyCase{"Take", kDefend, Qt::Key_Space, [](const GameState& s) { EXPECT_TRUE(s.HumanTakes); }},
                      ButtonKeyCase{"Bito",
                                    "trump=6C stock=10 human=KH,8S,9D computer=7D,8D,JS,KS,AS table=6S/7S "
                                    "attacker=human turn=attack button=bito",
                                    Qt::Key_Space,
                                    [](const GameState& s) {
                                        EXPECT_EQ(s.Attacker, kComputer);
                                        EXPECT_EQ(s.Animation, kAnimSweep);
                                    }},
                      ButtonKeyCase{"GiveByDown",
                                    "trump=6C stock=10 human=KH,8S computer=7D,8D,JS,KS,AS table=6S/- "
                                    "attacker=human computertakes=1 button=give turn=attack slot=2 throwin=4",
                                    Qt::Key_Down, [](const GameState& s) { EXPECT_TRUE(s.ComputerTakes); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeysTest, TheButtonKeyDoesNothingWithoutAButtonAndLosingTheKeyboardLetsItUp) {
    Load("trump=6C stock=10 human=KH,8S computer=7D,8D,JS,KS,AS attacker=human turn=attack");
    const GameState before = S();
    Tap(Qt::Key_Space);
    EXPECT_EQ(FormatState(S()), FormatState(before));
    EXPECT_FALSE(S().ButtonPressed);

    Load(kDefend, true);
    autoplay::SendKeyPress(form->table(), Qt::Key_Space);
    ASSERT_TRUE(S().ButtonPressed);
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(&form->table(), &out);
    EXPECT_FALSE(S().ButtonPressed);
    autoplay::SendKeyRelease(form->table(), Qt::Key_Space);
    EXPECT_FALSE(S().HumanTakes);
}

TEST_F(KeysTest, KeysDuringAFlightAreIgnored) {
    Load(kDefend, true);
    Taps({Qt::Key_Home, Qt::Key_Right, Qt::Key_Return});
    ASSERT_TRUE(form->timer1().IsActive());
    const GameState before = S();
    const bool mast = form->cfg.CfgMast;
    Taps({Qt::Key_Right, Qt::Key_End, Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape, Qt::Key_C});
    EXPECT_EQ(FormatState(S()), FormatState(before));
    EXPECT_EQ(S().SelectedIndex, before.SelectedIndex);
    EXPECT_EQ(S().ButtonPressed, before.ButtonPressed);
    EXPECT_EQ(form->cfg.CfgMast, mast);
}

TEST_F(KeysTest, ThePointerOverTheHandTakesTheSelectionBack) {
    Load(kDefend, true);
    Tap(Qt::Key_Home);
    ASSERT_TRUE(Outlined(C("6S")));
    // Wandering elsewhere leaves the keys' selection alone.
    Move(OnBareTable());
    EXPECT_TRUE(S().KeySelection);
    EXPECT_EQ(S().SelectedIndex, IndexOf(C("6S")));
    EXPECT_TRUE(Outlined(C("6S")));
    // Onto the same card: the mouse's look, no outline and the no-drop pointer.
    Move(OnCard(C("6S")));
    EXPECT_FALSE(S().KeySelection);
    EXPECT_TRUE(Down(C("6S")));
    EXPECT_EQ(Pointer(), Qt::ForbiddenCursor);
    // Keys take it again from where the pointer had it; the pointer then hands it on.
    Tap(Qt::Key_Right);
    EXPECT_TRUE(S().KeySelection);
    EXPECT_TRUE(Raised(C("TH")));
    Move(OnCard(C("QC")));
    EXPECT_TRUE(Raised(C("QC")));
    EXPECT_TRUE(Down(C("TH")));
    EXPECT_EQ(Pointer(), Qt::PointingHandCursor);
}

TEST_F(KeysTest, AClickTakesTheSelectionBack) {
    Load(kDefend, true);
    Taps({Qt::Key_Home, Qt::Key_Right});
    ASSERT_TRUE(Raised(C("TH")));
    Click(OnBareTable());
    EXPECT_FALSE(S().KeySelection);
    EXPECT_EQ(S().SelectedIndex, kNone);
    EXPECT_TRUE(Down(C("TH")));
    EXPECT_FALSE(GhostAt(C("TH"), kCover1));
}

struct SortKeyCase {
    int key;
    const char* text;
};

TEST_F(KeysTest, TheSortKeyWorksInBothLayoutsAndTheSelectionFollowsItsCard) {
    form->cfg.CfgSort = true;
    for (const SortKeyCase& c : {SortKeyCase{Qt::Key_C, "c"}, SortKeyCase{0x0421, "с"}}) {
        SCOPED_TRACE(c.text);
        Load(kDefend, true);  // sorted by the kind in force
        Tap(Qt::Key_Home);
        while (S().HumanHand[S().SelectedIndex] != C("TH")) Tap(Qt::Key_Right);
        const bool mast = form->cfg.CfgMast;
        const auto hand = S().HumanHand;
        Tap(c.key, QString::fromUtf8(c.text));
        EXPECT_NE(form->cfg.CfgMast, mast);
        EXPECT_NE(S().HumanHand, hand);
        EXPECT_EQ(S().HumanHand[S().SelectedIndex], C("TH"));
        EXPECT_TRUE(Raised(C("TH")));
    }
}

TEST_F(KeysTest, TheTableKeepsTheKeyboardFromTheToolbar) {
    EXPECT_EQ(form->table().focusPolicy(), Qt::StrongFocus);
    const auto buttons = form->toolBar().findChildren<QToolButton*>();
    ASSERT_FALSE(buttons.isEmpty());
    for (const QToolButton* b : buttons) EXPECT_EQ(b->focusPolicy(), Qt::NoFocus);
}

}  // namespace
}  // namespace durak::testing

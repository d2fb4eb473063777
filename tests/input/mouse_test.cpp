// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse handlers driven by real Qt mouse events on the main window's table: hovering with hints,
// target choices, the action button, the right button, and what is ignored.
#include <algorithm>

#include "ai/legality.h"
#include "tests/input/form_fixture.h"
#include "view/qt_table_view.h"

namespace durak::testing {
namespace {

// The computer has led the nine of hearts; clubs are trumps. 6S fits nowhere, TH and QC cover,
// 9D transfers, 9C covers and transfers.
constexpr const char* kDefend =
    "trump=6C stock=10 human=6S,TH,9D,9C,QC computer=7D,8D,JS,KS,AS,7H table=9H/- attacker=computer "
    "variant=transfer button=take";

// Slots run in pairs: attack card n lies in slot 2n-1 and its cover in slot 2n. The first cover is
// therefore slot 2, and a transferring card becomes the second attack in slot 3. Cover marks stand
// 87 pixels apart, so cover n has x = 15 + 87 * (n - 1).
constexpr Point kCover1{15, 154};     // slot 2
constexpr Point kTransfer2{88, 141};  // slot 3

using MouseTest = FormTest;

// What hovering one card must show. The order of targets matters, because it is compared as a
// whole list: a transfer comes before a cover.
struct HoverCase {
    const char* card;
    bool playable;
    std::vector<Point> targets;
};

// The position is loaded once and the pointer goes straight from card to card, so each row also
// proves that the card hovered before it was lowered. This needs the click on 6S to leave the
// position untouched.
TEST_F(MouseTest, HoverRaisesPlayableCardsWithGhostsAtEveryTarget) {
    const std::vector<HoverCase> cases = {
        {"6S", false, {}},
        {"TH", true, {kCover1}},
        {"9D", true, {kTransfer2}},
        {"9C", true, {kTransfer2, kCover1}},
        {"QC", true, {kCover1}},
    };
    Load(kDefend, true);
    for (const HoverCase& c : cases) {
        SCOPED_TRACE(c.card);
        const CardCode card = C(c.card);
        Move(OnCard(card));
        EXPECT_EQ(S().SelectedIndex, IndexOf(card));
        EXPECT_EQ(Targets(), c.targets);
        if (c.playable) {
            EXPECT_TRUE(Raised(card));
            EXPECT_EQ(Pointer(), Qt::PointingHandCursor);
            for (const Point& t : c.targets) EXPECT_TRUE(GhostAt(card, t));
        } else {
            EXPECT_TRUE(Down(card));
            EXPECT_EQ(Pointer(), Qt::ForbiddenCursor);
            // Releasing it there does nothing.
            const std::string history = S().MoveHistory;
            Click(OnCard(card));
            EXPECT_EQ(S().MoveHistory, history);
            EXPECT_EQ(S().HumanCount, 5);
            EXPECT_FALSE(form->timer1().IsActive());
        }
        // The other cards lie down.
        for (int i = 0; i < S().HumanCount; ++i) {
            // The hovered card is left out because its own look, raised or down, was checked
            // above.
            if (i != IndexOf(card)) {
                EXPECT_TRUE(Down(S().HumanHand[i])) << i;
            }
        }
    }
    // Leaving the hand removes the ghosts and lowers the card.
    Move(OnBareTable());
    // QC was the last row, so it is the card whose hover has to be undone here.
    EXPECT_EQ(S().SelectedIndex, kNone);
    EXPECT_TRUE(Down(C("QC")));
    EXPECT_FALSE(GhostAt(C("QC"), kCover1));
    EXPECT_EQ(Pointer(), Qt::ArrowCursor);
}

// The blink handler is called directly instead of waiting for the timer. Each call flips the
// ghosts: the first hides both, the second brings both back.
TEST_F(MouseTest, GhostsBlinkWithTheBlinkTimer) {
    Load(kDefend, true);
    const CardCode card = C("9C");
    Move(OnCard(card));
    EXPECT_TRUE(form->timer3().IsActive());
    form->view().Timer3Timer();
    EXPECT_FALSE(GhostAt(card, kCover1));
    EXPECT_FALSE(GhostAt(card, kTransfer2));
    form->view().Timer3Timer();
    EXPECT_TRUE(GhostAt(card, kCover1));
    EXPECT_TRUE(GhostAt(card, kTransfer2));
}

// Follows one choice through all its stages: the click on the card opens it, hovering a mark
// previews the card, the press shifts the preview, and only the release plays. Targets lists the
// transfer first, so mark 0 is the transfer and mark 1 the cover.
TEST_F(MouseTest, CardThatCoversAndTransfersOffersTwoMarksAndTheChosenOneIsPlayed) {
    Load(kDefend, true);
    const CardCode card = C("9C");
    MoveAndClick(OnCard(card));
    ASSERT_TRUE(S().TargetChoice);
    EXPECT_EQ(Targets(), (std::vector<Point>{kTransfer2, kCover1}));
    EXPECT_TRUE(MarkAt(card, kTransfer2));
    EXPECT_TRUE(MarkAt(card, kCover1));
    EXPECT_EQ(Pointer(), Qt::ArrowCursor);
    // Opening the choice takes nothing from the hand yet.
    EXPECT_EQ(S().HumanCount, 5);

    // Hovering a mark shows the card over it, 2 pixels up and left; the press lays it on the mark.
    Move(OnMark(1));
    EXPECT_EQ(S().HoverChoice, 1);
    EXPECT_EQ(Pointer(), Qt::PointingHandCursor);
    EXPECT_TRUE(GhostAt(card, {kCover1.x - 2, kCover1.y - 2}));
    EXPECT_TRUE(MarkAt(card, kTransfer2));
    Press(OnMark(1));
    // The press moves the ghost from the hover place (13, 152) down and right onto the mark itself
    // at (15, 154).
    EXPECT_TRUE(GhostAt(card, kCover1));

    Release(OnMark(1));
    EXPECT_FALSE(S().TargetChoice);
    EXPECT_EQ(S().Table[2], card);  // the cover, not the transfer
    EXPECT_EQ(S().Table[3], kNoCard);
    EXPECT_NE(S().MoveHistory.find(Entry('h', card)), std::string::npos);
    // The table slot and the history are filled on release, but the hand is checked only after the
    // flight has ended.
    Settle();
    EXPECT_EQ(IndexOf(card), kNone);
}

// Playing the nine as a second attack swaps the roles at once: the human becomes the attacker, and
// AttackTurn is false because the computer now has to answer.
TEST_F(MouseTest, TheTransferMarkTransfers) {
    Load(kDefend, true);
    const CardCode card = C("9C");
    MoveAndClick(OnCard(card));
    MoveAndClick(OnMark(0));
    EXPECT_EQ(S().Table[3], card);
    EXPECT_EQ(S().Table[2], kNoCard);
    EXPECT_EQ(S().Attacker, kHuman);
    EXPECT_FALSE(S().AttackTurn);
}

// After a transfer two nines lie open; the trump seven beats both.
constexpr const char* kTwoOpen =
    "trump=6C stock=8 human=7C,6S,KD computer=7D,8D,JS,KS,AS,7H table=9H/-,9S/- attacker=computer "
    "variant=transfer button=take";

// 7C can't transfer onto nines, so both targets are covers: slot 2 at x 15 and slot 4 at x 102.
// Mark 1 covers 9S in slot 3. 9H in slot 1 stays open, which is why DefenceSlot must remain 1 and
// not move past the covered card.
TEST_F(MouseTest, ReleaseOnTheRightMarkCoversThatCard) {
    Load(kTwoOpen, true);
    const CardCode card = C("7C");
    MoveAndClick(OnCard(card));
    ASSERT_TRUE(S().TargetChoice);
    EXPECT_EQ(Targets(), (std::vector<Point>{{15, 154}, {102, 154}}));
    MoveAndClick(OnMark(1));
    EXPECT_EQ(S().Table[4], card);
    EXPECT_EQ(S().Table[2], kNoCard);
    EXPECT_EQ(S().DefenceSlot, 1);  // the lowest attack card still open
}

// A release on bare table must undo everything the choice set up: the flag, the selection, the
// raised card and both marks. The history and the hand count show that no card was played.
TEST_F(MouseTest, ReleaseOffTheMarksCancelsAndRedrawsTheHand) {
    Load(kTwoOpen, true);
    const CardCode card = C("7C");
    MoveAndClick(OnCard(card));
    ASSERT_TRUE(S().TargetChoice);
    const std::string history = S().MoveHistory;
    MoveAndClick(OnBareTable());
    EXPECT_FALSE(S().TargetChoice);
    EXPECT_EQ(S().SelectedIndex, kNone);
    EXPECT_EQ(S().MoveHistory, history);
    EXPECT_EQ(S().HumanCount, 3);
    EXPECT_TRUE(Down(card));
    EXPECT_FALSE(MarkAt(card, {15, 154}));
    EXPECT_FALSE(MarkAt(card, {102, 154}));
    EXPECT_EQ(Pointer(), Qt::ArrowCursor);
    // The card can be chosen again.
    MoveAndClick(OnCard(card));
    // Proves that the cancelled choice left no state behind that would block a new one.
    EXPECT_TRUE(S().TargetChoice);
}

// Checks the far end of the table. The first four attacks are covered; TH in slot 9 and TD in slot
// 11 are open. QD beats only TD, giving the single mark at x = 15 + 87 * 5 = 450, while the trump
// ace beats both and needs a choice.
TEST_F(MouseTest, TheSixthOpenCardHasItsOwnMark) {
    Load("trump=6C stock=0 human=AC,QD,6S computer=7S,8S table=6H/7H,6D/7D,8H/9H,8D/9D,TH/-,TD/- "
         "attacker=computer variant=transfer",
         true);
    Move(OnCard(C("QD")));
    EXPECT_EQ(Targets(), (std::vector<Point>{{450, 154}}));
    EXPECT_TRUE(GhostAt(C("QD"), {450, 154}));

    const CardCode card = C("AC");
    MoveAndClick(OnCard(card));
    ASSERT_TRUE(S().TargetChoice);
    EXPECT_EQ(Targets(), (std::vector<Point>{{363, 154}, {450, 154}}));
    EXPECT_TRUE(MarkAt(card, {450, 154}));
    MoveAndClick(OnMark(1));
    // Slot 12 is the cover of the sixth attack; slot 10, the cover of the fifth, must stay empty.
    EXPECT_EQ(S().Table[12], card);
    EXPECT_EQ(S().Table[10], kNoCard);
}

// The parameter is the mouse button; left and middle have to play cards alike.
class MouseButtons : public FormTest, public ::testing::WithParamInterface<Qt::MouseButton> {};

// For cards the place of the release decides, not the place of the press. The button is passed to
// Move as well, so that the pointer travels with it held down, as in a real drag.
TEST_P(MouseButtons, PressAnywhereAndReleaseOnACardPlaysIt) {
    Load("trump=6C stock=10 human=6S,6D,KH computer=7S,8D,JH,QH,AD,9S attacker=human turn=attack");
    const CardCode card = C("KH");
    const QPoint away(320, 60);  // over the computer's hand
    Move(away);
    Press(away, GetParam());
    Move(OnCard(card), GetParam());
    Release(OnCard(card), GetParam());
    EXPECT_EQ(S().Table[1], card);
    // The position starts with no moves, so the history must be exactly this one entry.
    EXPECT_EQ(S().MoveHistory, Entry('h', card));
}

INSTANTIATE_TEST_SUITE_P(LeftAndMiddle, MouseButtons, ::testing::Values(Qt::LeftButton, Qt::MiddleButton));

// Once a card has been played, the hand closes up and another card slides under the resting
// pointer. A second click there must not play a card the player never pointed at; a pointer move
// is needed first.
TEST_F(MouseTest, AClickWithoutMovingAfterAMoveDoesNothing) {
    Load("trump=6C stock=10 human=6S,6D,KH computer=7S,8D,JH,QH,AD,9S attacker=human turn=attack");
    const QPoint spot = OnCard(C("6S"));
    MoveAndClick(spot);
    EXPECT_EQ(S().Table[1], C("6S"));
    Settle();
    // 6D now lies where 6S lay and could be thrown in.
    ASSERT_EQ(S().HumanHand[0], C("6D"));
    // Rules out the other explanation: the click below is ignored although 6D is a legal throw-in.
    ASSERT_TRUE(CanPlayCard(S(), C("6D")));
    const std::string history = S().MoveHistory;
    Click(spot);
    EXPECT_EQ(S().MoveHistory, history);
    EXPECT_FALSE(form->timer1().IsActive());
    // Once the pointer moves, the same click plays it.
    MoveAndClick(spot + QPoint(1, 0));
    // One pixel of movement is enough. The earlier history is kept as a prefix, since it already
    // holds the moves made before this throw-in.
    EXPECT_EQ(S().MoveHistory, history + Entry('h', C("6D")));
}

// The button has three looks: the normal picture at (5, 260), the selected picture one pixel up
// and left at (4, 259) under the pointer, and the selected picture one pixel down and right at (6,
// 261) while pressed.
TEST_F(MouseTest, ButtonLooksFollowThePointerAndThePress) {
    Load(kDefend, true);
    const QImage normal = LoadScratchPicture("TAKENORMAL");
    const QImage selected = LoadScratchPicture("TAKESELECTED");
    EXPECT_TRUE(Shows(Buffer(), 5, 260, normal));

    Move(OnButton());
    EXPECT_TRUE(Shows(Buffer(), 4, 259, selected));
    EXPECT_FALSE(S().ButtonIdle);
    EXPECT_EQ(Pointer(), Qt::PointingHandCursor);

    Press(OnButton());
    EXPECT_TRUE(Shows(Buffer(), 6, 261, selected));
    EXPECT_TRUE(S().ButtonPressed);

    // Off the button with the mouse button held: normal; back on it: pressed again.
    const QPoint beside(150, 272);
    Move(beside, Qt::LeftButton);
    EXPECT_TRUE(Shows(Buffer(), 5, 260, normal));
    EXPECT_TRUE(S().ButtonIdle);
    EXPECT_EQ(Pointer(), Qt::ArrowCursor);
    Move(OnButton(), Qt::LeftButton);
    // No second Press was sent, so the first one has to be remembered while the pointer is off the
    // button.
    EXPECT_TRUE(Shows(Buffer(), 6, 261, selected));

    Release(OnButton());
    // The look returns to normal on release even though the pointer is still over the button.
    EXPECT_TRUE(Shows(Buffer(), 5, 260, normal));
    EXPECT_TRUE(S().HumanTakes);
    EXPECT_FALSE(S().ButtonPressed);
}

// Unlike a card, the button needs both the press and the release on it. Leaving it before the
// release is how the player backs out.
TEST_F(MouseTest, PressOnTheButtonAndReleaseBesideItDoesNothing) {
    Load(kDefend, true);
    const QPoint beside(150, 272);
    Move(OnButton());
    Press(OnButton());
    Move(beside, Qt::LeftButton);
    Release(beside);
    EXPECT_FALSE(S().ButtonPressed);
    EXPECT_FALSE(S().HumanTakes);
    EXPECT_FALSE(form->timer1().IsActive());
    EXPECT_EQ(S().MoveHistory, "");
    // The press is forgotten: a release on the button alone does nothing either.
    Move(OnButton());
    // Had the release beside the button kept the press, this release without a press would make
    // the human take.
    Release(OnButton());
    EXPECT_FALSE(S().HumanTakes);
}

// Covers the two other ways a release can reach the button without a left press on it: the wrong
// mouse button, and a drag that began on a card.
TEST_F(MouseTest, ARightClickOnTheButtonLeavesItUnpressed) {
    Load(kDefend, true);
    Move(OnButton());
    Click(OnButton(), Qt::RightButton);
    EXPECT_FALSE(S().ButtonPressed);
    // A press elsewhere that ends on the button is no press of the button.
    Press(OnCard(C("6S")));
    Move(OnButton(), Qt::LeftButton);
    Release(OnButton());
    EXPECT_FALSE(S().HumanTakes);
    EXPECT_FALSE(form->timer1().IsActive());
}

// A button action is checked twice: onRelease sees the state right after the click, while the
// cards are still in flight, and afterSettle sees it when the flights are over.
struct ButtonCase {
    const char* name;
    const char* position;
    std::function<void(const GameState&)> onRelease;
    std::function<void(const GameState&)> afterSettle;
};

class ButtonActions : public FormTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonActions, DoWhatTheBoutRequires) {
    Load(GetParam().position, true);
    MoveAndClick(OnButton());
    EXPECT_FALSE(S().ButtonPressed);
    // The running timer shows that the flight has begun, so the state checked next is the one
    // before the cards arrive.
    EXPECT_TRUE(form->timer1().IsActive());
    GetParam().onRelease(S());
    Settle();
    GetParam().afterSettle(S());
}

// Only the first count entries belong to the hand; the array has a fixed 36 places and the rest
// must not be searched. With count 0 the range is empty and the result is false.
bool Holds(const std::array<CardCode, 36>& hand, int count, CardCode c) {
    return std::find(hand.begin(), hand.begin() + count, c) != hand.begin() + count;
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    TakeBitoGive, ButtonActions,
    ::testing::Values(
        ButtonCase{"Take", kDefend,
                   [](const GameState& s) {
                       // The taken 9H counts as a known card of the human at once, though it
                       // reaches the hand only after the flight. The computer attacked, so it
                       // draws first, and it keeps the attack because the human took.
                       EXPECT_TRUE(s.HumanTakes);
                       EXPECT_EQ(s.DrawFirst, kComputer);
                       EXPECT_TRUE(Holds(s.HumanKnown, s.HumanKnownCount, C("9H")));
                   },
                   [](const GameState& s) {
                       EXPECT_TRUE(Holds(s.HumanHand, s.HumanCount, C("9H")));
                       EXPECT_EQ(s.Attacker, kComputer);
                   }},
        ButtonCase{"Bito",
                   "trump=6C stock=10 human=KH,8S,9D computer=7D,8D,JS,KS,AS table=6S/7S attacker=human "
                   "turn=attack button=bito",
                   [](const GameState& s) {
                       // The attack was beaten, so it passes to the computer already on release,
                       // while the human, as the old attacker, still draws first.
                       EXPECT_EQ(s.Attacker, kComputer);
                       EXPECT_EQ(s.DrawFirst, kHuman);
                       EXPECT_EQ(s.Animation, kAnimSweep);
                   },
                   [](const GameState& s) {
                       EXPECT_FALSE(Holds(s.HumanHand, s.HumanCount, C("6S")));
                       EXPECT_FALSE(Holds(s.ComputerHand, s.ComputerCount, C("7S")));
                       // The slot is tested for not holding 6S rather than for being empty,
                       // because the computer has the attack in the next bout.
                       EXPECT_NE(s.Table[1], C("6S"));
                       // The human held three cards and fills up to six from the stock of ten.
                       EXPECT_EQ(s.HumanCount, 6);
                   }},
        ButtonCase{"Give",
                   "trump=6C stock=10 human=KH,8S computer=7D,8D,JS,KS,AS table=6S/- attacker=human "
                   "computertakes=1 button=give turn=attack slot=2 throwin=4 known=6S,KH",
                   [](const GameState& s) {
                       // The position already has the computer taking. 6S leaves the human's known
                       // cards because it goes to the computer; KH stays known because it remains
                       // in the hand.
                       EXPECT_TRUE(s.ComputerTakes);
                       EXPECT_EQ(s.DrawFirst, kHuman);
                       EXPECT_FALSE(Holds(s.HumanKnown, s.HumanKnownCount, C("6S")));
                       EXPECT_TRUE(Holds(s.HumanKnown, s.HumanKnownCount, C("KH")));
                   },
                   [](const GameState& s) {
                       EXPECT_TRUE(Holds(s.ComputerHand, s.ComputerCount, C("6S")));
                       // The computer took, so the human attacks again.
                       EXPECT_EQ(s.Attacker, kHuman);
                       EXPECT_TRUE(s.AttackTurn);
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// TH is in flight while every kind of click is tried: another card, the right button on a card and
// on the table, and the action button. The sort kind is compared separately because it lives in
// the settings, not in the game state.
TEST_F(MouseTest, ClicksDuringAFlightAreIgnored) {
    Load(kDefend, true);
    MoveAndClick(OnCard(C("TH")));
    ASSERT_TRUE(form->timer1().IsActive());
    const GameState before = S();
    const bool mast = form->cfg.CfgMast;
    MoveAndClick(OnCard(C("QC")));
    MoveAndClick(OnCard(C("9D")), Qt::RightButton);
    MoveAndClick(OnButton());
    MoveAndClick(OnBareTable(), Qt::RightButton);
    EXPECT_EQ(FormatState(S()), FormatState(before));
    EXPECT_EQ(S().HumanHand, before.HumanHand);
    EXPECT_EQ(S().SelectedIndex, before.SelectedIndex);
    EXPECT_EQ(S().ButtonPressed, before.ButtonPressed);
    EXPECT_EQ(S().MoveHistory, before.MoveHistory);
    EXPECT_EQ(form->cfg.CfgMast, mast);
}

// CfgMast and CfgDost are opposites, and a right click flips both. The click comes without a
// pointer move, so the handler itself has to rebuild the hover for the card that the new order
// puts under the pointer.
TEST_F(MouseTest, RightClickSwapsTheSortKindAndRebuildsTheHover) {
    form->cfg.CfgSort = true;
    form->cfg.CfgMast = true;
    form->cfg.CfgDost = false;
    // Sorted by suit the hand starts with the king of diamonds, which fits nowhere; by rank, with
    // the nine of spades, which transfers.
    Load("trump=6C stock=10 human=KD,TH,9S,QC computer=7D,8D,JS,KS,AS,7H table=9H/- attacker=computer "
         "variant=transfer");
    ASSERT_EQ(S().HumanHand[0], C("KD"));
    const QPoint spot = OnCard(C("KD"));
    Move(spot);
    EXPECT_EQ(Pointer(), Qt::ForbiddenCursor);
    Click(spot, Qt::RightButton);
    EXPECT_FALSE(form->cfg.CfgMast);
    EXPECT_TRUE(form->cfg.CfgDost);
    ASSERT_EQ(S().HumanHand[0], C("9S"));
    // The hover belongs to the card now under the pointer.
    EXPECT_EQ(S().SelectedIndex, 0);
    // The index is 0 before and after the sort, yet the card changed from KD to 9S. Comparing
    // indexes alone would miss this and leave the card down with the forbidden pointer.
    EXPECT_TRUE(Raised(C("9S")));
    EXPECT_TRUE(GhostAt(C("9S"), kTransfer2));
    EXPECT_EQ(Pointer(), Qt::PointingHandCursor);
    // And back; grouping by suit starts from the order the hand now has.
    Click(spot, Qt::RightButton);
    EXPECT_TRUE(form->cfg.CfgMast);
    EXPECT_FALSE(form->cfg.CfgDost);
    EXPECT_EQ(S().SelectedIndex, 0);
    // With sorting off only the kind switches.
    form->cfg.CfgSort = false;
    const auto hand = S().HumanHand;
    Click(spot, Qt::RightButton);
    EXPECT_FALSE(form->cfg.CfgMast);
    // CfgMast still flips from true to false, but the cards keep their order.
    EXPECT_EQ(S().HumanHand, hand);
}

// The pointer is on a mark when the right button is clicked, so HoverChoice has to be reset along
// with the choice itself.
TEST_F(MouseTest, RightClickDuringATargetChoiceEndsTheChoice) {
    Load(kDefend, true);
    const CardCode card = C("9C");
    MoveAndClick(OnCard(card));
    ASSERT_TRUE(S().TargetChoice);
    MoveAndClick(OnMark(1), Qt::RightButton);
    EXPECT_FALSE(S().TargetChoice);
    EXPECT_EQ(S().HoverChoice, kNone);
    EXPECT_FALSE(MarkAt(card, kCover1));
    EXPECT_FALSE(MarkAt(card, kTransfer2));
    // A left click where the mark was plays nothing.
    const std::string history = S().MoveHistory;
    Click(OnMark(1));
    EXPECT_EQ(S().MoveHistory, history);
    EXPECT_NE(IndexOf(card), kNone);
    EXPECT_FALSE(form->timer1().IsActive());
}

// The action button stays usable while marks are shown. The history is read again after Settle, so
// the last check concerns only the click on the old mark's place.
TEST_F(MouseTest, TheButtonDuringATargetChoiceEndsTheChoice) {
    Load(kDefend, true);
    MoveAndClick(OnCard(C("9C")));
    ASSERT_TRUE(S().TargetChoice);
    MoveAndClick(OnButton());
    EXPECT_TRUE(S().HumanTakes);
    EXPECT_FALSE(S().TargetChoice);
    Settle();
    // In the next bout no mark of the old choice answers.
    EXPECT_FALSE(S().TargetChoice);
    const std::string history = S().MoveHistory;
    MoveAndClick(OnMark(1));
    EXPECT_EQ(S().MoveHistory, history);
}

TEST_F(MouseTest, HintsOffStillOfferTheChoiceForTheReleasedCardOnly) {
    Load(kDefend, true);
    // With hints on, 9C leaves two targets behind ...
    Move(OnCard(C("9C")));
    // Makes sure that there really is an old list of two targets for the next steps to trip over.
    ASSERT_EQ(S().ChoiceCount, 2);
    form->cfg.CfgHint = false;
    // ... but TH, released with hints off, covers at once: its only place.
    const CardCode th = C("TH");
    Move(OnCard(th));
    EXPECT_TRUE(Raised(th));
    EXPECT_EQ(Pointer(), Qt::PointingHandCursor);
    Click(OnCard(th));
    // If the release used the two targets left by 9C, a choice would open here. It has to work out
    // the targets of TH itself, finds one, and plays it.
    EXPECT_FALSE(S().TargetChoice);
    EXPECT_EQ(S().Table[2], th);
}

// With hints off, hovering does not test whether a card is playable, so even 6S rises and no
// targets are listed. The test is made on release, where 9C gets the same two targets in the same
// order as with hints on.
TEST_F(MouseTest, HintsOffRaiseEveryCardAndTheReleaseBuildsTheTargets) {
    form->cfg.CfgHint = false;
    Load(kDefend, true);
    const CardCode six = C("6S");
    Move(OnCard(six));
    EXPECT_TRUE(Raised(six));
    EXPECT_EQ(Pointer(), Qt::PointingHandCursor);
    EXPECT_EQ(S().ChoiceCount, 0);
    Click(OnCard(six));
    EXPECT_EQ(S().MoveHistory, "");  // raised, but not playable

    const CardCode card = C("9C");
    MoveAndClick(OnCard(card));
    ASSERT_TRUE(S().TargetChoice);
    EXPECT_EQ(Targets(), (std::vector<Point>{kTransfer2, kCover1}));
    EXPECT_TRUE(MarkAt(card, kTransfer2));
    EXPECT_TRUE(MarkAt(card, kCover1));
    MoveAndClick(OnMark(0));
    // Mark 0 is the transfer, so the card lands in slot 3.
    EXPECT_EQ(S().Table[3], card);
}

}  // namespace
}  // namespace durak::testing

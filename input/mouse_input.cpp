// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/mouse_input.h"

#include <algorithm>

#include "ai/legality.h"
#include "game/layout.h"
#include "game/hand_sort.h"

namespace durak {

namespace {
// A SelectedIndex that matches no card and is not "none", so that the next move rebuilds the hover.
constexpr int kRebuildHover = 225;
}  // namespace

// Maps pointer positions to the hand, the action button or the target marks, then redraws or hands
// a move to Game. Hovering stores a card in SelectedIndex; a release on that same card, with any
// button but the right, plays it, or sets TargetChoice when several places fit, and from then on
// moves and releases work on the marks. KeySelection records whether keys or mouse own the
// selection, and the mouse takes it over before acting on it. All three handlers return at once
// while the game is busy.
bool MouseInput::OverHand(int x, int y) const {
    return s_.HumanCount > 0 && y >= s_.HandTop && y <= s_.HandBottom && x >= s_.HumanCardX[0] &&
           x <= s_.HandRight - 10;
}

// The last card has no neighbour over it, so whatever lies past its left edge is cut to it: with
// HandStep 20 and 6 cards, x = 175 gives 8, which becomes 5. Call it only after OverHand, since an
// empty hand has no valid index.
int MouseInput::CardIndexAt(int x) const { return std::min((x - 15) / s_.HandStep, s_.HumanCount - 1); }

bool MouseInput::OverButton(int x, int y) const {
    return x >= 5 && x <= 99 && y >= s_.ButtonY && y <= s_.ButtonY + 32;
}

int MouseInput::MarkAt(int x, int y) const {
    int found = kNone;
    // No stop at the first hit: DrawMarks paints in the same order, so where marks overlap the
    // last one is on top and must win.
    for (int i = 0; i < s_.ChoiceCount; ++i)
        if (x >= s_.ChoiceX[i] && x <= s_.ChoiceX[i] + kCardW && y >= s_.ChoiceY[i] && y <= s_.ChoiceY[i] + kCardH)
            found = i;
    return found;
}

void MouseInput::DrawMarks(int hovered) {
    TableView& view = game_.View();
    // The zone is wiped and the table cards repainted first, so a mark that was hovered before
    // leaves no trace.
    view.ClearTableZone();
    view.DrawTableCards();
    for (int i = 0; i < s_.ChoiceCount; ++i) {
        // The hovered target shows the card itself, shifted 2 pixels up and left. SelectedIndex
        // must therefore stay a real hand index throughout a choice.
        if (i == hovered)
            view.DrawCard(s_.ChoiceX[i] - 2, s_.ChoiceY[i] - 2, s_.HumanHand[s_.SelectedIndex]);
        else
            view.DrawMark(s_.ChoiceX[i], s_.ChoiceY[i]);
    }
}

void MouseInput::BuildTargets(CardCode card) {
    s_.ChoiceCount = 0;
    if (CanTransferCard(s_, card)) AddHintTarget(s_, 1);
    const int defence = s_.DefenceSlot;
    // Attack slots are the odd numbers 1 to 11. Each open one is put in DefenceSlot in turn,
    // because CanPlayCard judges the card against that slot.
    for (int k = 1; k <= 11; k += 2) {
        if (!s_.IsOpenAttackSlot(k)) continue;
        s_.DefenceSlot = k;
        if (CanPlayCard(s_, card)) AddHintTarget(s_, 0);
    }
    // The caller has already picked a slot for laying the card, and the probing must not change
    // it.
    s_.DefenceSlot = defence;
}

void MouseInput::HoverCard(int i, bool byKeys) {
    // Moves within one card cost no redraw. A change of source on the same card does go on, as
    // pointer shape and outline differ between the two.
    if (i == s_.SelectedIndex && byKeys == s_.KeySelection) return;
    s_.KeySelection = byKeys;
    TableView& view = game_.View();
    Platform& host = game_.Host();
    s_.SelectedIndex = i;
    const CardCode card = s_.HumanHand[i];
    // With hints off this stays true, so any card is raised whatever the rules say;
    // ReleaseOnSelectedCard makes the real check.
    bool playable = true, transferable = false;
    if (game_.Config().CfgHint) {
        view.ShowHintTarget(0, false);
        s_.ChoiceCount = 0;
        if (s_.AttackTurn) {
            playable = CanPlayCard(s_, card);
            if (playable) view.ShowHintTarget(0, true);
        } else {
            transferable = CanTransferCard(s_, card);
            if (transferable) view.ShowHintTarget(1, true);
            playable = false;
            for (int k = 1; k <= 11; k += 2) {
                if (!s_.IsOpenAttackSlot(k)) continue;
                // Only a probe: DefenceSlot is left on the last open slot, and the release does
                // its own scan instead of relying on it.
                s_.DefenceSlot = k;
                if (CanPlayCard(s_, card)) {
                    view.ShowHintTarget(0, true);
                    playable = true;
                }
            }
        }
    }
    if (playable || transferable) {
        view.DrawHumanCardsRaised();
        if (!byKeys) host.SetPointer(Pointer::HandPoint);
        view.FRefresh();
    } else {
        view.ShowHintTarget(0, false);
        view.RedrawHumanHand();
        if (byKeys) {
            view.OutlineSelectedCard();
            view.FRefresh();
        } else {
            host.SetPointer(Pointer::NoDrop);
        }
    }
}

void MouseInput::LeaveHand(bool byKeys) {
    // Without this, each move outside the hand would redraw it and reset the pointer shape.
    if (s_.SelectedIndex == kNone) return;
    TableView& view = game_.View();
    view.ShowHintTarget(0, false);
    view.RedrawHumanHand();
    if (!byKeys) game_.Host().SetPointer(Pointer::Default);
    s_.SelectedIndex = kNone;
}

void MouseInput::HoverMark(int c, bool byKeys) {
    if (c == s_.HoverChoice) return;
    s_.KeySelection = byKeys;
    DrawMarks(c);
    game_.View().FRefresh();
    s_.HoverChoice = c;
    if (!byKeys) game_.Host().SetPointer(c == kNone ? Pointer::Default : Pointer::HandPoint);
}

void MouseInput::MoveSelection(int x, int y) {
    if (!s_.TargetChoice) {
        if (OverHand(x, y))
            HoverCard(CardIndexAt(x), false);
        else
            LeaveHand(false);
    } else {
        HoverMark(MarkAt(x, y), false);
    }
}

void MouseInput::TakeOverFromKeys(int x, int y) {
    if (!s_.KeySelection) return;
    s_.KeySelection = false;
    if (s_.HumanCount == 0) return;
    // The hand is drawn again as the pointer shows it, which also takes away an outline.
    if (!s_.TargetChoice && s_.SelectedIndex != kNone) s_.SelectedIndex = kRebuildHover;
    // With SelectedIndex at kRebuildHover, HoverCard cannot return early and LeaveHand still has
    // something to lower. During a target choice the index was kept, because the marks need its
    // card.
    MoveSelection(x, y);
}

void MouseInput::FormMouseMove(int x, int y) {
    if (game_.Busy() || s_.HumanCount == 0) return;
    TableView& view = game_.View();
    Platform& host = game_.Host();

    // Keys keep their selection while the pointer wanders elsewhere; onto the hand or a mark, the
    // mouse takes it over.
    if (!s_.KeySelection)
        MoveSelection(x, y);
    else if (s_.TargetChoice ? MarkAt(x, y) != kNone : OverHand(x, y))
        TakeOverFromKeys(x, y);

    // Handled after the hand, so that going straight from a card to the button ends with the
    // button's pointer shape, not the default one set by LeaveHand.
    if (s_.ButtonShown) {
        if (OverButton(x, y)) {
            // Drawn only on entry. Coming back with the press still held restores the pressed look
            // (3) instead of the hover look (2).
            if (s_.ButtonIdle) view.DrawActionButton(s_.ButtonPressed ? 3 : 2);
            s_.ButtonIdle = false;
            host.SetPointer(Pointer::HandPoint);
        } else if (!s_.ButtonIdle) {
            view.DrawActionButton(1);
            s_.ButtonIdle = true;
            host.SetPointer(Pointer::Default);
        }
    }
}

void MouseInput::PressButton() {
    game_.View().DrawActionButton(3);
    s_.ButtonPressed = true;
}

void MouseInput::FormMouseDown(MouseButton, int x, int y) {
    if (game_.Busy()) return;
    TakeOverFromKeys(x, y);
    TableView& view = game_.View();
    if (s_.ButtonShown && OverButton(x, y)) {
        PressButton();
        return;
    }
    // Feedback only: the other marks vanish and the card drops to its exact place without the 2
    // pixel shift. The choice itself is made on release.
    if (s_.TargetChoice && s_.HoverChoice != kNone && MarkAt(x, y) == s_.HoverChoice) {
        view.ClearTableZone();
        view.DrawTableCards();
        view.DrawCard(s_.ChoiceX[s_.HoverChoice], s_.ChoiceY[s_.HoverChoice], s_.HumanHand[s_.SelectedIndex]);
        view.FRefresh();
    }
}

void MouseInput::SwapSortKind() {
    TableView& view = game_.View();
    // A swap during a target choice ends the choice first, so that no mark is left standing for
    // a card that the new order no longer has where it was.
    s_.TargetChoice = false;
    s_.HoverChoice = kNone;
    Settings& cfg = game_.Config();
    cfg.CfgMast = !cfg.CfgMast;
    cfg.CfgDost = !cfg.CfgDost;
    // SelectedIndex is a position, not a card, so after sorting it may name a different card.
    SortHumanHand(s_, cfg);
    view.LayoutHumanHand();
    view.ShowHintTarget(0, false);
}

void MouseInput::ReleaseButton() {
    TableView& view = game_.View();
    // The button ends a target choice first: its marks must not outlive the bout they belong to.
    if (s_.TargetChoice) {
        s_.TargetChoice = false;
        s_.HoverChoice = kNone;
        view.ShowHintTarget(0, false);
        s_.SelectedIndex = kNone;
        view.RedrawHumanHand();
    }
    game_.HumanPressesButton();
}

void MouseInput::ReleaseOnMark(int c) {
    TableView& view = game_.View();
    s_.TargetChoice = false;
    view.ShowHintTarget(0, false);
    if (c == kNone) {
        s_.SelectedIndex = kNone;
        view.RedrawHumanHand();
        game_.Host().SetPointer(Pointer::Default);
        view.FRefresh();
        return;
    }
    // A target without a slot is the transfer; any other names the attack slot to beat.
    const bool transfer = s_.ChoiceSlot[c] == kNone;
    if (!transfer) s_.DefenceSlot = s_.ChoiceSlot[c];
    game_.HumanLaysCard(transfer);
}

void MouseInput::ReleaseOnSelectedCard() {
    // Stops kRebuildHover too, which lies above any hand size.
    if (s_.SelectedIndex < 0 || s_.SelectedIndex >= s_.HumanCount) return;
    TableView& view = game_.View();
    const CardCode card = s_.HumanHand[s_.SelectedIndex];
    bool playable = false, transferable = false;
    if (s_.AttackTurn) {
        playable = CanPlayCard(s_, card);
    } else {
        // The loop can end on a slot the card does not beat. With 1, 5 and 9 open and only 1 and 5
        // beatable, DefenceSlot ends at 9 and is set back to 5 below.
        int highest = kNone;
        for (int k = 1; k <= 11; k += 2) {
            if (!s_.IsOpenAttackSlot(k)) continue;
            s_.DefenceSlot = k;
            if (CanPlayCard(s_, card)) highest = k;
        }
        playable = highest != kNone;
        if (playable) s_.DefenceSlot = highest;
        transferable = CanTransferCard(s_, card);
    }
    if (!playable && !transferable) return;

    if (!s_.AttackTurn) {
        BuildTargets(card);
        // The transfer counts as a target, so one beatable slot plus a transfer already asks the
        // player.
        if (s_.ChoiceCount > 1) {
            view.BuildMarkImage(card);
            view.ShowHintTarget(0, false);
            DrawMarks(kNone);
            game_.Host().SetPointer(Pointer::Default);
            view.FRefresh();
            s_.TargetChoice = true;
            s_.HoverChoice = kNone;
            return;
        }
    }
    // A defender has a single target left here, so transferable alone tells a transfer from a
    // defence; for an attacker it is false.
    game_.HumanLaysCard(transferable);
}

void MouseInput::FormMouseUp(MouseButton button, int x, int y) {
    if (game_.Busy()) return;
    TakeOverFromKeys(x, y);
    TableView& view = game_.View();

    if (button == MouseButton::Right) {
        // A press on the button lives only until the next release, this one included.
        if (s_.ButtonPressed) {
            s_.ButtonPressed = false;
            if (s_.ButtonShown) view.DrawActionButton(OverButton(x, y) ? 2 : 1);
        }
        SwapSortKind();
        // The same position may now hold another card, so the hover must be rebuilt even if the
        // index under the pointer is unchanged.
        s_.SelectedIndex = kRebuildHover;
        FormMouseMove(x, y);
        if (s_.SelectedIndex == kRebuildHover) s_.SelectedIndex = kNone;  // no card was there to hover
        view.FRefresh();
        return;
    }

    // Tested before the target choice, so the button also works while marks are shown. Sliding off
    // before the release cancels the press.
    if (s_.ButtonPressed && s_.ButtonShown && OverButton(x, y)) {
        ReleaseButton();
        return;
    }
    s_.ButtonPressed = false;

    if (s_.TargetChoice) {
        ReleaseOnMark(MarkAt(x, y));
        return;
    }
    if (!OverHand(x, y) || CardIndexAt(x) != s_.SelectedIndex) return;
    ReleaseOnSelectedCard();
}

}  // namespace durak

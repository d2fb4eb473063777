// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/key_input.h"

#include <algorithm>
#include <vector>

namespace durak {

int KeyInput::StartCard() const { return std::clamp(lastCard_, 0, s_.HumanCount - 1); }

void KeyInput::KeyDown(TableKey key) {
    // Nothing the player does is seen while a card flies or a timed step runs.
    if (game_.Busy()) return;
    switch (key) {
    case TableKey::Left:
    case TableKey::Right:
    case TableKey::First:
    case TableKey::Last:
        if (s_.TargetChoice)
            MoveAmongMarks(key);
        else
            MoveInHand(key);
        break;
    case TableKey::Play:
        PlayKey();
        break;
    case TableKey::Button:
        if (!s_.ButtonShown || s_.ButtonPressed) return;
        // As the pointer would, the selection leaves the hand for the button.
        if (!s_.TargetChoice) mouse_.LeaveHand(true);
        mouse_.PressButton();
        buttonHeld_ = true;
        break;
    case TableKey::Cancel:
        CancelKey();
        break;
    case TableKey::SwapSort:
        SwapSortKey();
        break;
    }
}

void KeyInput::KeyUp(TableKey key) {
    if (key != TableKey::Button || !buttonHeld_) return;
    buttonHeld_ = false;
    if (game_.Busy()) return;
    if (s_.ButtonPressed && s_.ButtonShown) {
        mouse_.ReleaseButton();
    } else if (s_.ButtonShown) {
        // A click elsewhere forgot the press meanwhile; the button only needs its look back.
        game_.View().DrawActionButton(s_.ButtonIdle ? 1 : 2);
    }
}

void KeyInput::FocusLost() {
    if (!buttonHeld_) return;
    buttonHeld_ = false;
    if (!s_.ButtonPressed) return;
    s_.ButtonPressed = false;
    if (s_.ButtonShown && !game_.Busy()) game_.View().DrawActionButton(s_.ButtonIdle ? 1 : 2);
}

void KeyInput::ShowAdvice(const HumanChoice& advice) {
    if (game_.Busy() || !s_.GameInProgress) return;
    if (s_.TargetChoice) CancelKey();
    if (advice.kind == HumanChoice::Button) {
        mouse_.LeaveHand(true);
        game_.View().FRefresh();
        return;
    }
    if (advice.index < 0 || advice.index >= s_.HumanCount) return;
    lastCard_ = advice.index;
    s_.SelectedIndex = kNone;  // shown afresh even when it was selected already
    mouse_.HoverCard(advice.index, true);
    if (s_.AttackTurn) return;
    // The release opens a choice only for a card with several places; with one it would play it.
    int places = 0;
    for (const HumanChoice& c : LegalHumanChoices(s_))
        if (c.kind != HumanChoice::Button && c.index == advice.index) ++places;
    if (places < 2) return;
    mouse_.ReleaseOnSelectedCard();
    if (!s_.TargetChoice) return;
    const int slot = advice.kind == HumanChoice::Transfer ? kNone : advice.defenceSlot;
    for (int m = 0; m < s_.ChoiceCount; ++m)
        if (s_.ChoiceSlot[m] == slot) mouse_.HoverMark(m, true);
}

void KeyInput::MoveInHand(TableKey key) {
    if (s_.HumanCount == 0) return;
    const int last = s_.HumanCount - 1;
    const bool selected = s_.SelectedIndex >= 0 && s_.SelectedIndex <= last;
    int i = selected ? s_.SelectedIndex : StartCard();
    if (key == TableKey::First) i = 0;
    if (key == TableKey::Last) i = last;
    // The first key only shows where the selection is; later ones move it.
    if (selected && key == TableKey::Left) i = std::max(0, i - 1);
    if (selected && key == TableKey::Right) i = std::min(last, i + 1);
    lastCard_ = i;
    mouse_.HoverCard(i, true);
}

void KeyInput::MoveAmongMarks(TableKey key) {
    if (s_.ChoiceCount == 0) return;
    // Marks in the order they lie on the table, left to right.
    std::vector<int> order(s_.ChoiceCount);
    for (int m = 0; m < s_.ChoiceCount; ++m) order[m] = m;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return s_.ChoiceX[a] < s_.ChoiceX[b]; });
    const auto at = std::find(order.begin(), order.end(), s_.HoverChoice);
    const int n = static_cast<int>(order.size());
    int pos;
    if (key == TableKey::First) {
        pos = 0;
    } else if (key == TableKey::Last) {
        pos = n - 1;
    } else if (at == order.end()) {
        pos = key == TableKey::Right ? 0 : n - 1;  // nothing highlighted yet: from the near end
    } else {
        pos = static_cast<int>(at - order.begin()) + (key == TableKey::Right ? 1 : -1);
        pos = std::clamp(pos, 0, n - 1);
    }
    mouse_.HoverMark(order[pos], true);
}

void KeyInput::PlayKey() {
    if (s_.TargetChoice) {
        if (s_.HoverChoice != kNone) mouse_.ReleaseOnMark(s_.HoverChoice);
        return;
    }
    if (s_.HumanCount == 0) return;
    if (s_.SelectedIndex < 0 || s_.SelectedIndex >= s_.HumanCount) {
        // Nothing to play yet: the key shows the selection first.
        MoveInHand(TableKey::Play);
        return;
    }
    mouse_.ReleaseOnSelectedCard();
}

void KeyInput::CancelKey() {
    if (!s_.TargetChoice) return;
    const int card = s_.SelectedIndex;
    mouse_.ReleaseOnMark(kNone);
    // Back to the card the choice was for, as the keys had it.
    if (card >= 0 && card < s_.HumanCount) mouse_.HoverCard(card, true);
}

void KeyInput::SwapSortKey() {
    if (s_.ButtonPressed && !buttonHeld_) {
        // As with the right button, a press made elsewhere lives only until this.
        s_.ButtonPressed = false;
        if (s_.ButtonShown) game_.View().DrawActionButton(s_.ButtonIdle ? 1 : 2);
    }
    const bool keysSelected = s_.KeySelection && s_.SelectedIndex >= 0 && s_.SelectedIndex < s_.HumanCount;
    const CardCode card = keysSelected ? s_.HumanHand[s_.SelectedIndex] : kNoCard;
    mouse_.SwapSortKind();
    s_.SelectedIndex = kNone;
    s_.KeySelection = keysSelected;
    // The keys' selection follows its card to its new place; a card under the pointer goes down
    // until the pointer moves.
    if (keysSelected) {
        for (int i = 0; i < s_.HumanCount; ++i)
            if (s_.HumanHand[i] == card) {
                lastCard_ = i;
                mouse_.HoverCard(i, true);
            }
    }
    game_.View().FRefresh();
}

}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/human_choices.h"

#include "ai/legality.h"
#include "game/game.h"

namespace durak {

// Lists the human's moves by asking the legality predicates about each hand card, and carries out
// a chosen one by setting the selection fields before it calls the engine; a choice holds a hand
// index, so it fits only the position it was listed from.
std::vector<HumanChoice> LegalHumanChoices(const GameState& s) {
    std::vector<HumanChoice> choices;
    if (!s.GameInProgress) return choices;
    GameState probe = s;  // DefenceSlot is moved on the copy only
    for (int i = 0; i < s.HumanCount; ++i) {
        const CardCode c = s.HumanHand[i];
        if (s.AttackTurn) {
            if (CanPlayCard(s, c)) choices.push_back({HumanChoice::Attack, i});
            continue;
        }
        if (CanTransferCard(s, c)) choices.push_back({HumanChoice::Transfer, i});
        for (int k = 1; k <= 11; k += 2) {
            if (!s.IsOpenAttackSlot(k)) continue;
            // CanPlayCard judges a cover against DefenceSlot alone, so a card gives one choice for
            // each open slot it beats.
            probe.DefenceSlot = k;
            if (CanPlayCard(probe, c)) choices.push_back({HumanChoice::Cover, i, k});
        }
    }
    if (s.ButtonShown) choices.push_back({HumanChoice::Button});
    return choices;
}

void PlayHumanChoice(Game& game, const HumanChoice& choice) {
    if (choice.kind == HumanChoice::Button) {
        game.HumanPressesButton();
        return;
    }
    GameState& s = game.State();
    s.SelectedIndex = choice.index;
    if (choice.kind == HumanChoice::Cover) s.DefenceSlot = choice.defenceSlot;
    game.HumanLaysCard(choice.kind == HumanChoice::Transfer);
}

}  // namespace durak

/*
 * Lists what the human may do in a position and plays one such choice through the Game. Both steps
 * share HumanMove: its hand index and, for a cover, its attack slot are copied into the state
 * before the engine lays the card. A move holds indexes, so it fits only the position it was
 * listed from.
 */
#include "tests/support/scripted_player.h"

#include "ai/legality.h"

namespace durak::testing {

std::vector<HumanMove> LegalHumanMoves(const GameState& s, bool busy) {
    std::vector<HumanMove> moves;
    if (busy || !s.GameInProgress) return moves;
    // The cover check takes its target from DefenceSlot, so each open slot is tried on a copy and
    // the caller's state stays unchanged.
    GameState probe = s;
    for (int i = 0; i < s.HumanCount; ++i) {
        const CardCode c = s.HumanHand[i];
        if (s.AttackTurn) {
            if (CanPlayCard(s, c)) moves.push_back({HumanMove::Attack, i});
        } else {
            if (CanTransferCard(s, c)) moves.push_back({HumanMove::Transfer, i});
            for (int k = 1; k <= 11; k += 2) {
                if (!s.IsOpenAttackSlot(k)) continue;
                probe.DefenceSlot = k;
                if (CanPlayCard(probe, c)) moves.push_back({HumanMove::Cover, i, k});
            }
        }
    }
    if (s.ButtonShown) moves.push_back({HumanMove::Button});
    return moves;
}

void PlayHumanMove(Game& game, const HumanMove& move) {
    GameState& s = game.State();
    if (move.kind == HumanMove::Button) {
        game.HumanPressesButton();
        return;
    }
    s.SelectedIndex = move.index;
    if (move.kind == HumanMove::Cover) s.DefenceSlot = move.defenceSlot;
    game.HumanLaysCard(move.kind == HumanMove::Transfer);
}

}  // namespace durak::testing

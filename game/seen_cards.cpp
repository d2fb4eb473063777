// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/seen_cards.h"

#include "game/replay.h"

namespace durak {

// Starts from zero and folds the steps of s.MoveHistory in order, so the history must be set
// first; a record that breaks off still counts up to its last good step.
void RebuildSeenCards(GameState& s) {
    s.HumanTookMask = 0;
    s.ComputerTookMask = 0;
    s.DiscardMask = 0;
    const Replay replay = ReadReplay(s.MoveHistory);
    const GameState* before = nullptr;
    for (const ReplayStep& step : replay.steps) {
        using Kind = ReplayStep::Kind;
        // Each step holds the position after it, so the cards a take or discard moves are read
        // from the step before.
        std::uint64_t onTable = 0;
        if (before)
            for (int k = 1; k <= kTableSlots; ++k)
                if (IsCard(before->Table[k])) onTable |= CardBit(before->Table[k]);
        switch (step.kind) {
            // A card taken earlier and now laid has left that hand, so its bit goes; for other
            // cards this changes nothing.
            case Kind::Lead:
            case Kind::ThrowIn:
            case Kind::Cover:
            case Kind::Transfer:
                (step.side == kHuman ? s.HumanTookMask : s.ComputerTookMask) &= ~CardBit(step.card);
                break;
            case Kind::Take:
                (step.side == kHuman ? s.HumanTookMask : s.ComputerTookMask) |= onTable;
                break;
            case Kind::Discard:
                s.DiscardMask |= onTable;
                break;
            default:
                break;
        }
        before = &step.state;
    }
}

}  // namespace durak

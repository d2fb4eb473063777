// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/seen_cards.h"

#include "game/replay.h"

namespace durak {

void RebuildSeenCards(GameState& s) {
    const Replay replay = ReadReplay(s.MoveHistory);
    std::uint64_t took[3] = {0, 0, 0};  // by Side
    std::uint64_t discard = 0;
    auto tableOf = [](const GameState& before) {
        std::uint64_t cards = 0;
        for (int k = 1; k <= kTableSlots; ++k)
            if (IsCard(before.Table[k])) cards |= CardBit(before.Table[k]);
        return cards;
    };
    const GameState* before = nullptr;
    for (const ReplayStep& step : replay.steps) {
        const bool seat = step.side == kHuman || step.side == kComputer;
        switch (step.kind) {
        case ReplayStep::Kind::Lead:
        case ReplayStep::Kind::ThrowIn:
        case ReplayStep::Kind::Cover:
        case ReplayStep::Kind::Transfer:
            if (seat && IsCard(step.card)) took[step.side] &= ~CardBit(step.card);
            break;
        case ReplayStep::Kind::Take:
            if (seat && before) took[step.side] |= tableOf(*before);
            break;
        case ReplayStep::Kind::Discard:
            if (before) discard |= tableOf(*before);
            break;
        case ReplayStep::Kind::Deal:
        case ReplayStep::Kind::End:
            break;
        }
        before = &step.state;
    }
    s.HumanTookMask = took[kHuman];
    s.ComputerTookMask = took[kComputer];
    s.DiscardMask = discard;
}

}  // namespace durak

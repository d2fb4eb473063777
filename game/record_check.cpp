// SPDX-License-Identifier: GPL-3.0-or-later
// The move record read back and compared with the state it claims to belong to.
#include "game/record_check.h"

#include <algorithm>
#include <vector>

#include "game/replay.h"

namespace durak {

namespace {

std::vector<CardCode> Sorted(const std::array<CardCode, 36>& cards, int count) {
    std::vector<CardCode> out(cards.begin(), cards.begin() + std::clamp(count, 0, 36));
    std::sort(out.begin(), out.end());
    return out;
}

// The record does not say which card a cover went on, so the table is compared as a set.
std::vector<CardCode> TableCards(const GameState& s) {
    std::vector<CardCode> out;
    for (int k = 1; k <= kTableSlots; ++k)
        if (s.Table[k] != kNoCard) out.push_back(s.Table[k]);
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

std::string RecordMismatch(const GameState& s) {
    const Replay replay = ReadReplay(s.MoveHistory);
    if (!replay.error.empty()) return "the record is damaged: " + replay.ErrorMessage();
    if (replay.steps.empty()) return "the record holds no deal";
    if (replay.finished) return "the record is of a finished game";
    const GameState& r = replay.steps.back().state;
    if (r.Stock[0] != s.Stock[0]) return "the record has another trump";
    if (r.StockCount != s.StockCount) return "the record leaves another stock";
    if (Sorted(r.HumanHand, r.HumanCount) != Sorted(s.HumanHand, s.HumanCount))
        return "the record leaves the human other cards";
    if (Sorted(r.ComputerHand, r.ComputerCount) != Sorted(s.ComputerHand, s.ComputerCount))
        return "the record leaves the computer other cards";
    if (TableCards(r) != TableCards(s)) return "the record leaves other cards on the table";
    return {};
}

}  // namespace durak

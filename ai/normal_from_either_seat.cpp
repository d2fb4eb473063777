// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/normal_from_either_seat.h"

#include <algorithm>

#include "ai/attack_choice.h"
#include "ai/defence_choice.h"
#include "ai/legality.h"

namespace durak {

namespace {

// Answers for the human's seat with the computer's own choice functions, asked of a copy of the
// state with the seats swapped. The answer is then looked up among the legal moves. Hands are
// swapped whole, so an index from the untouched copy fits the human's hand; once a planner may
// have worked on the copy, the card itself is matched instead.
int OtherSide(int side) { return side == kHuman ? kComputer : side == kComputer ? kHuman : side; }

// The human's seat becomes the computer's: hands, attacker, takers and the draw swapped; the
// memory of taken cards is what the human saw the computer take.
GameState Mirrored(const GameState& s) {
    GameState m = s;
    m.MoveHistory.clear();
    std::swap(m.HumanHand, m.ComputerHand);
    std::swap(m.HumanCount, m.ComputerCount);
    m.Attacker = OtherSide(s.Attacker);
    m.DrawFirst = static_cast<std::uint8_t>(OtherSide(s.DrawFirst));
    m.HumanTakes = s.ComputerTakes;
    m.ComputerTakes = s.HumanTakes;
    m.HumanKnown.fill(kNoCard);
    m.HumanKnownCount = 0;
    // The mask keeps no order, so the rebuilt list runs by ascending card code.
    for (int c = 1; c <= kCardsInDeck; ++c)
        if (s.ComputerTookMask & CardBit(c)) m.HumanKnown[m.HumanKnownCount++] = static_cast<CardCode>(c);
    return m;
}

// Returns a pointer into `legal`, or null when nothing matches. The index is ignored for the
// button, and a negative slot matches any slot.
const HumanChoice* Find(const std::vector<HumanChoice>& legal, HumanChoice::Kind kind, int index, int slot = -1) {
    for (const HumanChoice& c : legal)
        if (c.kind == kind && (kind == HumanChoice::Button || c.index == index) && (slot < 0 || c.defenceSlot == slot))
            return &c;
    return nullptr;
}

}  // namespace

HumanChoice NormalHumanChoice(const GameState& s, const std::vector<HumanChoice>& legal, RandomSource& rng) {
    GameState m = Mirrored(s);
    const HumanChoice* button = Find(legal, HumanChoice::Button, -1);
    const HumanChoice* choice = nullptr;
    if (s.AttackTurn) {
        int index = kNone;
        if (s.ComputerTakes) {
            PlanThrowIns(m);
            // Only the first card of the plan is played, since a choice lays one card; the rest is
            // planned afresh at the next call.
            if (m.ComputerPlanCount > 0)
                for (int i = 0; i < s.HumanCount; ++i)
                    if (s.HumanHand[i] == m.ComputerPlan[0]) index = i;
        } else {
            bool any = false;
            for (int i = 0; i < m.ComputerCount; ++i) any |= CanPlayCard(m, m.ComputerHand[i]);
            if (any) index = ChooseAttackCard(m, rng);
        }
        choice = index != kNone ? Find(legal, HumanChoice::Attack, index) : button;
    } else {
        if (Find(legal, HumanChoice::Transfer, -1) || std::any_of(legal.begin(), legal.end(), [](const HumanChoice& c) {
                return c.kind == HumanChoice::Transfer;
            })) {
            const int t = ChooseTransferCard(m);
            if (t != kNone) choice = Find(legal, HumanChoice::Transfer, t);
        }
        if (!choice) {
            // Plan one cover for every open card; one it will not beat makes it take.
            GameState w = m;
            w.TransferOpen = false;
            int open = 0;
            // Scanning downwards leaves DefenceSlot at the lowest open slot: with 3 and 5 open it
            // ends on 3.
            for (int k = 11; k >= 1; k -= 2)
                if (w.IsOpenAttackSlot(k)) {
                    ++open;
                    w.DefenceSlot = k;
                }
            const int lowest = w.DefenceSlot;
            int planned = 0, first = kNone;
            while (planned < open) {
                const int index = ChooseCoverCard(w);
                if (index == kNone) break;
                // The hand copy is still whole at the first cover, and only that card is played
                // now, so it alone is traced back to the human's hand.
                if (planned == 0)
                    for (int i = 0; i < s.HumanCount; ++i)
                        if (s.HumanHand[i] == w.ComputerHand[index]) first = i;
                ++planned;
                w.DefenceSlot += 2;
                // Closing the gap keeps a planned card from being chosen for a second cover.
                for (int i = index; i < w.ComputerCount - 1; ++i) w.ComputerHand[i] = w.ComputerHand[i + 1];
                w.ComputerCount -= 1;
            }
            if (open > 0 && planned == open) choice = Find(legal, HumanChoice::Cover, first, lowest);
            if (!choice) choice = button;
        }
    }
    // Reached with no choice when the looked-up move is not legal and no button is shown; `legal`
    // must not be empty here.
    return choice ? *choice : legal.front();
}

}  // namespace durak

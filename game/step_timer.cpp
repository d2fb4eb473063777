// SPDX-License-Identifier: GPL-3.0-or-later
// The step timer: each tick advances the running animation by one step; the last step of an
// animation continues the game (lands the card, deals the next one, ends the bout).
#include <cstdlib>

#include "game/game.h"

namespace durak {

void Game::Timer1Timer() {
    switch (s_.Animation) {
    case kAnimPause:
        timer1_.SetInterval(cfg_.CfgTimeAnimation);
        timer1_.Stop();
        StartDiscardSweep();
        break;

    case kAnimSweep: {
        view_.ClearTableZone();
        for (int k = 1; k <= s_.AttackSlot; ++k) s_.SlotX[k] -= s_.FlightStepX;
        view_.DrawTableCards();
        // Goes on until the rightmost card's right edge has passed the window's left edge.
        if (cfg_.CfgAnimate && s_.AttackSlot != 0 && s_.SlotX[s_.AttackSlot] + kCardW >= 0) break;
        view_.ClearTableZone();
        timer1_.Stop();
        EndBout();
        break;
    }

    case kAnimFlight:
    case kAnimDeal: {
        view_.RestoreFlightBackground();
        if (s_.FlightTargetX < s_.FlightX) s_.FlightX -= s_.FlightStepX;
        if (s_.FlightTargetX > s_.FlightX) s_.FlightX += s_.FlightStepX;
        if (s_.FlightTargetY < s_.FlightY) s_.FlightY -= s_.FlightStepY;
        if (s_.FlightTargetY > s_.FlightY) s_.FlightY += s_.FlightStepY;
        view_.SaveFlightBackground();
        view_.DrawShadow();
        view_.DrawCard(s_.FlightX, s_.FlightY, s_.FlightCard);
        if (cfg_.CfgAnimate && (std::abs(s_.FlightX - s_.FlightTargetX) >= cfg_.CfgFrames ||
                                std::abs(s_.FlightY - s_.FlightTargetY) >= cfg_.CfgFrames))
            break;

        // The card lands, exactly on its target.
        timer1_.Stop();
        view_.RestoreFlightBackground();
        view_.DrawCard(s_.FlightTargetX, s_.FlightTargetY, s_.FlightCard);
        view_.FRefresh();
        PlaySound(sounds::kFallDown, true);

        if (s_.Animation == kAnimDeal) {
            DealStep();
        } else if (s_.FlightSource == kFromHuman) {
            if (s_.HumanCount > 0 && s_.SelectedIndex >= 0 && s_.SelectedIndex < s_.HumanCount) {
                for (int i = s_.SelectedIndex; i < s_.HumanCount - 1; ++i) s_.HumanHand[i] = s_.HumanHand[i + 1];
                s_.HumanCount -= 1;
                s_.HumanHand[s_.HumanCount] = kNoCard;
            }
            s_.SelectedIndex = kNone;
            platform_.SetPointer(Pointer::Default);
            ComputerReply();
            view_.LayoutHumanHand();
            view_.DrawStatusPanel();
            view_.FRefresh();
        } else {
            for (int k = kTableSlots; k >= 1; --k)
                if (s_.Table[k] != kNoCard) {
                    s_.AttackSlot = k;
                    break;
                }
            if (const int open = s_.LowestOpenAttackSlot()) s_.DefenceSlot = open;
            if (s_.ComputerTakes)
                ComputerTakeStep();
            else
                ComputerLays(kNone);
        }
        break;
    }

    case kAnimSlideIn:
        view_.FillGreen(kStockRight, s_.StockTop - 3, 634, kStockBottom);
        s_.FlightX -= s_.FlightStepX;
        s_.StockLeft = s_.FlightX;
        view_.DrawStock();
        if (cfg_.CfgAnimate && std::abs(s_.FlightX - s_.FlightTargetX) >= cfg_.CfgFrames) break;
        view_.FillGreen(kStockRight, s_.StockTop - 3, 634, kStockBottom);
        timer1_.Stop();
        s_.StockLeft = s_.FlightTargetX;
        view_.DrawStock();
        DealStep();
        break;

    default:
        timer1_.Stop();
        break;
    }

    // A game that ended in this step is followed by the next one at once.
    if (s_.NewGamePending) GameNewClick();
    view_.FRefresh();
}

}  // namespace durak

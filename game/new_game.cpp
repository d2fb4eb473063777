// SPDX-License-Identifier: GPL-3.0-or-later
// A new game: the question before abandoning one, the reset, the shuffle with its redeal rules,
// filling the hands from the stock and dealing them card by card.
#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "game/game.h"
#include "game/move_history.h"
#include "game/hand_sort.h"

namespace durak {

namespace {

bool MoreThanThreeOfASuit(const std::array<CardCode, 36>& hand, int count) {
    int perSuit[4] = {0, 0, 0, 0};
    for (int i = 0; i < count; ++i) ++perSuit[Suit(hand[i])];
    return std::any_of(std::begin(perSuit), std::end(perSuit), [](int n) { return n > 3; });
}

int TrumpsIn(const GameState& s, const std::array<CardCode, 36>& hand, int count) {
    int n = 0;
    for (int i = 0; i < count; ++i) n += s.IsTrump(hand[i]) ? 1 : 0;
    return n;
}

// The lowest trump rank in a hand, 255 when it holds none.
int LowestTrump(const GameState& s, const std::array<CardCode, 36>& hand, int count) {
    int low = 255;
    for (int i = 0; i < count; ++i)
        if (s.IsTrump(hand[i])) low = std::min(low, Rank(hand[i]));
    return low;
}

}  // namespace

void Game::ConfirmNewGame() {
    if (timer1_.IsActive()) return;
    if (!s_.GameInProgress) return;
    if (platform_.AskYesNo(texts::InLanguage(texts::kStartNewGame))) s_.GameInProgress = false;
}

void Game::GameChangeMode(bool transferVariant) {
    ConfirmNewGame();
    if (s_.GameInProgress || timer1_.IsActive()) return;
    s_.TransferVariant = transferVariant;
    GameNewClick();
}

void Game::GameNewClick() {
    ConfirmNewGame();
    if (s_.GameInProgress || timer1_.IsActive()) return;

    // Reset.
    s_.MoveHistory.clear();
    s_.NewGamePending = false;
    s_.TrumpShown = false;
    platform_.SetPointer(Pointer::Default);
    timer1_.SetInterval(cfg_.CfgTimeAnimation);
    timer1_.Stop();
    view_.StopBlinking();
    platform_.UpdateTitle();
    s_.HumanTakes = false;
    s_.ComputerTakes = false;
    s_.TargetChoice = false;
    s_.HumanAreaTop = 310;
    s_.HandTop = 312;
    s_.HandBottom = 408;
    s_.ButtonY = 260;
    s_.HandFrameBottom = 411;
    s_.HandFrameTop = 294;
    s_.ButtonShown = false;
    s_.Table.fill(kNoCard);
    s_.HumanHand.fill(kNoCard);
    s_.ComputerHand.fill(kNoCard);
    s_.HumanKnown.fill(kNoCard);
    s_.HumanKnownCount = 0;
    s_.HumanTookMask = 0;
    s_.ComputerTookMask = 0;
    s_.DiscardMask = 0;
    TakeUpLevel();

    // Shuffle and deal until the deal is accepted.
    for (;;) {
        std::vector<int> left(36);
        std::iota(left.begin(), left.end(), 0);
        for (int i = 35; i >= 0; --i) {
            const int k = rng_.Below(i + 1);
            s_.Stock[i] = static_cast<CardCode>(left[k] + 1);
            left.erase(left.begin() + k);
        }
        s_.StockCount = 36;
        s_.HumanCount = 0;
        s_.ComputerCount = 0;
        if (FairDealInForce()) {
            DrawUp();
            break;  // the shuffle as it fell, for both sides alike
        }
        // Break up neighbouring cards (the pairs at the top are left as they are).
        for (int i = 1; i <= 33; ++i)
            if (std::abs(s_.Stock[i] - s_.Stock[i - 1]) == 1) std::swap(s_.Stock[i], s_.Stock[0]);
        DrawUp();

        if (MoreThanThreeOfASuit(s_.HumanHand, s_.HumanCount)) continue;
        if (MoreThanThreeOfASuit(s_.ComputerHand, s_.ComputerCount)) continue;
        if (TrumpsIn(s_, s_.HumanHand, s_.HumanCount) >= 2) continue;
        if (s_.Attacker == kNobody && TrumpsIn(s_, s_.HumanHand, s_.HumanCount) == 0 &&
            TrumpsIn(s_, s_.ComputerHand, s_.ComputerCount) == 0)
            continue;
        break;
    }

    view_.ClearTable();
    s_.SelectedIndex = kNone;

    // The dealt cards go back to the stock count; DealStep reveals them one at a time.
    s_.StockCount += s_.HumanCount + s_.ComputerCount;
    s_.DealTargetHuman = s_.HumanCount;
    s_.DealTargetComputer = s_.ComputerCount;
    s_.HumanCount = 0;
    s_.ComputerCount = 0;
    s_.InitialDeal = true;

    view_.BuildTrumpImage(s_.Stock[0]);

    // The winner of the last game attacks first and is dealt first.
    s_.Attacker = s_.LastOutcome == 1 ? kHuman : s_.LastOutcome == 2 ? kComputer : kNobody;
    s_.DrawFirst = s_.Attacker == kComputer ? kComputer : kHuman;

    s_.TransferOpen = true;
    s_.GameInProgress = true;
    s_.TakeAllowance = 0;
    s_.ThrowInLeft = 255;

    // The stock slides in; this waits for the timer's first tick even with animation off.
    s_.FlightX = kStockLeftStart;
    s_.FlightTargetX = kStockLeftAtRest;
    s_.FlightStepX = (kStockLeftStart - kStockLeftAtRest) / cfg_.CfgFrames;
    s_.Animation = kAnimSlideIn;
    timer1_.Start();
}

void Game::DrawUp() {
    if (s_.StockCount == 0) return;

    auto computerDraws = [this] {
        int drawn = 0;
        for (int pos = s_.ComputerCount; pos <= 5 && s_.StockCount > 0; ++pos, ++drawn)
            s_.ComputerHand[pos] = s_.Stock[--s_.StockCount];
        s_.ComputerCount += drawn;
    };
    const bool fair = FairDealInForce();
    auto humanDraws = [this, fair] {
        int drawn = 0;
        for (int pos = s_.HumanCount; pos <= 5 && s_.StockCount > 0; ++pos, ++drawn) {
            const int top = s_.StockCount - 1;
            // A trump about to reach the human is swapped for a plain card, 40 % of the time:
            // the plain cards above the bottom rotate so that the lowest of them comes to the top.
            if (!fair && s_.StockCount > 1 && s_.IsTrump(s_.Stock[top]) && rng_.Below(100) < 40) {
                for (int n = top; n >= 1; --n)
                    if (!s_.IsTrump(s_.Stock[n])) std::swap(s_.Stock[n], s_.Stock[top]);
            }
            s_.HumanHand[pos] = s_.Stock[--s_.StockCount];
        }
        s_.HumanCount += drawn;
    };

    if (s_.DrawFirst == kComputer) {
        computerDraws();
        humanDraws();
    } else {
        humanDraws();
        computerDraws();
    }
    s_.AttackSlot = 0;
    s_.DefenceSlot = 1;
}

void Game::DealStep() {
    s_.Animation = kAnimDeal;
    const bool humanDone = s_.HumanCount >= s_.DealTargetHuman;
    const bool computerDone = s_.ComputerCount >= s_.DealTargetComputer;
    if (humanDone && computerDone) {
        FinishDeal();
        return;
    }
    if (humanDone) s_.DrawFirst = kComputer;
    if (computerDone) s_.DrawFirst = kHuman;

    s_.StockCount -= 1;
    view_.DrawStock();
    const int S = s_.StockCount;

    int startX, startY;
    if (s_.DrawFirst == kHuman) {
        s_.FlightCard = s_.HumanHand[s_.HumanCount];
        s_.HumanCount += 1;
        view_.LayoutHumanHand(s_.HumanCount - 1);
        s_.FlightTargetX = s_.HumanCardX[s_.HumanCount - 1];
        s_.FlightTargetY = s_.HandTop;
        startX = s_.StockLeft + 7 + S / 5;
        startY = s_.StockTop - 2 + S / 5;
    } else {
        s_.FlightCard = kNoCard;  // the computer's card flies face down
        s_.ComputerCount += 1;
        view_.LayoutComputerHand(kNone, s_.ComputerCount - 1);
        s_.FlightTargetX = s_.ComputerCardX[s_.ComputerCount - 1];
        s_.FlightTargetY = kComputerCardsY;
        startX = s_.StockLeft + 7 + S / 5;
        startY = s_.StockTop + 6 + S / 5;
    }

    // Leaves the stock face down; the last card is the face-up trump from under the stock.
    BeginFlightFrom(startX, startY, (S == 0 && s_.Attacker == kHuman) ? s_.FlightCard : kNoCard);

    PlaySound(sounds::kFromStock, false);
    view_.FRefresh();
    RunAnimation();
}

void Game::FinishDeal() {
    AppendDealRecord(s_, s_.InitialDeal);
    SortHumanHand(s_, cfg_);
    view_.DrawHumanCards();
    view_.LayoutComputerHand();
    view_.DrawStatusPanel();
    view_.FRefresh();

    if (!s_.InitialDeal) {
        StartNextBout();
        return;
    }

    s_.TrumpShown = true;
    view_.DrawStock();
    view_.FRefresh();
    s_.InitialDeal = false;

    if (s_.Attacker == kNobody) {
        const int h = LowestTrump(s_, s_.HumanHand, s_.HumanCount);
        const int c = LowestTrump(s_, s_.ComputerHand, s_.ComputerCount);
        if (h < c) {
            if (cfg_.CfgQStart)
                view_.DrawTableMessage(texts::InLanguage(texts::kYouLead).c_str());
            else
                platform_.ShowMessage(texts::InLanguage(texts::kYouLead));
            s_.Attacker = kHuman;
            view_.DrawStatusPanel();
            view_.FRefresh();
        } else {
            int shown = kNone;
            for (int i = 0; i < s_.ComputerCount; ++i)
                if (s_.IsTrump(s_.ComputerHand[i]) && Rank(s_.ComputerHand[i]) == c) shown = i;
            view_.DrawStatusPanel();
            if (!cfg_.CfgQStart) {
                view_.LayoutComputerHand(shown);
                view_.FRefresh();
                platform_.ShowMessage(texts::InLanguage(texts::kComputerLeads));
                view_.LayoutComputerHand();
            }
            s_.Attacker = kComputer;
        }
    }

    s_.AttackTurn = true;
    if (s_.Attacker == kComputer) {
        s_.ButtonMode = kButtonTake;
        view_.ShowActionButton();
        ComputerReply();
    }
}

}  // namespace durak

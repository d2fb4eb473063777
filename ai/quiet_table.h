// SPDX-License-Identifier: GPL-3.0-or-later
// Seams that show, sound and wait for nothing: the engine on these plays a game to its end inside
// one call per human move, as the searching level's playouts and the strength bench need.
#pragma once

#include "game/game_state.h"
#include "game/layout.h"
#include "game/platform.h"
#include "game/table_view.h"

namespace durak {

// Draws nothing; keeps the one field of the table's state that the rules read, the button shown.
class QuietView : public TableView {
public:
    explicit QuietView(GameState& s) : s_(s) {}
    void ClearTable() override {}
    void LayoutComputerHand(int, int) override {}
    void DrawComputerCards(int, int) override {}
    void LayoutHumanHand(int) override {}
    void DrawHumanHandFrame() override {}
    void DrawHumanCards(int) override {}
    void RedrawHumanHand() override {}
    void DrawHumanCardsRaised() override {}
    void OutlineSelectedCard() override {}
    void ClearTableZone() override {}
    void DrawTableCards() override {}
    void DrawStock() override {}
    void DrawStatusPanel() override {}
    void FillGreen(int, int, int, int) override {}
    void DrawTableMessage(const char*) override {}
    void DrawActionButton(int) override {}
    void ShowActionButton() override { MarkButtonShown(s_); }
    void EraseActionButton() override {}
    void ShowHintTarget(int, bool) override {}
    void StopBlinking() override {}
    void BuildTrumpImage(CardCode) override {}
    void SaveFlightBackground() override {}
    void RestoreFlightBackground() override {}
    void DrawShadow() override {}
    void DrawCard(int, int, CardCode) override {}
    void BuildMarkImage(CardCode) override {}
    void DrawMark(int, int) override {}
    void FRefresh() override {}

private:
    GameState& s_;
};

class QuietTimer : public Timer {
public:
    void Start() override { active = true; }
    void Stop() override { active = false; }
    bool IsActive() const override { return active; }
    void SetInterval(int ms) override { interval = ms; }
    int Interval() const override { return interval; }
    bool active = false;
    int interval = 0;
};

// Notes the end of the game; answers every question Yes.
class QuietPlatform : public Platform {
public:
    void ShowMessage(const std::string&) override {}
    bool AskYesNo(const std::string&) override { return true; }
    void PlaySound(const std::string&, bool) override {}
    void SetPointer(Pointer) override {}
    void UpdateTitle() override {}
    void GameEnded(int result) override {
        ended = true;
        outcome = result;
    }
    bool ended = false;
    int outcome = 0;  // as GameState::LastOutcome
};

}  // namespace durak

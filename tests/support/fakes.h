// SPDX-License-Identifier: GPL-3.0-or-later
// Test doubles for the engine's seams: a view that draws nothing, a timer ticked by hand,
// and a platform that records what was shown and answers the new-game question as scripted.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"
#include "game/layout.h"

namespace durak::testing {

class FakeTimer : public Timer {
public:
    void Start() override { active = true; ++starts; }
    void Stop() override { active = false; }
    bool IsActive() const override { return active; }
    void SetInterval(int ms) override { interval = ms; }
    int Interval() const override { return interval; }

    bool active = false;
    int interval = 0;
    int starts = 0;
};

class FakePlatform : public Platform {
public:
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    bool AskYesNo(const std::string& text) override {
        questions.push_back(text);
        if (answers.empty()) return true;
        bool a = answers.front();
        answers.pop_front();
        return a;
    }
    void PlaySound(const std::string& file, bool wait) override { sounds.push_back(file + (wait ? "!" : "")); }
    void SetPointer(Pointer p) override { pointer = p; }
    void UpdateTitle() override { ++titleUpdates; }
    void GameEnded(int outcome) override {
        endings.push_back(outcome);
        messagesAtEnding = messages.size();
    }

    std::vector<std::string> messages;
    std::vector<std::string> questions;
    std::deque<bool> answers;  // scripted answers to AskYesNo; Yes when empty
    std::vector<std::string> sounds;
    Pointer pointer = Pointer::Default;
    int titleUpdates = 0;
    std::vector<int> endings;         // outcomes reported by GameEnded
    std::size_t messagesAtEnding = 0;  // boxes shown before the last GameEnded
};

// Draws nothing; keeps the layout and button/hint fields exactly as the real view does.
class NullView : public TableView {
public:
    explicit NullView(GameState& s) : s_(s) {}
    void ClearTable() override {}
    void LayoutComputerHand(int, int) override { ComputeComputerLayout(s_); }
    void DrawComputerCards(int, int) override {}
    void LayoutHumanHand(int) override { ComputeHumanLayout(s_); }
    void DrawHumanHandFrame() override {}
    void DrawHumanCards(int) override {}
    void RedrawHumanHand() override {}
    void DrawHumanCardsRaised() override {}
    void OutlineSelectedCard() override { ++outlines; }
    void ClearTableZone() override {}
    void DrawTableCards() override {}
    void DrawStock() override {}
    void DrawStatusPanel() override {}
    void FillGreen(int, int, int, int) override {}
    void DrawTableMessage(const char* text) override { tableMessages.emplace_back(text); }
    void DrawActionButton(int look) override { lastLook = look; }
    void ShowActionButton() override {
        lastLook = 1;
        MarkButtonShown(s_);
    }
    void EraseActionButton() override {}
    void ShowHintTarget(int kind, bool show) override {
        if (!show) {
            s_.BlinkState = false;
            return;
        }
        if (AddHintTarget(s_, kind)) s_.BlinkState = true;
    }
    void StopBlinking() override {}
    void BuildTrumpImage(CardCode card) override { trumpBuiltFor = card; }
    void SaveFlightBackground() override {}
    void RestoreFlightBackground() override {}
    void DrawShadow() override {}
    void DrawCard(int x, int y, CardCode card) override { drawnCards.push_back({x, y, card}); }
    void BuildMarkImage(CardCode) override {}
    void DrawMark(int, int) override {}
    void FRefresh() override { ++refreshes; }

    struct DrawnCard {
        int x, y;
        CardCode card;
    };
    std::vector<DrawnCard> drawnCards;
    std::vector<std::string> tableMessages;
    int lastLook = 0;
    CardCode trumpBuiltFor = 0;
    int refreshes = 0;
    int outlines = 0;

private:
    GameState& s_;
};

// A hand-written position (see game/state_text.h) as a game under way would hold it: slot
// positions and hand layouts filled in, nothing selected, no animation running.
GameState PositionFromText(std::string_view text);

// Everything a headless game needs, wired together.
struct Rig {
    explicit Rig(std::uint32_t seed = 1) : rng(seed), view(state), game(state, cfg, score, view, timer, platform, rng) {
        cfg.CfgSound = false;
    }
    // Ticks the step timer until it stops (or the limit is reached); returns the ticks run.
    int Settle(int limit = 100000) {
        int n = 0;
        while (timer.active && n < limit) {
            game.Timer1Timer();
            ++n;
        }
        return n;
    }

    // Puts a hand-written position (see game/state_text.h) on the table of a game under way.
    void Load(std::string_view text);

    GameState state;
    Settings cfg;
    Score score;
    SeededRandom rng;
    FakeTimer timer;
    FakePlatform platform;
    NullView view;
    Game game;
};

}  // namespace durak::testing

// SPDX-License-Identifier: GPL-3.0-or-later
// The engine object: wiring and the small helpers every operation shares.
#include "game/game.h"

#include <cstdlib>

namespace durak {

Game::Game(GameState& state, Settings& cfg, Score& score, TableView& view, Timer& timer1, Platform& platform,
           RandomSource& rng)
    : s_(state), cfg_(cfg), score_(score), view_(view), timer1_(timer1), platform_(platform), rng_(rng) {}

void Game::RunAnimation() {
    if (cfg_.CfgAnimate)
        timer1_.Start();
    else
        Timer1Timer();
}

void Game::PlaySound(const char* file, bool wait) {
    if (cfg_.CfgSound) platform_.PlaySound(file, wait);
}

// Sets the steps toward the flight target from (x, y), saves the picture under the card and its
// shadow, and draws both there. FlightTargetX/Y must already be set.
void Game::BeginFlightFrom(int x, int y, CardCode shown) {
    s_.FlightX = x;
    s_.FlightY = y;
    s_.FlightStepX = std::abs(s_.FlightTargetX - x) / cfg_.CfgFrames;
    s_.FlightStepY = std::abs(s_.FlightTargetY - y) / cfg_.CfgFrames;
    view_.SaveFlightBackground();
    view_.DrawShadow();
    view_.DrawCard(x, y, shown);
}

}  // namespace durak

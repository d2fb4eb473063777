// SPDX-License-Identifier: GPL-3.0-or-later
// The engine object: wiring and the small helpers every operation shares.
#include "game/game.h"

#include <cstdlib>

#include "ai/levels.h"

namespace durak {

Game::Game(GameState& state, Settings& cfg, Score& score, TableView& view, Timer& timer1, Platform& platform,
           RandomSource& rng)
    : s_(state), cfg_(cfg), score_(score), view_(view), timer1_(timer1), platform_(platform), rng_(rng) {}

namespace {

int KnownLevel(int level) {
    return level == kLevelStrong || level == kLevelEasy ? level : kLevelNormal;
}

}  // namespace

void Game::TakeUpLevel() {
    levelInForce_ = KnownLevel(cfg_.Level);
    fairDealInForce_ = cfg_.FairDeal ? 1 : 0;
}

int Game::LevelInForce() const { return levelInForce_ >= 0 ? levelInForce_ : KnownLevel(cfg_.Level); }

bool Game::FairDealInForce() const {
    const bool fair = fairDealInForce_ >= 0 ? fairDealInForce_ == 1 : cfg_.FairDeal;
    return fair || LevelInForce() == kLevelEasy;
}

ComputerDecider* Game::ActiveDecider() {
    if (override_) return override_;
    const int level = LevelInForce();
    if (level == kLevelNormal) return nullptr;
    if (levelDeciderFor_ != level) {
        // Its own stream of chance, seeded once from the game's: the deal never waits on the search.
        levelDecider_ = MakeLevelDecider(level, rng_.Next());
        levelDeciderFor_ = level;
    }
    return levelDecider_.get();
}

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

namespace durak::texts {

std::string InLanguage(const char* text) { return Tr("GameTexts", text); }

}  // namespace durak::texts

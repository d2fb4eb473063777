// SPDX-License-Identifier: GPL-3.0-or-later
// The player's settings and the running score, as the settings file stores them.
#pragma once

#include <string>

namespace durak {

struct Settings {
    bool CfgSort = true;
    bool CfgToRight = true;
    bool CfgToLeft = false;
    bool CfgMast = true;
    bool CfgDost = false;
    bool CfgShowStatistic = true;
    bool CfgAnimate = true;
    bool CfgHint = true;
    bool CfgQStart = true;
    bool CfgSound = true;
    int CfgTimeAnimation = 15;  // ms between steps of the step timer
    int CfgFrames = 6;          // steps of one card flight
    bool CfgCursor = true;      // hint ghosts blink
    int CursorTime = 600;       // blink interval, ms
    bool CfgResume = true;      // a game left unfinished at exit is taken up at the next start

    // The computer's opponent (section [Opponent]): taken up at the start of each game.
    int Level = 0;          // ComputerLevel
    bool FairDeal = false;  // a plain uniform shuffle and plain draws for both sides

    // The interface (section [Interface]): taken up at the next start.
    std::string Language = "ru";  // the interface's language, a code with a catalogue ("ru", "en")
    bool OutdatedNotice = true;   // the About box at start when the version is outdated
    bool Banner = true;           // the banner scrolls over the hand now and then
};

// How the computer plays, as [Opponent] Level stores it: today's rules are the default.
enum ComputerLevel : int { kLevelNormal = 0, kLevelStrong = 1, kLevelEasy = 2 };

// Ranges the options dialog enforces; values read from a hand-edited file are clamped to them.
struct SettingRange {
    int min;
    int max;
};
constexpr SettingRange kTimeAnimationRange{10, 10000};
constexpr SettingRange kFramesRange{5, 25};
constexpr SettingRange kCursorTimeRange{100, 10000};

struct Score {
    int ScoreWins = 0;
    int ScoreLoses = 0;
    int ScoreGames = 0;
};

}  // namespace durak

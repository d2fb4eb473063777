// SPDX-License-Identifier: GPL-3.0-or-later
// Where the settings and history files live, and reading and writing every setting in them.
#pragma once

#include <string>

#include "files/game_statistics.h"
#include "files/identity.h"
#include "files/ini_file.h"
#include "files/window_placement.h"
#include "game/settings.h"

namespace durak {

// Everything the settings file restores: options, score, variant and the identity texts.
struct AppSettings {
    Settings cfg;
    Score score;
    bool transferVariant = true;  // "Mode": true "Переводной", false "Подкидной"
    std::string user;             // GameUser
    std::string company;          // GameCompany, written only
    std::string winVer;           // GameWinVer, written only
    WindowPlacement window;       // [Window], checked against the screen when applied
    GameStatistics statistics;    // the section "Statistics", after all the others
};

struct SettingsPaths {
    std::string settingsFile;  // <stem>INI
    std::string historyFile;   // <stem>LOG
    std::string savedGameFile; // <stem>SAV: the game left unfinished at exit
    // Where the settings are read from: settingsFile, or the file beside the program while the
    // fallback folder has none yet.
    std::string readSettingsFrom;
    std::string archiveFile;  // <stem>GAMES: the finished games, for the viewer
};

inline constexpr const char* kHistorySection =
    "This file contain players history, please attach it to letter when mailing";

// The executable's full path without its extension, plus a dot: "/x/durak" gives "/x/durak.".
std::string StemFor(const std::string& exePath);

// The two files beside the executable; in fallbackDir (same names) when the executable's
// folder cannot be written. fallbackDir is created when it is chosen.
SettingsPaths LocateSettingsFiles(const std::string& exePath, const std::string& fallbackDir);
// The same, told whether the executable's folder can be written.
SettingsPaths LocateSettingsFiles(const std::string& exePath, const std::string& fallbackDir, bool besideWritable);
// The same with $XDG_CONFIG_HOME/durak (default ~/.config/durak) as the fallback.
SettingsPaths LocateSettingsFiles(const std::string& exePath);

// An installed copy's two files, always in configDir (created), named as beside the executable;
// files an earlier version kept in <prefix>/lib/durak are copied there when configDir has none.
SettingsPaths LocateInstalledSettingsFiles(const std::string& exePath, const std::string& configDir);
// The same in $XDG_CONFIG_HOME/durak (default ~/.config/durak).
SettingsPaths LocateInstalledSettingsFiles(const std::string& exePath);

// The settings file a start would read, found as the functions above find it but without creating
// a folder or taking over an earlier version's files: for what must be known before the start
// proper (the interface's language for the command line's texts).
std::string SettingsFileToRead(const std::string& exePath, bool installed);

// Reads every key with its default; the user name defaults to the owner's name. Values
// outside the options dialog's ranges are brought to the nearest bound.
AppSettings ReadAppSettings(const IniFile& ini, const Identity& identity);

// Writes the 23 keys in their fixed order, then the sections added since (the statistics once
// there are any, or the file already has them; the opponent once it is not the default), and
// saves; throws IniWriteError.
// [Interface] comes last, once the player has chosen something there.
void WriteAppSettings(IniFile& ini, const AppSettings& s, const std::string& exePath);

// The sections "Statistics" and "StatisticsByLevel": an unreadable value reads as 0 (a date as
// none), a negative count as 0.
GameStatistics ReadStatistics(const IniFile& ini);
// Writes the section "Statistics", and "StatisticsByLevel" when it has something (without saving).
void WriteStatistics(IniFile& ini, const GameStatistics& statistics);
// Puts the section into the settings file on disk now, leaving the rest of the file as it is
// there; for the end of every game. Throws IniWriteError.
void SaveStatistics(const std::string& settingsFile, const GameStatistics& statistics);

// Writes the move record into the history file; throws IniWriteError.
void WriteHistory(const std::string& historyFile, const std::string& historyText);

// The whole write-back at exit: settings first; when that fails the history is not written.
void SaveAllSettings(IniFile& ini, const AppSettings& s, const std::string& exePath, const std::string& historyFile,
                     const std::string& historyText);

}  // namespace durak

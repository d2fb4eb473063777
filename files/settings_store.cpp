// SPDX-License-Identifier: GPL-3.0-or-later
// Where the settings and history files live, and reading and writing every setting in them.
#include "files/settings_store.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "files/interface_settings.h"
#include "files/opponent_settings.h"
#include "files/statistics_section.h"
#include "game/version.h"

namespace fs = std::filesystem;

namespace durak {

namespace {

// Works out where the settings, history, saved game and archive files live, and moves the settings
// between an IniFile and AppSettings. An installed copy keeps its files in the configuration
// folder; any other keeps them beside the executable, or in a fallback folder when that place
// cannot be written. The writers need an IniFile already loaded from disk, because what it holds
// decides whether an empty statistics section is written again. Values reach the disk at Save,
// which WriteStatistics leaves to its caller.
bool WritableFolder(const fs::path& dir) {
    std::error_code ec;
    return fs::is_directory(dir, ec) && ::access(dir.c_str(), W_OK) == 0;
}

// A relative XDG_CONFIG_HOME is ignored, as the XDG specification asks, and an unset or empty HOME
// gives way to the password database. With no entry there either, h stays empty and the result is
// the relative path ".config/durak", which depends on the working directory.
std::string UserConfigFolder() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/') return (fs::path(xdg) / "durak").string();
    const char* home = std::getenv("HOME");
    std::string h = home && home[0] ? home : "";
    if (h.empty()) {
        if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) h = pw->pw_dir;
    }
    return (fs::path(h) / ".config" / "durak").string();
}

// Needs r.min not above r.max, since std::clamp is undefined otherwise.
int Clamped(int v, SettingRange r) { return std::clamp(v, r.min, r.max); }

constexpr const char* kStatisticsSection = "Statistics";

// Each line of the statistics under its own key prefix.
template <typename Statistics, typename Visit>
void ForEachStatisticsLine(Statistics& s, Visit visit) {
    // Reading and writing both go through these pairs, so their prefixes cannot drift apart. A
    // prefix is joined to a figure's name: "All" and "Games" give "AllGames", the key
    // HasStatisticsSection looks for.
    visit("Transfer", s.transfer);
    visit("ThrowIn", s.throwIn);
    visit("All", s.all);
}

constexpr const char* kAssistsSection = "Assists";

// One key stands for the whole section, because WriteStatistics writes its three keys together.
bool HasAssistsSection(const IniFile& ini) {
    const std::string absent = "\n";
    return ini.ReadString(kAssistsSection, "AllGames", absent) != absent;
}

bool HasStatisticsSection(const IniFile& ini) {
    const std::string absent = "\n";  // no value read from a file holds a line break
    // Compares against a default no file can supply, so a key that is present but empty or zero
    // still counts as present.
    return ini.ReadString(kStatisticsSection, "AllGames", absent) != absent;
}

}  // namespace

// Only the last extension is dropped: "/x/my.game" gives "/x/my.", so executables in one folder
// that differ only in extension share their files.
std::string StemFor(const std::string& exePath) {
    fs::path p(exePath);
    return (p.parent_path() / p.stem()).string() + ".";
}

SettingsPaths LocateSettingsFiles(const std::string& exePath, const std::string& fallbackDir) {
    // A bare name such as "durak" has an empty parent path, which is not a directory, so the
    // fallback folder is chosen.
    return LocateSettingsFiles(exePath, fallbackDir, WritableFolder(fs::path(exePath).parent_path()));
}

SettingsPaths LocateSettingsFiles(const std::string& exePath, const std::string& fallbackDir, bool besideWritable) {
    const std::string beside = StemFor(exePath);
    std::string stem = beside;
    if (!besideWritable) {
        std::error_code ec;
        fs::create_directories(fallbackDir, ec);  // a failure shows later as a write error
        // The stem's trailing dot belongs to its file name: "/x/durak." with the fallback "/c"
        // becomes "/c/durak.", ready for the suffixes below.
        stem = (fs::path(fallbackDir) / fs::path(stem).filename()).string();
    }
    // The fourth entry is readSettingsFrom, which equals settingsFile unless the test below
    // redirects it.
    SettingsPaths paths{stem + "INI", stem + "LOG", stem + "SAV", stem + "INI", stem + "GAMES"};
    // Until the first exit writes it, the moved file starts as the one beside the program.
    std::error_code ec;
    // symlink_status does not follow links, so even a dangling link in the fallback folder counts
    // as a settings file and stops the redirection. SaveSharedSettings makes the same test before
    // it carries the old file over.
    if (stem != beside && !fs::exists(fs::symlink_status(paths.settingsFile, ec)) &&
        fs::exists(beside + "INI", ec))
        paths.readSettingsFrom = beside + "INI";
    return paths;
}

SettingsPaths LocateSettingsFiles(const std::string& exePath) {
    return LocateSettingsFiles(exePath, UserConfigFolder());
}

SettingsPaths LocateInstalledSettingsFiles(const std::string& exePath, const std::string& configDir) {
    std::error_code ec;
    fs::create_directories(configDir, ec);  // a failure shows later as a write error
    const std::string name = fs::path(StemFor(exePath)).filename().string();
    const std::string stem = (fs::path(configDir) / name).string();
    // Earlier versions installed the program, and kept these files, in <prefix>/lib/durak: the
    // first start of this one takes them over, so the score and options survive the update.
    const fs::path earlier = fs::path(exePath).parent_path() / ".." / "lib" / "durak" / name;
    // Having no settings file yet is what marks a first start. Later starts find one and skip the
    // copy, so newer scores are not replaced by the old ones. A failed copy only sets ec, and the
    // start goes on without the old file.
    if (!fs::exists(stem + "INI", ec) && fs::is_regular_file(earlier.string() + "INI", ec)) {
        fs::copy_file(earlier.string() + "INI", stem + "INI", ec);
        if (!fs::exists(stem + "LOG", ec)) fs::copy_file(earlier.string() + "LOG", stem + "LOG", ec);
    }
    // readSettingsFrom stays empty because old files are copied rather than read in place;
    // SaveSharedSettings takes an empty value to mean there is nothing to carry over.
    return {stem + "INI", stem + "LOG", stem + "SAV", {}, stem + "GAMES"};
}

SettingsPaths LocateInstalledSettingsFiles(const std::string& exePath) {
    return LocateInstalledSettingsFiles(exePath, UserConfigFolder());
}

std::string SettingsFileToRead(const std::string& exePath, bool installed) {
    const std::string name = fs::path(StemFor(exePath)).filename().string() + "INI";
    std::error_code ec;
    if (installed) {
        const fs::path kept = fs::path(UserConfigFolder()) / name;
        const fs::path earlier = fs::path(exePath).parent_path() / ".." / "lib" / "durak" / name;
        // The kept file wins when it exists, and also when there is no earlier one, so the
        // returned path may name a file not yet created. This choice must stay in step with
        // LocateInstalledSettingsFiles.
        return fs::exists(kept, ec) || !fs::is_regular_file(earlier, ec) ? kept.string() : earlier.string();
    }
    const std::string beside = StemFor(exePath) + "INI";
    if (WritableFolder(fs::path(exePath).parent_path())) return beside;
    const fs::path moved = fs::path(UserConfigFolder()) / name;
    // The same link-aware test as in LocateSettingsFiles, so both settle on the same file.
    return fs::exists(fs::symlink_status(moved, ec)) ? moved.string() : beside;
}

AppSettings ReadAppSettings(const IniFile& ini, const Identity& identity) {
    AppSettings s;
    // A default-constructed Settings supplies the fallback for each option, so defaults are
    // changed in that type and not here.
    const Settings d;
    s.user = ini.ReadString("Game", "User", identity.owner);
    // Company and version come from the identity even when the file has them; WriteAppSettings
    // then refreshes the file's copies.
    s.company = identity.organisation;
    s.winVer = identity.version;

    s.score.ScoreWins = ini.ReadInteger("Score", "Wins", 0);
    s.score.ScoreLoses = ini.ReadInteger("Score", "Loses", 0);
    s.score.ScoreGames = ini.ReadInteger("Score", "Games", 0);

    Settings& c = s.cfg;
    c.CfgSort = ini.ReadBool("Main", "Sort", d.CfgSort);
    c.CfgToRight = ini.ReadBool("Main", "ToRight", d.CfgToRight);
    c.CfgToLeft = ini.ReadBool("Main", "ToLeft", d.CfgToLeft);
    c.CfgMast = ini.ReadBool("Main", "Mast", d.CfgMast);
    c.CfgDost = ini.ReadBool("Main", "Dost", d.CfgDost);
    c.CfgShowStatistic = ini.ReadBool("Main", "ShowStatistic", d.CfgShowStatistic);
    c.CfgAnimate = ini.ReadBool("Main", "Animate", d.CfgAnimate);
    c.CfgHint = ini.ReadBool("Main", "Hint", d.CfgHint);
    s.transferVariant = ini.ReadBool("Main", "Mode", true);
    c.CfgQStart = ini.ReadBool("Main", "QStart", d.CfgQStart);
    c.CfgSound = ini.ReadBool("Main", "Sound", d.CfgSound);

    c.CfgTimeAnimation = Clamped(ini.ReadInteger("Adv", "TimeAnimation", d.CfgTimeAnimation), kTimeAnimationRange);
    c.CfgFrames = Clamped(ini.ReadInteger("Adv", "Frames", d.CfgFrames), kFramesRange);
    // Stored as a number, unlike the other switches: any non-zero value reads as on, so a 2 in the
    // file is written back as 1.
    c.CfgCursor = ini.ReadInteger("Adv", "Cursor", d.CfgCursor ? 1 : 0) != 0;
    c.CursorTime = Clamped(ini.ReadInteger("Adv", "CursorTime", d.CursorTime), kCursorTimeRange);
    c.CfgResume = ini.ReadBool("Resume", "Continue", d.CfgResume);

    // A missing size reads as 0, and no range is applied at this point.
    s.window.width = ini.ReadInteger("Window", "Width", 0);
    s.window.height = ini.ReadInteger("Window", "Height", 0);
    s.window.maximized = ini.ReadBool("Window", "Maximized", false);
    s.window.fullScreen = ini.ReadBool("Window", "FullScreen", false);
    s.statistics = ReadStatistics(ini);
    // c refers to s.cfg, so both calls fill in the same Settings that is returned.
    ReadOpponentSettings(ini, c);
    ReadInterfaceSettings(ini, c);
    return s;
}

void WriteAppSettings(IniFile& ini, const AppSettings& s, const std::string& exePath) {
    ini.WriteString("Game", "Version", kVersionText);
    ini.WriteString("Game", "Path", exePath);
    ini.WriteString("Game", "User", s.user);
    ini.WriteString("Game", "Company", s.company);
    ini.WriteString("Game", "WinVer", s.winVer);

    ini.WriteInteger("Score", "Wins", s.score.ScoreWins);
    ini.WriteInteger("Score", "Loses", s.score.ScoreLoses);
    ini.WriteInteger("Score", "Games", s.score.ScoreGames);

    const Settings& c = s.cfg;
    ini.WriteBool("Main", "Sort", c.CfgSort);
    ini.WriteBool("Main", "ToRight", c.CfgToRight);
    ini.WriteBool("Main", "ToLeft", c.CfgToLeft);
    ini.WriteBool("Main", "Mast", c.CfgMast);
    ini.WriteBool("Main", "Dost", c.CfgDost);
    ini.WriteBool("Main", "ShowStatistic", c.CfgShowStatistic);
    ini.WriteBool("Main", "Animate", c.CfgAnimate);
    ini.WriteBool("Main", "Hint", c.CfgHint);
    ini.WriteBool("Main", "Mode", s.transferVariant);
    ini.WriteBool("Main", "QStart", c.CfgQStart);
    ini.WriteBool("Main", "Sound", c.CfgSound);

    ini.WriteInteger("Adv", "TimeAnimation", c.CfgTimeAnimation);
    ini.WriteInteger("Adv", "Frames", c.CfgFrames);
    ini.WriteInteger("Adv", "Cursor", c.CfgCursor ? 1 : 0);
    ini.WriteInteger("Adv", "CursorTime", c.CursorTime);
    ini.WriteBool("Resume", "Continue", c.CfgResume);

    ini.WriteInteger("Window", "Width", s.window.width);
    ini.WriteInteger("Window", "Height", s.window.height);
    ini.WriteBool("Window", "Maximized", s.window.maximized);
    ini.WriteBool("Window", "FullScreen", s.window.fullScreen);

    // A player who has never finished a game keeps the file as it always was.
    if (s.statistics != GameStatistics{} || HasStatisticsSection(ini)) WriteStatistics(ini, s.statistics);
    WriteOpponentSettings(ini, s.cfg);
    WriteInterfaceSettings(ini, s.cfg);
    // When this throws, SaveSharedSettings does not reach the ledgers' Written calls, so the
    // unsaved games stay pending and are counted by the next write.
    ini.Save();
}

GameStatistics ReadStatistics(const IniFile& ini) {
    GameStatistics out;
    ForEachStatisticsLine(out, [&ini](const std::string& prefix, StatisticsLine& line) {
        line = ReadStatisticsLine(ini, kStatisticsSection, prefix);
    });
    // Must follow the loop above: for a file without level figures it copies the totals just read
    // into the normal level.
    ReadLevelStatistics(ini, out);
    out.assisted.transfer = std::max(0, ini.ReadInteger(kAssistsSection, "TransferGames", 0));
    out.assisted.throwIn = std::max(0, ini.ReadInteger(kAssistsSection, "ThrowInGames", 0));
    out.assisted.all = std::max(0, ini.ReadInteger(kAssistsSection, "AllGames", 0));
    return out;
}

void WriteStatistics(IniFile& ini, const GameStatistics& statistics) {
    ForEachStatisticsLine(statistics, [&ini](const std::string& prefix, const StatisticsLine& line) {
        WriteStatisticsLine(ini, kStatisticsSection, prefix, line);
    });
    WriteLevelStatistics(ini, statistics);
    // After the statistics, once a game has been helped.
    if (statistics.assisted != AssistedGames{} || HasAssistsSection(ini)) {
        // Zeros are written too once the section exists; otherwise cleared statistics would leave
        // the old counts in the file.
        ini.WriteInteger(kAssistsSection, "TransferGames", statistics.assisted.transfer);
        ini.WriteInteger(kAssistsSection, "ThrowInGames", statistics.assisted.throwIn);
        ini.WriteInteger(kAssistsSection, "AllGames", statistics.assisted.all);
    }
}

void SaveStatistics(const std::string& settingsFile, const GameStatistics& statistics) {
    // Loads the file afresh so that its other sections are saved as they stand on disk. The
    // figures passed in replace those found there; adding up the games of several copies is done
    // by StatisticsLedger::Merged.
    IniFile ini(settingsFile);
    WriteStatistics(ini, statistics);
    ini.Save();
}

void WriteHistory(const std::string& historyFile, const std::string& historyText) {
    IniFile log(historyFile);
    log.WriteString(kHistorySection, "History", historyText);
    log.Save();
}

void SaveAllSettings(IniFile& ini, const AppSettings& s, const std::string& exePath, const std::string& historyFile,
                     const std::string& historyText) {
    // An exception here skips the history. SaveSharedSettings instead runs the two writes as
    // separate steps of a WriteBatch, so the history is still attempted.
    WriteAppSettings(ini, s, exePath);
    WriteHistory(historyFile, historyText);
}

}  // namespace durak

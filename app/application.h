// SPDX-License-Identifier: GPL-3.0-or-later
// The program's life: start-up in its order, the first game, and the write-back at exit,
// all under one error handler that shows the error box and ends with exit code 0.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "files/game_archive.h"
#include "files/ini_file.h"
#include "files/saved_game_claim.h"
#include "files/settings_store.h"
#include "files/shared_settings.h"
#include "app/version_check.h"

namespace durak {

class Dialogs;
class ShutdownSignals;
class TForm1;

struct StartOptions {
    std::string exePath;        // the executable's full path: the settings files are named from it
    QString programFolder;      // where the sounds and the help file lie
    CalendarDate today{};       // for the outdated-version test
    std::optional<std::uint32_t> seed;  // a fixed seed; the clock's otherwise
    std::string fallbackDir;    // settings folder when the program's own cannot be written; empty = XDG
    bool installed = false;     // an installed copy keeps its files in the settings folder above, always
};

class Application {
public:
    Application(StartOptions options, Dialogs& dialogs);
    ~Application();

    // Start-up up to the first game being dealt, or a kept game taken up (the message loop is
    // the caller's).
    void Start();
    // The write-back after the main window has closed: the settings, the history and the kept
    // game, each on its own, so that one failing does not cost the others; throws IniWriteError
    // (WriteFailures when several failed) once all were tried.
    void Finish();

    // Writes every setting, the score (merged with other copies') and the history now; throws
    // IniWriteError.
    void WriteSettings(const std::string& historyText);
    // Keeps the game in progress in the saved-game file (when the player wants that), or
    // removes the file this copy kept when there is nothing to keep. Throws IniWriteError when
    // the game cannot be kept (another running copy holds the kept game, or the write failed).
    void KeepGameInProgress();
    // The program ends by a signal or with the desktop session: nobody may be there to answer
    // a box, so a failure is told on stderr instead.
    bool EndsUnattended() const { return endsUnattended_; }

    TForm1& Form() { return *form_; }
    const SettingsPaths& Paths() const { return paths_; }

private:
    StartOptions options_;
    Dialogs& dialogs_;
    std::unique_ptr<TForm1> form_;
    // A game has ended: the score and its record go to disk at once.
    void OnGameEnded();
    // The desktop session ends: everything to disk, the program may not get another chance.
    void CommitSessionData();
    // SIGTERM, SIGHUP or SIGINT: the same end as the Exit command, once open boxes are closed.
    void EndBySignal();
    // The kept game is over or abandoned.
    void DropSavedGame();
    // Adds the games finished since the last successful write to the archive; throws IniWriteError.
    void ArchiveFinishedGames();

    SettingsPaths paths_;
    std::unique_ptr<IniFile> ini_;
    ScoreLedger ledger_;
    StatisticsLedger statisticsLedger_;
    bool ownsSavedGame_ = false;  // the saved-game file holds the game this copy plays
    std::unique_ptr<SavedGameClaim> savedGameClaim_;
    bool endsUnattended_ = false;
    std::vector<ArchivedGame> unarchived_;  // finished, not yet in the archive (its write failed)
    std::unique_ptr<ShutdownSignals> signals_;
};

// Start, message loop and write-back; any error is shown in the error box (on stderr when the
// program ends by a signal or with the session). Returns 0.
int RunApplication(const StartOptions& options, Dialogs& dialogs);

}  // namespace durak

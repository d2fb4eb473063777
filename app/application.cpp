// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QSessionManager>
#include <QTimer>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "dialogs/about.h"
#include "dialogs/dialogs.h"
#include "files/identity.h"
#include "files/write_batch.h"
#include "app/main_window.h"
#include "files/saved_game_file.h"
#include "app/shutdown_signals.h"
#include "app/table_widget.h"
#include "game/words.h"

namespace durak {

namespace {

// Said once, when a kept game had to be set aside (the file is renamed, so the next start is quiet).
constexpr const char* kKeptGameSetAside = QT_TRANSLATE_NOOP(
    "Application",
    "Прерванную игру продолжить не удалось: её запись повреждена или не сходится. "
    "Файл отложен под именем %1, начата новая игра.");
constexpr const char* kKeptGameHeldElsewhere =
    QT_TRANSLATE_NOOP("Application", "прерванную игру продолжает другая запущенная копия игры");

std::string Shown(const std::string& path) {
    std::error_code ec;
    const auto abs = std::filesystem::absolute(path, ec);
    return ec ? path : abs.lexically_normal().string();
}

}  // namespace

Application::Application(StartOptions options, Dialogs& dialogs) : options_(std::move(options)), dialogs_(dialogs) {}

Application::~Application() = default;

void Application::Start() {
    const std::uint32_t seed = options_.seed ? *options_.seed : SeedFromClock();
    form_ = std::make_unique<TForm1>(dialogs_, options_.programFolder, seed);

    if (options_.installed)
        paths_ = options_.fallbackDir.empty() ? LocateInstalledSettingsFiles(options_.exePath)
                                              : LocateInstalledSettingsFiles(options_.exePath, options_.fallbackDir);
    else
        paths_ = options_.fallbackDir.empty() ? LocateSettingsFiles(options_.exePath)
                                              : LocateSettingsFiles(options_.exePath, options_.fallbackDir);
    // Temporary files of a write that a kill interrupted in an earlier run.
    IniFile::RemoveLeftovers(paths_.settingsFile);
    IniFile::RemoveLeftovers(paths_.historyFile);
    IniFile::RemoveLeftovers(paths_.savedGameFile);
    savedGameClaim_ = std::make_unique<SavedGameClaim>(paths_.savedGameFile);
    IniFile::RemoveLeftovers(paths_.archiveFile);
    const std::string& readFrom = paths_.readSettingsFrom.empty() ? paths_.settingsFile : paths_.readSettingsFrom;
    ini_ = std::make_unique<IniFile>(paths_.settingsFile, readFrom);
    const AppSettings read = ReadAppSettings(*ini_, ReadIdentity());
    // An outdated version shows the About box with the link to a fresh one, centred on the screen,
    // unless the player has asked not to be told.
    if (IsVersionOutdated(options_.today)) {
        form_->about().ShowLink();
        if (read.cfg.OutdatedNotice) {
            form_->about().SetPlacementOwner(nullptr);
            dialogs_.ShowModal(form_->about());
            form_->about().SetPlacementOwner(form_.get());
        }
    }
    ledger_.Start(read.score);
    TForm1& f = *form_;
    f.cfg = read.cfg;
    f.score = read.score;
    f.state.TransferVariant = read.transferVariant;
    f.GameUser = read.user;
    f.GameCompany = read.company;
    f.GameWinVer = read.winVer;
    f.statistics = read.statistics;
    f.SetHistoryFile(paths_.historyFile);
    f.SetArchiveFile(paths_.archiveFile);
    f.SyncVariantChecks();
    f.ApplyCursorTime();
    f.ApplySound();
    f.ApplyBanner();
    f.ApplyPlacement(read.window);

    // Centred on the screen when first shown.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        f.move(area.center() - QPoint(f.width() / 2, f.height() / 2));
    }
    QObject::connect(&f, &TForm1::gameEnded, &f, [this](int) { OnGameEnded(); });
    QObject::connect(&f, &TForm1::gameDealt, &f, [this] { DropSavedGame(); });
    QObject::connect(&f, &TForm1::scoreReset, &f, [this] {
        ledger_.Reset();
        statisticsLedger_.Reset();
        DropSavedGame();
    });
    QObject::connect(&f, &TForm1::statisticsReset, &f, [this] { statisticsLedger_.Reset(); });
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QObject::connect(
            gui, &QGuiApplication::commitDataRequest, &f, [this](QSessionManager&) { CommitSessionData(); },
            Qt::DirectConnection);
    signals_ = std::make_unique<ShutdownSignals>([this](int) { EndBySignal(); });

    f.ShowPlaced();
    std::optional<GameState> kept;
    std::string setAside;
    // A kept game that another running copy has taken up stays that copy's.
    std::error_code ec;
    if (f.cfg.CfgResume && std::filesystem::exists(std::filesystem::symlink_status(paths_.savedGameFile, ec)) &&
        savedGameClaim_->Take()) {
        kept = LoadSavedGame(paths_.savedGameFile, &setAside);
        if (!kept) savedGameClaim_->Release();
    }
    if (kept) {
        f.ResumeGame(*kept);
        ownsSavedGame_ = true;
    } else {
        if (!setAside.empty())
            dialogs_.ShowMessage(&f, QCoreApplication::translate("Application", kKeptGameSetAside)
                                         .arg(QString::fromStdString(
                                             std::filesystem::path(paths_.savedGameFile + ".bad").filename().string())));
        f.GameNewClick();
    }
}

void Application::Finish() {
    if (!form_ || !ini_) return;
    // Each file on its own: one that cannot be written does not cost the others. The game in
    // progress is kept before the archive, so a failed archive write cannot lose it.
    WriteBatch batch;
    batch.Run([this] { WriteSettings(form_->HistoryText); });
    batch.Run([this] { KeepGameInProgress(); });
    batch.Run([this] { ArchiveFinishedGames(); });  // only games whose write failed at their end are left
    batch.ThrowIfFailed();
}

void Application::WriteSettings(const std::string& historyText) {
    TForm1& f = *form_;
    AppSettings s;
    s.cfg = f.cfg;
    s.score = f.score;
    s.transferVariant = f.state.TransferVariant;
    s.user = f.GameUser;
    s.company = f.GameCompany;
    s.winVer = f.GameWinVer;
    s.window = f.Placement();
    s.statistics = f.statistics;
    ini_ = SaveSharedSettings(paths_, s, ledger_, statisticsLedger_, options_.exePath, historyText);
    f.score = s.score;  // other copies' games included
    f.statistics = s.statistics;
}

void Application::KeepGameInProgress() {
    TForm1& f = *form_;
    f.FinishRunningFlight();
    if (f.cfg.CfgResume && f.state.GameInProgress && !f.timer1().IsActive()) {
        // Another running copy has taken up the kept game: writing over it would lose that game.
        if (!savedGameClaim_->Take())
            throw IniWriteError(Shown(paths_.savedGameFile), Tr("Application", kKeptGameHeldElsewhere));
        std::string reason;
        if (!WriteSavedGame(paths_.savedGameFile, f.state, &reason))
            throw IniWriteError(Shown(paths_.savedGameFile), reason);
        ownsSavedGame_ = true;
    } else {
        DropSavedGame();
    }
}

void Application::OnGameEnded() {
    statisticsLedger_.Finished(form_->LastFinishedGame());
    if (!form_->FinishedGames().empty()) unarchived_.push_back(form_->FinishedGames().back());
    try {
        WriteSettings(form_->state.MoveHistory);
    } catch (const std::exception&) {
        // The exit writes again and shows the error then; a box after every game would not help.
    }
    try {
        ArchiveFinishedGames();
    } catch (const std::exception&) {
        // Kept for the next game's end or the exit, as above.
    }
    DropSavedGame();
}

void Application::ArchiveFinishedGames() {
    AppendToGameArchive(paths_.settingsFile, paths_.archiveFile, unarchived_);
    unarchived_.clear();
}

void Application::CommitSessionData() {
    endsUnattended_ = true;
    form_->FinishRunningFlight();
    // Nobody is there to read a box while the session ends; the exit tries again and tells stderr.
    WriteBatch batch;
    batch.Run([this] { WriteSettings(form_->state.MoveHistory); });
    batch.Run([this] { ArchiveFinishedGames(); });
    batch.Run([this] { KeepGameInProgress(); });
}

void Application::EndBySignal() {
    endsUnattended_ = true;
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->done(QDialog::Rejected);
        else
            modal->close();
        // The box's own loop returns first; the window closes from the main loop.
        QTimer::singleShot(0, form_.get(), [this] { EndBySignal(); });
        return;
    }
    form_->GameExitClick();
}

void Application::DropSavedGame() {
    if (!ownsSavedGame_) return;
    RemoveSavedGame(paths_.savedGameFile);
    ownsSavedGame_ = false;
    savedGameClaim_->Release();
}

int RunApplication(const StartOptions& options, Dialogs& dialogs) {
    Application app(options, dialogs);
    try {
        app.Start();
        QApplication::exec();
        app.Finish();
    } catch (const std::exception& e) {
        if (app.EndsUnattended()) std::fprintf(stderr, "durak: %s\n", e.what());
        else dialogs.ShowError(nullptr, QString::fromUtf8(e.what()));
    }
    return 0;
}

}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: owns the game, its settings and score, the table picture, the three timers,
// the menu and toolbar, and the dialogs; its handlers are the menu commands.
#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "files/game_archive.h"
#include "files/game_statistics.h"
#include "app/qt_platform.h"
#include "files/window_placement.h"
#include "game/game.h"
#include "game/random.h"
#include "input/key_input.h"
#include "input/mouse_input.h"
#include "view/pictures.h"
#include "view/qt_table_view.h"

class QAction;
class QMenu;
class QTimer;
class QToolBar;
class QToolButton;

namespace durak {

class Dialogs;
class GameAssists;
class HelpWindow;
class ReplayViewer;
class SoundPlayer;
class TAbout;
class TMyCloseGame;
class TOptions;
class TableWidget;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // Loads the pictures (throws PictureLoadError) and seeds the random generator.
    TForm1(Dialogs& dialogs, const QString& programFolder, std::uint32_t seed, QWidget* parent = nullptr);
    ~TForm1() override;

    // Settings and score, read at start-up and written at exit by the shell.
    Settings cfg;
    Score score;
    GameStatistics statistics;  // counted at every game's end, kept in the settings file
    // The last game counted into the statistics.
    const FinishedGame& LastFinishedGame() const { return lastFinished_; }
    // The level the game on the table is played at: the options' level as it was at its deal.
    // The level the game under way is played at, as the engine took it up at the deal.
    int LevelInPlay() const { return game_->LevelInForce(); }
    std::string GameUser, GameCompany, GameWinVer, HistoryText;
    GameState state;

    // --- Menu commands ---
    void GameNewClick();
    void GameChangeMode(bool transferVariant);
    void GameOptionsClick();
    void GameExitClick();
    void HelpHelpClick();
    void HomePageClick();
    void HelpAboutClick();
    void GameStatisticsClick();
    // The last finished game, PgUp and PgDn stepping to the earlier ones; never the game in progress.
    void GameReplayClick();
    // Where the last run left its history file.
    void SetHistoryFile(const std::string& path) { historyFile_ = path; }
    // Where the finished games are kept.
    void SetArchiveFile(const std::string& path) { archiveFile_ = path; }
    // The games finished in this run, the last one last.
    const std::vector<ArchivedGame>& FinishedGames() const { return finishedGames_; }
    ReplayViewer* replayViewer() const { return replayViewer_; }

    void UpdateTitle();
    // The table fills the screen (or goes back to the window it was).
    void SetFullScreen(bool on);
    // The window's size and state, for the settings file; ApplyPlacement sizes the window before
    // it is first shown and ShowPlaced shows it maximised or full-screen as it was kept.
    WindowPlacement Placement() const;
    void ApplyPlacement(const WindowPlacement& placement);
    void ShowPlaced();
    // The radio items follow the variant in force.
    void SyncVariantChecks();
    // Takes the blink delay from the settings.
    void ApplyCursorTime();
    // Gets the sounds ready ahead of the first card when the sound is on.
    void ApplySound();
    // The banner runs now and then while cfg.Banner is on; switched off, a pass under way ends and
    // no other starts.
    void ApplyBanner();

    // Runs the step timer to its end at once, without boxes, sounds or delay, so that no card
    // is left in the air (at exit and before the game is kept).
    void FinishRunningFlight();
    // Puts a kept game on the table in place of a new deal.
    void ResumeGame(const GameState& saved);
    // Undo, redo, the hint and the demonstration.
    GameAssists& assists() { return *assists_; }
    KeyInput& keys() { return *keys_; }

    Game& game() { return *game_; }
    QtTableView& view() { return *view_; }
    TableWidget& table() { return *table_; }
    TAbout& about();
    TOptions& options();
    TMyCloseGame& confirm() { return *confirm_; }
    HelpWindow& help();
    QToolBar& toolBar() { return *toolBar_; }
    Timer& timer1() { return timer1_; }
    Timer& timer2() { return timer2_; }
    Timer& timer3() { return timer3_; }
    QAction* Action(const char* name) const;

signals:
    // A game has ended: the score is counted and the move record complete (before the result box).
    void gameEnded(int outcome);
    // The player started a new deal (new game or variant), abandoning any game under way.
    void gameDealt();
    // The player reset the score in the options.
    void scoreReset();
    // The player cleared the statistics in their window (the score stays).
    void statisticsReset();

protected:
    // FormClose: the help window closes with the game and the move record is kept for the history file.
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void BuildMenuAndToolbar();
    // The menu items and the toolbar button of the assists, after all the others.
    void AddAssistCommands(QMenu& game, const std::function<QToolButton*(QAction*, const char*)>& addButton);
    // Shows a position read back from its saved text: a kept game taken up, or a move taken back.
    void PutOnTable(const GameState& position);

    Dialogs& dialogs_;
    QString programFolder_;
    std::unique_ptr<Pictures> pictures_;
    SeededRandom rng_;
    QtTimer timer1_, timer2_, timer3_;
    TableWidget* table_;
    std::unique_ptr<QtTableView> view_;
    std::unique_ptr<SoundPlayer> sounds_;
    TAbout* about_ = nullptr;  // made when first wanted, as are the options dialog and the help
    TMyCloseGame* confirm_;
    TOptions* options_ = nullptr;
    HelpWindow* help_ = nullptr;  // a window of its own: deleted by the main window
    QToolBar* toolBar_ = nullptr;
    QAction* podkidnoy_ = nullptr;
    QAction* perevodnoy_ = nullptr;
    QAction* fullScreen_ = nullptr;
    QAction* leaveFullScreen_ = nullptr;
    WindowPlacement placement_;
    bool wasMaximized_ = false;  // the state to go back to when the full screen ends
    // The size of the window in its normal state, as last seen there (see resizeEvent).
    QSize normalSize_;
    QElapsedTimer stateAsked_;  // since the full screen was last asked for or left for maximised
    // A window opened at its kept size is brought inside the screen once its frame is known.
    bool fitFrameOnScreen_ = false;
    void FitFrameOnScreen();
    // Draws the pictures of the full screen's scale ahead, on one thread.
    void DrawFullScreenAhead();
    QTimer* artworkTimer_ = nullptr;  // draws the pictures of a new scale while the player looks
    std::unique_ptr<QtPlatform> platform_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<MouseInput> input_;
    std::unique_ptr<KeyInput> keys_;
    GameAssists* assists_ = nullptr;
    FinishedGame lastFinished_;
    std::vector<ArchivedGame> finishedGames_;  // in this run
    std::string historyFile_;
    std::string archiveFile_;
    ReplayViewer* replayViewer_ = nullptr;  // made when first asked for
};

}  // namespace durak

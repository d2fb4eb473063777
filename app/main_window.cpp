// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QCloseEvent>
#include <QResizeEvent>
#include <algorithm>
#include <QDate>
#include <QFileInfo>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include "app/game_assists.h"
#include "dialogs/about.h"
#include "app/artwork_icon.h"
#include "dialogs/dialogs.h"
#include "dialogs/help_window.h"
#include "dialogs/home_page.h"
#include "dialogs/my_close_game.h"
#include "dialogs/options.h"
#include "dialogs/options_exchange.h"
#include "app/program_icon.h"
#include "app/replay_viewer.h"
#include "app/viewed_games.h"
#include "files/history_file.h"
#include "dialogs/statistics_window.h"
#include "sound/sound_player.h"
#include "app/table_widget.h"
#include "app/title.h"
#include "dialogs/tool_tips.h"

namespace durak {

namespace {
constexpr int kToolBarHeight = 28;
constexpr int kBannerFirstPassMs = 120000;
constexpr int kArtworkDelayMs = 100;
// After the window is first shown, the pictures of the full screen are drawn this much later.
constexpr int kFullScreenAheadDelayMs = 1000;
// How long after the full screen is asked for or left the window system may still pass through
// the normal state.
constexpr qint64 kStateChangeMs = 1000;
}  // namespace

TForm1::TForm1(Dialogs& dialogs, const QString& programFolder, std::uint32_t seed, QWidget* parent)
    : QMainWindow(parent),
      dialogs_(dialogs),
      programFolder_(programFolder),
      pictures_(std::make_unique<Pictures>()),
      rng_(seed),
      timer1_([this] { game_->Timer1Timer(); }),
      timer2_([this] {
          view_->Timer2Timer();
          if (!cfg.Banner && !state.BannerRunning) timer2_.Stop();
      }),
      timer3_([this] { view_->Timer3Timer(); }),
      table_(new TableWidget(this)),
      confirm_(new TMyCloseGame(this)) {
    SetUpToolTips();
    setWindowTitle(tr("Дурак"));
    // The application's icon, when the program has set one, already stands for every window.
    if (QApplication::windowIcon().isNull()) setWindowIcon(ProgramIcon());
    setCentralWidget(table_);

    view_ = std::make_unique<QtTableView>(state, cfg, *pictures_, timer3_, timer2_,
                                          [this](const QImage& buffer) {
                                              table_->ShowBuffer(buffer, view_->TakeChangedPixels());
                                          });
    sounds_ = std::make_unique<SoundPlayer>(programFolder);
    platform_ = std::make_unique<QtPlatform>(dialogs_, *confirm_, table_, sounds_.get(), [this] { UpdateTitle(); });
    platform_->SetGameEndedHandler([this](int outcome) { emit gameEnded(outcome); });
    connect(this, &TForm1::gameEnded, this, [this](int outcome) {
        const std::string today = QDate::currentDate().toString(Qt::ISODate).toStdString();
        lastFinished_ = {outcome, state.TransferVariant, game_->LevelInForce(), today, assists_->UsedThisGame()};
        statistics.Record(lastFinished_);
        assists_->ForgetGame();
        finishedGames_.push_back({today, state.TransferVariant, game_->LevelInForce(), outcome, state.MoveHistory});
    });
    game_ = std::make_unique<Game>(state, cfg, score, *view_, timer1_, *platform_, rng_);
    input_ = std::make_unique<MouseInput>(*game_);
    table_->SetInput(input_.get());
    table_->SetScaleHandler([this](double scale) {
        const bool flying = timer1_.IsActive() && (state.Animation == kAnimFlight || state.Animation == kAnimDeal);
        view_->SetScale(scale, flying);
        // The rest of the pictures for this size, one at a time, once the table is shown.
        artworkTimer_->stop();
        QTimer::singleShot(kArtworkDelayMs, artworkTimer_, [this] { artworkTimer_->start(); });
    });
    artworkTimer_ = new QTimer(this);
    artworkTimer_->setInterval(0);
    connect(artworkTimer_, &QTimer::timeout, this, [this] {
        if (view_->PrepareNextPicture()) return;
        artworkTimer_->stop();
        DrawFullScreenAhead();
    });
    keys_ = std::make_unique<KeyInput>(*game_, *input_);
    table_->SetKeyInput(keys_.get());
    assists_ = new GameAssists(*game_, *keys_, *input_, *table_, [this](const GameState& s) { PutOnTable(s); }, this);
    platform_->SetHumanMovesHandler([this] { assists_->BeforeHumanMove(); });
    connect(this, &TForm1::gameDealt, assists_, &GameAssists::ForgetGame);
    table_->SetState(&state);
    table_->SetScore(&score);
    connect(this, &TForm1::gameEnded, table_, &TableWidget::AnnounceResult);

    confirm_->SetPlacementOwner(this);

    BuildMenuAndToolbar();

    timer2_.SetInterval(kBannerFirstPassMs);
    timer2_.Start();
    ApplyCursorTime();

    // The table's client area under the menu bar at its own size, and never smaller.
    setMinimumSize(sizeHint());
    resize(sizeHint());
    view_->ClearTable();
    table_->setFocus();
}

TForm1::~TForm1() {
    // The table outlives the handlers and the state below it (Qt deletes it with the window).
    table_->SetInput(nullptr);
    table_->SetKeyInput(nullptr);
    table_->SetState(nullptr);
    timer1_.Stop();
    timer2_.Stop();
    timer3_.Stop();
    delete help_;
}

void TForm1::BuildMenuAndToolbar() {
    auto picture = [](const char* name) { return ArtworkIcon(QString::fromLatin1(name)); };
    auto action = [this](const char* name, const QString& text, const QKeySequence& key = {}) {
        auto* a = new QAction(text, this);
        a->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty()) a->setShortcut(key);
        return a;
    };

    QAction* gameNew = action("GameNew", tr("&Новая"), Qt::Key_F2);
    gameNew->setIcon(picture("TB_NEW"));
    connect(gameNew, &QAction::triggered, this, [this] { GameNewClick(); });

    podkidnoy_ = action("GamePodkidnoy", tr("&Подкидной"));
    perevodnoy_ = action("GamePerevodnoy", tr("П&ереводной"));
    auto* variants = new QActionGroup(this);
    for (QAction* a : {podkidnoy_, perevodnoy_}) {
        a->setCheckable(true);
        variants->addAction(a);
    }
    connect(podkidnoy_, &QAction::triggered, this, [this] { GameChangeMode(false); });
    connect(perevodnoy_, &QAction::triggered, this, [this] { GameChangeMode(true); });

    QAction* gameOptions = action("GameOptions", tr("&Опции ..."), Qt::Key_F5);
    gameOptions->setIcon(picture("TB_OPTIONS"));
    connect(gameOptions, &QAction::triggered, this, [this] { GameOptionsClick(); });

    QAction* gameStatistics = action("GameStatistics", tr("&Статистика…"));
    connect(gameStatistics, &QAction::triggered, this, [this] { GameStatisticsClick(); });
    QAction* gameReplay = action("GameReplay", tr("Просмотр последней &игры"));
    connect(gameReplay, &QAction::triggered, this, [this] { GameReplayClick(); });

    QAction* gameExit = action("GameExit", tr("&Выход"), Qt::Key_F10);
    gameExit->setIcon(picture("TB_EXIT"));
    connect(gameExit, &QAction::triggered, this, [this] { GameExitClick(); });

    fullScreen_ = action("GameFullScreen", tr("Во весь &экран"), Qt::Key_F11);
    fullScreen_->setCheckable(true);
    connect(fullScreen_, &QAction::triggered, this, [this](bool on) { SetFullScreen(on); });
    // Escape leaves the full screen too; only then is it taken from the table.
    leaveFullScreen_ = action("LeaveFullScreen", QString(), Qt::Key_Escape);
    leaveFullScreen_->setEnabled(false);
    addAction(leaveFullScreen_);
    connect(leaveFullScreen_, &QAction::triggered, this, [this] { SetFullScreen(false); });

    QAction* helpHelp = action("HelpHelp", tr("&Как играть"), Qt::Key_F1);
    helpHelp->setIcon(picture("TB_HELP"));
    connect(helpHelp, &QAction::triggered, this, [this] { HelpHelpClick(); });

    QAction* homePage = action("HomePage", tr("&Домашняя страница"));
    connect(homePage, &QAction::triggered, this, [this] { HomePageClick(); });
    QAction* helpAbout = action("HelpAbout", tr("&О программе ..."));
    connect(helpAbout, &QAction::triggered, this, [this] { HelpAboutClick(); });

    QMenu* game = menuBar()->addMenu(tr("&Игра"));
    game->addAction(gameNew);
    game->addSeparator();
    game->addAction(podkidnoy_);
    game->addAction(perevodnoy_);
    game->addSeparator();
    game->addAction(gameOptions);
    game->addAction(fullScreen_);
    game->addSeparator();
    game->addAction(gameStatistics);
    game->addAction(gameReplay);
    game->addSeparator();
    game->addAction(gameExit);
    QMenu* help = menuBar()->addMenu(tr("&Помощь"));
    help->addAction(helpHelp);
    help->addAction(homePage);
    help->addAction(helpAbout);

    // The toolbar lies over the top of the table, which keeps nothing of value there.
    toolBar_ = new QToolBar(table_);
    toolBar_->setObjectName(QStringLiteral("ToolBar1"));
    toolBar_->setMovable(false);
    toolBar_->setIconSize(QSize(16, 16));
    toolBar_->setGeometry(0, 0, TableWidget::kClientWidth, kToolBarHeight);
    toolBar_->setAutoFillBackground(true);
    table_->SetTopBar(toolBar_);
    // Its own arrow: otherwise it shows whatever pointer the table under it last set.
    toolBar_->setCursor(Qt::ArrowCursor);
    struct Button {
        QAction* action;
        const char* tip;
    };
    const Button buttons[] = {{gameNew, QT_TR_NOOP("Начинает новую игру (F2)")},
                              {gameOptions, QT_TR_NOOP("Вызывает окно изменения опций игры (F5)")},
                              {gameExit, QT_TR_NOOP("Выход из игры (F10)")},
                              {nullptr, nullptr},
                              {helpHelp, QT_TR_NOOP("Вызывает помощь по игре в Тамрель (F1)")}};
    auto addButton = [this](QAction* action, const char* tip) -> QToolButton* {
        if (!action) {
            auto* gap = new QWidget(toolBar_);
            gap->setFixedWidth(14);
            toolBar_->addWidget(gap);
            return nullptr;
        }
        auto* button = new QToolButton(toolBar_);
        button->setDefaultAction(action);
        button->setToolTip(tr(tip));
        button->setFixedSize(25, 24);
        button->setCursor(Qt::PointingHandCursor);
        button->setAutoRaise(true);
        // The table keeps the keyboard: the arrows, Enter and Space are the game's, and every
        // toolbar command has its own key.
        button->setFocusPolicy(Qt::NoFocus);
        toolBar_->addWidget(button);
        return button;
    };
    for (const Button& b : buttons) addButton(b.action, b.tip);
    AddAssistCommands(*game, addButton);
}

void TForm1::AddAssistCommands(QMenu& game, const std::function<QToolButton*(QAction*, const char*)>& addButton) {
    auto action = [this](const char* name, const QString& text, const QList<QKeySequence>& keys) {
        auto* a = new QAction(text, this);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcuts(keys);
        return a;
    };
    // The letter keys work in the Russian layout too, where they read Р and В.
    constexpr int kCyrillicEr = 0x0420, kCyrillicVe = 0x0412;
    QAction* hint = action("GameHint", tr("Подсказ&ка"), {Qt::Key_H, QKeySequence(kCyrillicEr)});
    hint->setIcon(ArtworkIcon(QStringLiteral("TB_HINT")));
    connect(hint, &QAction::triggered, assists_, &GameAssists::Hint);
    QAction* undo = action("GameUndo", tr("Отменить &ход"), {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    connect(undo, &QAction::triggered, assists_, &GameAssists::Undo);
    QAction* redo = action("GameRedo", tr("Верну&ть ход"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    connect(redo, &QAction::triggered, assists_, &GameAssists::Redo);
    QAction* demo = action("GameDemo", tr("&Демонстрация"), {Qt::Key_D, QKeySequence(kCyrillicVe)});
    connect(demo, &QAction::triggered, assists_, &GameAssists::ToggleDemo);

    game.addSeparator();
    for (QAction* a : {hint, undo, redo, demo}) game.addAction(a);
    // The items say whether they can act now while the menu is open; their keys always reach
    // the commands, which do nothing when there is nothing to do.
    connect(&game, &QMenu::aboutToShow, this, [this, undo, redo] {
        undo->setEnabled(assists_->CanUndo());
        redo->setEnabled(assists_->CanRedo());
    });
    connect(&game, &QMenu::aboutToHide, this, [undo, redo] {
        undo->setEnabled(true);
        redo->setEnabled(true);
    });
    addButton(nullptr, nullptr);
    addButton(hint, QT_TR_NOOP("Подсказывает ход (H)"));
}

QAction* TForm1::Action(const char* name) const { return findChild<QAction*>(QString::fromLatin1(name)); }

void TForm1::UpdateTitle() {
    setWindowTitle(QString::fromStdString(BuildTitle(state.TransferVariant, score, GameUser)));
}

void TForm1::SyncVariantChecks() {
    perevodnoy_->setChecked(state.TransferVariant);
    podkidnoy_->setChecked(!state.TransferVariant);
}

// The About box, the options dialog and the help window are made when first wanted: together they
// are most of the time the main window would take to make.
TAbout& TForm1::about() {
    if (!about_) {
        about_ = new TAbout(this);
        about_->SetIcon(ProgramIconPixmap(32, qApp->devicePixelRatio()));
        about_->SetHomePageHandler([this] { HomePageClick(); });
    }
    return *about_;
}

HelpWindow& TForm1::help() {
    if (!help_) {
        help_ = new HelpWindow(programFolder_);
        help_->SetOwner(this);
    }
    return *help_;
}

TOptions& TForm1::options() {
    if (!options_) {
        options_ = new TOptions(this);
        options_->SetPlacementOwner(this);
        // The help stands in front of the modal options dialog and takes input while it is up.
        options_->SetHelpHandler([this](const QString& topic) { help().ShowTopic(topic, options_); });
    }
    return *options_;
}

void TForm1::ApplyCursorTime() { timer3_.SetInterval(cfg.CursorTime); }

void TForm1::ApplyBanner() {
    if (cfg.Banner && !timer2_.IsActive()) {
        timer2_.SetInterval(kBannerFirstPassMs);
        timer2_.Start();
    } else if (!cfg.Banner && !state.BannerRunning) {
        timer2_.Stop();
    }
}

void TForm1::ApplySound() {
    if (cfg.CfgSound) sounds_->Start();
}

void TForm1::FinishRunningFlight() {
    constexpr int kStepLimit = 100000;  // a flight is a few dozen steps; a deal some hundreds
    platform_->SetQuiet(true);
    for (int n = 0; timer1_.IsActive() && n < kStepLimit; ++n) game_->Timer1Timer();
    platform_->SetQuiet(false);
}

void TForm1::ResumeGame(const GameState& saved) {
    assists_->ForgetGame();
    PutOnTable(saved);
}

void TForm1::PutOnTable(const GameState& position) {
    state = position;
    SyncVariantChecks();
    timer1_.Stop();
    timer1_.SetInterval(cfg.CfgTimeAnimation);
    view_->StopBlinking();
    platform_->SetPointer(Pointer::Default);
    view_->DrawPicturesSoon(state.Stock[0]);
    view_->BuildTrumpImage(state.Stock[0]);
    view_->FullRepaint([this] { UpdateTitle(); });
}

void TForm1::GameNewClick() {
    const bool dealing = state.InitialDeal;
    game_->GameNewClick();
    if (!dealing && state.InitialDeal) emit gameDealt();
}

void TForm1::GameChangeMode(bool transferVariant) {
    const bool dealing = state.InitialDeal;
    game_->GameChangeMode(transferVariant);
    SyncVariantChecks();  // unchanged when the player keeps the game under way
    if (!dealing && state.InitialDeal) emit gameDealt();
}

void TForm1::GameOptionsClick() {
    if (timer1_.IsActive()) return;
    if (!RunOptionsDialog(options(), dialogs_, cfg, score, GameUser)) return;
    if (options_->ResetRequested()) {
        statistics = GameStatistics{};
        emit scoreReset();
    }
    if (replayViewer_) replayViewer_->SetSettings(cfg);
    timer1_.SetInterval(cfg.CfgTimeAnimation);
    ApplyCursorTime();
    ApplySound();
    ApplyBanner();
    view_->FullRepaint([this] { UpdateTitle(); });
}

void TForm1::GameExitClick() { close(); }

void TForm1::SetFullScreen(bool on) {
    if (on == isFullScreen()) return;
    // Going maximised or back, the normal size stays; leaving for the normal window, it is taken.
    if (on || wasMaximized_) stateAsked_.start();
    if (on) {
        wasMaximized_ = isMaximized();
        showFullScreen();
    } else if (wasMaximized_) {
        showMaximized();
    } else {
        showNormal();
    }
}

void TForm1::DrawFullScreenAhead() {
    // A new size draws the pictures its table shows before the table appears; F11 finds them ready.
    const QScreen* on = screen();
    if (!on || isFullScreen()) return;
    const QSize table = on->geometry().size() - QSize(0, menuBar()->isVisible() ? menuBar()->height() : 0);
    view_->DrawPicturesAhead(TableWidget::FittingScale(table, on->devicePixelRatio()));
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && fullScreen_) {
        fullScreen_->setChecked(isFullScreen());
        leaveFullScreen_->setEnabled(isFullScreen());
    }
    QMainWindow::changeEvent(event);
}

void TForm1::resizeEvent(QResizeEvent* event) {
    // The window system may report the normal state for a moment on the way between full screen
    // and maximised, at the size of either: while such a change is under way, and at a size that
    // fills the available area in a direction (no room for a normal window's frame), the size
    // is not taken for the normal one.
    const QScreen* on = screen();
    const QSize available = on ? on->availableGeometry().size() : QSize();
    const bool changingState = stateAsked_.isValid() && stateAsked_.elapsed() < kStateChangeMs;
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) && !changingState &&
        (available.isEmpty() || (width() < available.width() && height() < available.height())))
        normalSize_ = size();
    QMainWindow::resizeEvent(event);
}

bool TForm1::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    // The type first: child events come while the members are still being made, the flag among them.
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Show) &&
        fitFrameOnScreen_)
        FitFrameOnScreen();
    return handled;
}

void TForm1::FitFrameOnScreen() {
    if (!isVisible()) return;
    if (windowState() != Qt::WindowNoState) {
        fitFrameOnScreen_ = false;
        return;
    }
    const QRect frame = frameGeometry(), client = geometry();
    if (frame == client) return;  // the frame is not known yet
    fitFrameOnScreen_ = false;
    const QScreen* on = screen();
    if (!on) return;
    const QRect available = on->availableGeometry();
    const QSize frameExtra = frame.size() - client.size();
    const QSize fitting = (available.size() - frameExtra).boundedTo(client.size()).expandedTo(minimumSize());
    if (fitting != client.size()) resize(fitting);
    const QSize outer = fitting + frameExtra;
    const int x = std::clamp(frame.x(), available.left(), std::max(available.left(), available.right() + 1 - outer.width()));
    const int y = std::clamp(frame.y(), available.top(), std::max(available.top(), available.bottom() + 1 - outer.height()));
    if (QPoint(x, y) != frame.topLeft()) move(x, y);
}

WindowPlacement TForm1::Placement() const {
    QSize normal = (isMaximized() || isFullScreen()) ? normalGeometry().size() : size();
    if ((isMaximized() || isFullScreen()) && normalSize_.isValid()) normal = normalSize_;
    return {normal.width(), normal.height(), isFullScreen() ? wasMaximized_ : isMaximized(), isFullScreen()};
}

void TForm1::ApplyPlacement(const WindowPlacement& placement) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    resize(PlacedSize(placement, sizeHint(), screen ? screen->availableGeometry().size() : QSize()));
    normalSize_ = size();
    placement_ = placement;
}

void TForm1::ShowPlaced() {
    wasMaximized_ = placement_.maximized;
    if (placement_.fullScreen) {
        showFullScreen();
    } else if (placement_.maximized) {
        showMaximized();
    } else {
        fitFrameOnScreen_ = true;
        show();
    }
    QTimer::singleShot(kFullScreenAheadDelayMs, this, [this] { DrawFullScreenAhead(); });
}

void TForm1::HelpHelpClick() { help().ShowTopic(QString::fromLatin1(kHelpTopicPlay)); }

void TForm1::HomePageClick() { OpenHomePage(QString::fromLatin1(kDefaultHomePage)); }

void TForm1::HelpAboutClick() {
    about().SetPlacementOwner(this);
    dialogs_.ShowModal(*about_);
}

void TForm1::GameStatisticsClick() {
    TStatistics window(statistics, dialogs_, this);
    connect(this, &TForm1::gameEnded, &window, [&window] { window.Refresh(); });  // the game runs on meanwhile
    connect(&window, &TStatistics::statisticsReset, this, &TForm1::statisticsReset);
    dialogs_.ShowModal(window);
}

void TForm1::GameReplayClick() {
    if (!replayViewer_) replayViewer_ = new ReplayViewer(this);
    replayViewer_->SetSettings(cfg);
    replayViewer_->ShowGames(
        LastGamesToView(ReadGameArchive(archiveFile_), finishedGames_, HistoryGames(ReadHistoryFile(historyFile_)),
                        QFileInfo(QString::fromStdString(historyFile_)).fileName(), state.MoveHistory),
        tr("Законченных игр пока нет."));
    replayViewer_->show();
    replayViewer_->raise();
    replayViewer_->activateWindow();
}

void TForm1::closeEvent(QCloseEvent* event) {
    FinishRunningFlight();
    timer1_.Stop();
    timer2_.Stop();
    timer3_.Stop();
    if (help_) help_->Quit();
    if (replayViewer_) replayViewer_->close();
    HistoryText = state.MoveHistory;
    event->accept();
}

}  // namespace durak

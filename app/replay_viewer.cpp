// SPDX-License-Identifier: GPL-3.0-or-later
// The viewer of a recorded game: its own table picture, the move line and the step controls.
#include "app/replay_viewer.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "files/history_file.h"
#include "files/identity.h"
#include "files/settings_store.h"
#include "app/table_widget.h"
#include "game/hand_sort.h"

namespace durak {

namespace {

// While playing, a step stays as long as a card flight takes at the options' speed, plus this.
constexpr int kPlayPauseMs = 600;

// A hand in the order the player's sort settings give it (the human's rules serve both hands).
void SortHand(std::array<CardCode, 36>& hand, int count, const GameState& s, const Settings& cfg) {
    // SortHumanHand sorts the human hand of a whole state, so either player's hand is lent to a
    // scratch state in that place and copied back. Stock[0], the trump card, goes along for the
    // rules that depend on it.
    GameState scratch;
    scratch.Stock[0] = s.Stock[0];
    scratch.HumanHand = hand;
    scratch.HumanCount = count;
    SortHumanHand(scratch, cfg);
    hand = scratch.HumanHand;
}

QPushButton* StepButton(const char* name, QWidget* parent) {
    auto* b = new QPushButton(parent);
    // NameButtons looks the buttons up by this name, so both places must spell it alike.
    b->setObjectName(QString::fromLatin1(name));
    b->setFocusPolicy(Qt::NoFocus);  // the keys belong to the window
    return b;
}

}  // namespace

ReplayViewer::ReplayViewer(QWidget* parent)
    : QWidget(parent, Qt::Window),
      blinkTimer_([] {}),
      bannerTimer_([] {}),
      table_(new TableWidget(this)),
      moveLine_(new QLabel(this)),
      counter_(new QLabel(this)),
      error_(new QLabel(this)),
      playButton_(nullptr) {
    setObjectName(QStringLiteral("ReplayViewer"));
    setWindowTitle(tr("Дурак — просмотр игры"));
    setWindowIcon(QIcon(QPixmap(QStringLiteral(":/pictures/ICON32"))));
    // The view reads shown_ and cfg_ in place: Draw changes shown_ and calls the view again
    // without passing a state. Both members, like the pictures and the timers, are declared before
    // view_ and so outlive it.
    view_ = std::make_unique<QtTableView>(shown_, cfg_, pictures_, blinkTimer_, bannerTimer_,
                                          [this](const QImage& buffer) { table_->ShowBuffer(buffer); });

    table_->SetState(&shown_);
    table_->SetViewOnly(true);
    moveLine_->setObjectName(QStringLiteral("MoveLine"));
    QFont big = moveLine_->font();
    big.setPointSizeF(big.pointSizeF() * 1.25);
    big.setBold(true);
    moveLine_->setFont(big);
    counter_->setObjectName(QStringLiteral("StepCounter"));
    counter_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    error_->setObjectName(QStringLiteral("RecordError"));
    error_->setWordWrap(true);
    error_->setStyleSheet(QStringLiteral("color: #b00000;"));
    error_->hide();

    auto* first = StepButton("First", this);
    auto* back = StepButton("Back", this);
    playButton_ = StepButton("Play", this);
    auto* forward = StepButton("Forward", this);
    auto* last = StepButton("Last", this);
    // All five buttons must exist by now, and playButton_ must be set, because NameButtons uses
    // them without a null check.
    NameButtons();
    connect(first, &QPushButton::clicked, this, [this] { First(); });
    connect(back, &QPushButton::clicked, this, [this] { Back(); });
    connect(playButton_, &QPushButton::clicked, this, [this] { TogglePlay(); });
    connect(forward, &QPushButton::clicked, this, [this] { Forward(); });
    connect(last, &QPushButton::clicked, this, [this] { Last(); });

    auto* line = new QHBoxLayout;
    line->addWidget(moveLine_, 1);
    line->addWidget(counter_);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {first, back, playButton_, forward, last}) buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->addWidget(table_, 1);  // a larger window is a larger table
    auto* below = new QVBoxLayout;
    below->setContentsMargins(8, 0, 8, 0);
    below->addLayout(line);
    below->addWidget(error_);
    below->addLayout(buttons);
    layout->addLayout(below);
    setFocusPolicy(Qt::StrongFocus);

    // At another size or pixel density the table is painted for it, as the game's table is.
    table_->SetScaleHandler([this](double scale) {
        view_->SetScale(scale, false);
        Draw();
    });
    connect(&playTimer_, &QTimer::timeout, this, [this] { PlayStep(); });
    // No steps are read yet, so SetSettings only stores the defaults and sets the play interval;
    // the empty table needs the Draw that follows.
    SetSettings(Settings{});
    Draw();
}

ReplayViewer::~ReplayViewer() = default;

void ReplayViewer::NameButtons() {
    struct Named {
        const char* name;
        QString text, tip;
    };
    // Play has no text in this table because its words depend on whether the timer runs; they are
    // set after the loop.
    const Named buttons[] = {{"First", tr("◀◀ В начало"), tr("К сдаче (Home)")},
                             {"Back", tr("◀ Назад"), tr("На ход назад (←)")},
                             {"Play", QString(), tr("Играть дальше / остановить (пробел)")},
                             {"Forward", tr("Вперёд ▶"), tr("На ход вперёд (→)")},
                             {"Last", tr("В конец ▶▶"), tr("К концу записи (End)")}};
    for (const Named& b : buttons) {
        auto* button = findChild<QPushButton*>(QLatin1String(b.name), Qt::FindDirectChildrenOnly);
        if (!b.text.isEmpty()) button->setText(b.text);
        button->setToolTip(b.tip);
    }
    playButton_->setText(Playing() ? tr("■ Стоп") : tr("▶ Играть"));
}

void ReplayViewer::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    // Everything in the new language where it is: the buttons, the caption, the step lines read
    // again, the table with the new lettering.
    NameButtons();
    // ShowCurrentGame stops playing, goes back to step 0 and rewrites the error label, so the
    // step, the playing state and the caller's message for an empty list are kept here and put
    // back afterwards. That message came in as finished text and stays in its old language.
    const int index = index_;
    const bool playing = Playing();
    const QString noneMessage = games_.Current() ? QString() : error_->text();
    ShowCurrentGame();
    if (!games_.Current()) {
        error_->setText(noneMessage);
        error_->setVisible(!noneMessage.isEmpty());
    }
    Show(index);
    if (playing) TogglePlay();
}

void ReplayViewer::SetSettings(const Settings& cfg) {
    cfg_ = cfg;
    // With 10 ms a frame and 20 frames a step stays 10 * 20 + 600 = 800 ms; with animation off it
    // stays 600 ms.
    playTimer_.setInterval((cfg_.CfgAnimate ? cfg_.CfgTimeAnimation * cfg_.CfgFrames : 0) + kPlayPauseMs);
    // The sort settings may have changed, so the step on show is laid out again.
    if (!replay_.steps.empty()) Draw();
}

void ReplayViewer::ShowRecord(const std::string& record, const QString& source) { ShowGames({{record, source}}); }

void ReplayViewer::ShowGames(std::vector<ViewedGame> games, const QString& noneMessage) {
    games_.Set(std::move(games));
    ShowCurrentGame();
    // This must follow ShowCurrentGame, which clears the label when there is no game.
    if (!games_.Current()) {
        error_->setText(noneMessage);
        error_->setVisible(!noneMessage.isEmpty());
    }
}

void ReplayViewer::EarlierGame() {
    // When Earlier() returns false the record is not read again, so the viewer stays at its step
    // instead of jumping back to the deal.
    if (games_.Earlier()) ShowCurrentGame();
}

void ReplayViewer::LaterGame() {
    if (games_.Later()) ShowCurrentGame();
}

void ReplayViewer::ShowCurrentGame() {
    // Playing stops before the record is replaced, or the running timer would go on stepping
    // through the new game.
    if (Playing()) TogglePlay();
    const ViewedGame* game = games_.Current();
    replay_ = game ? ReadReplay(game->record) : Replay{};
    QString title = tr("Дурак — просмотр игры");
    if (game && !game->label.isEmpty()) title += QStringLiteral(": ") + game->label;
    // The index counts from 0 and the caption from 1: index 1 of 3 games reads as game 2 of 3. A
    // single game gets no number.
    if (GameCount() > 1)
        title += QLatin1Char(' ') + tr("(игра %1 из %2; PgUp, PgDn — другие)").arg(GameIndex() + 1).arg(GameCount());
    setWindowTitle(title);
    const QString error = ErrorText();
    error_->setText(error);
    error_->setVisible(!error.isEmpty());
    // Last, because drawing reads the replay_ set above; it also brings index_ back into the new
    // record's range.
    Show(0);
}

QString ReplayViewer::ErrorText() const {
    if (replay_.error.empty()) return {};
    QString text = QString::fromStdString(replay_.ErrorMessage()) + QStringLiteral(".");
    // The sentence that the game is shown up to this point is added only if at least one step was
    // read before the error.
    if (!replay_.steps.empty()) text += QLatin1Char(' ') + tr("Игра показана до этого места.");
    return text;
}

QString ReplayViewer::MoveText() const { return moveLine_->text(); }

void ReplayViewer::First() { Show(0); }
void ReplayViewer::Last() { Show(StepCount() - 1); }
void ReplayViewer::Forward() { Show(index_ + 1); }
void ReplayViewer::Back() { Show(index_ - 1); }

void ReplayViewer::TogglePlay() {
    // The timer itself is the playing state, so there is no flag to keep in step with it. Without
    // steps nothing starts, and NameButtons then refreshes the button's words in either case.
    if (Playing()) {
        playTimer_.stop();
    } else if (StepCount() > 0) {
        if (index_ == StepCount() - 1) Show(0);  // played to the end: again from the deal
        playTimer_.start();
    }
    NameButtons();
}

void ReplayViewer::PlayStep() {
    Forward();
    // Playing stops as the last step appears, not one tick later: with 5 steps, the tick that
    // moves index_ from 3 to 4 also stops the timer. A record of one step stops at its first tick.
    if (index_ >= StepCount() - 1) TogglePlay();
}

void ReplayViewer::Show(int index) {
    // Callers may pass an index one step outside either end: with 10 steps, 10 becomes 9 and -1
    // becomes 0. The inner max matters for an empty record, where StepCount() - 1 is -1 and
    // std::clamp must not get an upper bound below the lower one.
    index_ = std::clamp(index, 0, std::max(0, StepCount() - 1));
    Draw();
}

void ReplayViewer::Draw() {
    if (replay_.steps.empty()) {
        // An empty state replaces the last game's cards, so nothing of it is left for the view to
        // read. The move line stays blank when no record is loaded and says there is nothing to
        // show when reading failed.
        shown_ = GameState{};
        view_->ClearTable();
        view_->FRefresh();
        moveLine_->setText(replay_.error.empty() ? QString() : tr("Показать нечего"));
        counter_->clear();
        return;
    }
    const ReplayStep& step = replay_.steps[index_];
    // Taken before shown_ is overwritten, to tell below whether the trump picture has to be built
    // again.
    const CardCode trumpBefore = shown_.Stock[0];
    shown_ = step.state;
    // Only the copy in shown_ is sorted; the recorded step keeps its own order, so changed sort
    // settings can be applied to it afresh.
    SortHand(shown_.HumanHand, shown_.HumanCount, shown_, cfg_);
    SortHand(shown_.ComputerHand, shown_.ComputerCount, shown_, cfg_);
    // Step 0 rebuilds the picture even when the card code is unchanged, so each record starts with
    // its own.
    if (shown_.Stock[0] != trumpBefore || index_ == 0) view_->BuildTrumpImage(shown_.Stock[0]);

    view_->ClearTable();
    // The layout comes before the loop, which reads the ComputerCardX positions. The real card
    // codes are passed, so this hand lies face up.
    view_->LayoutComputerHand();
    for (int i = 0; i < shown_.ComputerCount; ++i)
        view_->DrawCard(shown_.ComputerCardX[i], kComputerCardsY, shown_.ComputerHand[i]);
    view_->LayoutHumanHand();
    view_->DrawStock();
    view_->DrawTableCards();
    view_->DrawStatusPanel();
    view_->FRefresh();

    moveLine_->setText(QString::fromStdString(step.text));
    table_->Announce(moveLine_->text(), true);  // a screen reader hears each step
    // True only at the last step of a record that was read without error but has no end of the
    // game: step 12 of 12 then carries the note, step 11 does not.
    const bool unfinished = index_ == StepCount() - 1 && !replay_.finished && replay_.error.empty();
    const QString count = unfinished ? tr("игра не окончена · %1 из %2") : tr("%1 из %2");
    counter_->setText(count.arg(index_ + 1).arg(StepCount()));
}

void ReplayViewer::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
        Back();
        break;
    case Qt::Key_Right:
        Forward();
        break;
    case Qt::Key_Home:
        First();
        break;
    case Qt::Key_End:
        Last();
        break;
    case Qt::Key_Space:
        TogglePlay();
        break;
    case Qt::Key_PageUp:
        EarlierGame();
        break;
    case Qt::Key_PageDown:
        LaterGame();
        break;
    case Qt::Key_Escape:
        close();
        break;
    default:
        // Keys not handled here go to the base class, which decides about the event itself, so the
        // accept() below is skipped for them.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void ReplayViewer::hideEvent(QHideEvent* event) {
    // A hidden viewer must not go on stepping and announcing moves; shown again, it stands at the
    // step where it stopped.
    if (Playing()) TogglePlay();
    QWidget::hideEvent(event);
}

std::optional<std::string> ReadHistoryRecord(const std::string& historyFile) {
    const HistoryFileContent content = ReadHistoryFile(historyFile);
    if (content.error != 0) return std::nullopt;
    return content.values.empty() ? std::string() : content.values.front();
}

int RunReplayViewer(const std::string& historyFile, const std::string& programPath, bool installed) {
    Settings cfg;
    {
        const SettingsPaths paths =
            installed ? LocateInstalledSettingsFiles(programPath) : LocateSettingsFiles(programPath);
        // When no separate file to read from is named, the settings file itself is read.
        const IniFile ini(paths.readSettingsFrom.empty() ? paths.settingsFile : paths.readSettingsFrom);
        cfg = ReadAppSettings(ini, Identity{}).cfg;
    }
    ReplayViewer viewer;
    viewer.SetSettings(cfg);
    const QString name = QFileInfo(QString::fromStdString(historyFile)).fileName();
    // A readable file is tried first as a history file, then as an archive; if neither gives a
    // game, one empty record keeps the list from being empty.
    if (const HistoryFileContent content = ReadHistoryFile(historyFile); content.error == 0) {
        std::vector<ViewedGame> games;
        for (std::string& record : HistoryGames(content)) games.push_back({std::move(record), name});
        if (games.empty())  // the archive of finished games opens as well
            for (const ArchivedGame& game : ReadGameArchive(historyFile)) games.push_back({game.record, ArchivedGameLabel(game)});
        if (games.empty()) games.push_back({std::string(), name});  // says the record is empty
        viewer.ShowGames(std::move(games));
    } else {
        // ShowRecord sets the caption and rewrites the error label, so the message naming the file
        // has to be put in after it.
        viewer.ShowRecord({}, name);
        viewer.findChild<QLabel*>(QStringLiteral("RecordError"))
            ->setText(ReplayViewer::tr("Не удалось прочитать файл %1.").arg(QString::fromStdString(historyFile)));
    }
    viewer.show();
    return QApplication::exec();
}

}  // namespace durak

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
#include <fstream>
#include <sstream>

#include "files/identity.h"
#include "files/settings_store.h"
#include "app/table_widget.h"
#include "game/hand_sort.h"

namespace durak {

namespace {

// While playing, a step stays as long as a card flight takes at the options' speed, plus this.
constexpr int kPlayPauseMs = 600;

bool SameName(std::string a, std::string b) {
    auto lower = [](std::string& s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    };
    lower(a);
    lower(b);
    return a == b;
}

std::string Trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// A hand in the order the player's sort settings give it (the human's rules serve both hands).
void SortHand(std::array<CardCode, 36>& hand, int count, const GameState& s, const Settings& cfg) {
    GameState scratch;
    scratch.Stock[0] = s.Stock[0];
    scratch.HumanHand = hand;
    scratch.HumanCount = count;
    SortHumanHand(scratch, cfg);
    hand = scratch.HumanHand;
}

QPushButton* StepButton(const QString& text, const QString& tip, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setToolTip(tip);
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
    setWindowTitle(QStringLiteral("Дурак — просмотр игры"));
    setWindowIcon(QIcon(QPixmap(QStringLiteral(":/pictures/ICON32"))));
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

    auto* first = StepButton(QStringLiteral("◀◀ В начало"), QStringLiteral("К сдаче (Home)"), this);
    auto* back = StepButton(QStringLiteral("◀ Назад"), QStringLiteral("На ход назад (←)"), this);
    playButton_ = StepButton(QStringLiteral("▶ Играть"), QStringLiteral("Играть дальше / остановить (пробел)"), this);
    auto* forward = StepButton(QStringLiteral("Вперёд ▶"), QStringLiteral("На ход вперёд (→)"), this);
    auto* last = StepButton(QStringLiteral("В конец ▶▶"), QStringLiteral("К концу записи (End)"), this);
    first->setObjectName(QStringLiteral("First"));
    back->setObjectName(QStringLiteral("Back"));
    playButton_->setObjectName(QStringLiteral("Play"));
    forward->setObjectName(QStringLiteral("Forward"));
    last->setObjectName(QStringLiteral("Last"));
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
    layout->addWidget(table_);
    auto* below = new QVBoxLayout;
    below->setContentsMargins(8, 0, 8, 0);
    below->addLayout(line);
    below->addWidget(error_);
    below->addLayout(buttons);
    layout->addLayout(below);
    setFocusPolicy(Qt::StrongFocus);

    connect(&playTimer_, &QTimer::timeout, this, [this] { PlayStep(); });
    SetSettings(Settings{});
    Draw();
}

ReplayViewer::~ReplayViewer() = default;

void ReplayViewer::SetSettings(const Settings& cfg) {
    cfg_ = cfg;
    playTimer_.setInterval((cfg_.CfgAnimate ? cfg_.CfgTimeAnimation * cfg_.CfgFrames : 0) + kPlayPauseMs);
    if (!replay_.steps.empty()) Draw();
}

void ReplayViewer::ShowRecord(const std::string& record, const QString& source) {
    playTimer_.stop();
    replay_ = ReadReplay(record);
    setWindowTitle(source.isEmpty() ? QStringLiteral("Дурак — просмотр игры")
                                    : QStringLiteral("Дурак — просмотр игры: ") + source);
    const QString error = ErrorText();
    error_->setText(error);
    error_->setVisible(!error.isEmpty());
    Show(0);
}

QString ReplayViewer::ErrorText() const {
    if (replay_.error.empty()) return {};
    QString text = QString::fromStdString(replay_.ErrorMessage()) + QStringLiteral(".");
    if (!replay_.steps.empty()) text += QStringLiteral(" Игра показана до этого места.");
    return text;
}

QString ReplayViewer::MoveText() const { return moveLine_->text(); }

void ReplayViewer::First() { Show(0); }
void ReplayViewer::Last() { Show(StepCount() - 1); }
void ReplayViewer::Forward() { Show(index_ + 1); }
void ReplayViewer::Back() { Show(index_ - 1); }

void ReplayViewer::TogglePlay() {
    if (Playing()) {
        playTimer_.stop();
    } else if (StepCount() > 0) {
        if (index_ == StepCount() - 1) Show(0);  // played to the end: again from the deal
        playTimer_.start();
    }
    playButton_->setText(Playing() ? QStringLiteral("■ Стоп") : QStringLiteral("▶ Играть"));
}

void ReplayViewer::PlayStep() {
    Forward();
    if (index_ >= StepCount() - 1) TogglePlay();
}

void ReplayViewer::Show(int index) {
    index_ = std::clamp(index, 0, std::max(0, StepCount() - 1));
    Draw();
}

void ReplayViewer::Draw() {
    if (replay_.steps.empty()) {
        shown_ = GameState{};
        view_->ClearTable();
        view_->FRefresh();
        moveLine_->setText(replay_.error.empty() ? QString() : QStringLiteral("Показать нечего"));
        counter_->clear();
        return;
    }
    const ReplayStep& step = replay_.steps[index_];
    const CardCode trumpBefore = shown_.Stock[0];
    shown_ = step.state;
    SortHand(shown_.HumanHand, shown_.HumanCount, shown_, cfg_);
    SortHand(shown_.ComputerHand, shown_.ComputerCount, shown_, cfg_);
    if (shown_.Stock[0] != trumpBefore || index_ == 0) view_->BuildTrumpImage(shown_.Stock[0]);

    view_->ClearTable();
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
    QString count = QStringLiteral("%1 из %2").arg(index_ + 1).arg(StepCount());
    if (index_ == StepCount() - 1 && !replay_.finished && replay_.error.empty())
        count = QStringLiteral("игра не окончена · ") + count;
    counter_->setText(count);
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
    case Qt::Key_Escape:
        close();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void ReplayViewer::hideEvent(QHideEvent* event) {
    if (Playing()) TogglePlay();
    QWidget::hideEvent(event);
}

std::optional<std::string> ReadHistoryRecord(const std::string& historyFile) {
    std::ifstream in(historyFile, std::ios::binary);
    if (!in) return std::nullopt;
    std::string line, section;
    while (std::getline(in, line)) {
        const std::string t = Trimmed(line);
        if (!t.empty() && t.front() == '[' && t.back() == ']') {
            section = t.substr(1, t.size() - 2);
            continue;
        }
        const auto eq = t.find('=');
        if (eq != std::string::npos && SameName(section, kHistorySection) &&
            SameName(Trimmed(t.substr(0, eq)), "History"))
            return Trimmed(t.substr(eq + 1));
    }
    return std::string();
}

int RunReplayViewer(const std::string& historyFile, const std::string& programPath, bool installed) {
    Settings cfg;
    {
        const SettingsPaths paths =
            installed ? LocateInstalledSettingsFiles(programPath) : LocateSettingsFiles(programPath);
        const IniFile ini(paths.readSettingsFrom.empty() ? paths.settingsFile : paths.readSettingsFrom);
        cfg = ReadAppSettings(ini, Identity{}).cfg;
    }
    ReplayViewer viewer;
    viewer.SetSettings(cfg);
    const QString name = QFileInfo(QString::fromStdString(historyFile)).fileName();
    if (const auto record = ReadHistoryRecord(historyFile)) {
        viewer.ShowRecord(*record, name);
    } else {
        viewer.ShowRecord({}, name);
        viewer.findChild<QLabel*>(QStringLiteral("RecordError"))
            ->setText(QStringLiteral("Не удалось прочитать файл %1.").arg(QString::fromStdString(historyFile)));
    }
    viewer.show();
    return QApplication::exec();
}

}  // namespace durak

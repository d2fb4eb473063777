// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics window: a grid of figures per variant and a reset that asks first.
#include "dialogs/statistics_window.h"

#include <QComboBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/dialogs.h"

namespace durak {

namespace {

constexpr const char* kRowNames[TStatistics::kRows] = {
    "Сыграно игр",   "Побед",          "Поражений",
    "Ничьих",        "Доля побед",     "Текущая серия",
    "Самая длинная серия побед", "Самая длинная серия поражений", "Последняя игра",
    "С подсказкой, отменой хода или демонстрацией"};
constexpr const char* kColumnNames[TStatistics::kColumns] = {"Переводной", "Подкидной", "Всего"};

// The level choice's items, easiest first, each with the level whose games it shows.
constexpr int kAllLevels = -1;
struct LevelItem {
    const char* text;
    int level;
};
constexpr LevelItem kLevelItems[] = {
    {"Все уровни", kAllLevels}, {"Лёгкий", kLevelEasy}, {"Обычный", kLevelNormal}, {"Сильный", kLevelStrong}};

QString DateText(const std::string& iso) {
    if (iso.empty()) return QStringLiteral("—");
    const QDate d = QDate::fromString(QString::fromStdString(iso), Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QStringLiteral("—");
}

QString RowText(const StatisticsLine& line, int row) {
    switch (row) {
    case 0: return QString::number(line.games);
    case 1: return QString::number(line.wins);
    case 2: return QString::number(line.losses);
    case 3: return QString::number(line.draws);
    case 4: return line.games > 0 ? QStringLiteral("%1 %").arg(line.SharePercent()) : QStringLiteral("—");
    case 5: return StreakText(line.streak);
    case 6: return CountedWord(line.longestWins, "победа", "победы", "побед");
    case 7: return CountedWord(line.longestLosses, "поражение", "поражения", "поражений");
    default: return DateText(line.lastGame);
    }
}

}  // namespace

QString CountedWord(int n, const char* one, const char* few, const char* many) {
    const int tens = n % 100, units = n % 10;
    const char* word = many;
    if (tens < 11 || tens > 14) {
        if (units == 1) word = one;
        else if (units >= 2 && units <= 4) word = few;
    }
    return QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(word);
}

QString StreakText(int streak) {
    if (streak > 0) return CountedWord(streak, "победа", "победы", "побед");
    if (streak < 0) return CountedWord(-streak, "поражение", "поражения", "поражений");
    return QStringLiteral("—");
}

TStatistics::TStatistics(GameStatistics& statistics, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), statistics_(statistics), dialogs_(dialogs) {
    setObjectName(QStringLiteral("Statistics"));
    setWindowTitle(QStringLiteral("Статистика"));
    auto* levelRow = new QHBoxLayout;
    auto* levelLabel = new QLabel(QStringLiteral("&Уровень компьютера:"), this);
    levelChoice_ = new QComboBox(this);
    levelChoice_->setObjectName(QStringLiteral("LevelChoice"));
    for (const LevelItem& item : kLevelItems) levelChoice_->addItem(QString::fromUtf8(item.text), item.level);
    levelChoice_->setAccessibleName(QStringLiteral("Уровень компьютера"));
    levelLabel->setBuddy(levelChoice_);
    levelRow->addWidget(levelLabel);
    levelRow->addWidget(levelChoice_);
    levelRow->addStretch();
    connect(levelChoice_, &QComboBox::currentIndexChanged, this, [this] { Refresh(); });

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(18);
    for (int c = 0; c < kColumns; ++c) {
        auto* head = new QLabel(QStringLiteral("<b>%1</b>").arg(QString::fromUtf8(kColumnNames[c])), this);
        head->setAlignment(Qt::AlignRight);
        grid->addWidget(head, 0, c + 1);
    }
    for (int r = 0; r < kRows; ++r) {
        grid->addWidget(new QLabel(QString::fromUtf8(kRowNames[r]), this), r + 1, 0);
        for (int c = 0; c < kColumns; ++c) {
            cells_[r][c] = new QLabel(this);
            cells_[r][c]->setAlignment(Qt::AlignRight);
            grid->addWidget(cells_[r][c], r + 1, c + 1);
        }
    }
    auto* buttons = new QDialogButtonBox(this);
    reset_ = buttons->addButton(QStringLiteral("&Сбросить…"), QDialogButtonBox::ResetRole);
    reset_->setObjectName(QStringLiteral("ResetStatistics"));
    reset_->setToolTip(QStringLiteral("Обнулить всю статистику"));
    QPushButton* close = buttons->addButton(QStringLiteral("&Закрыть"), QDialogButtonBox::AcceptRole);
    close->setObjectName(QStringLiteral("Close"));
    close->setDefault(true);
    connect(reset_, &QPushButton::clicked, this, [this] { ResetClick(); });
    connect(close, &QPushButton::clicked, this, [this] { done(kResultOk); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(levelRow);
    layout->addSpacing(4);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addWidget(buttons);
    Refresh();
}

void TStatistics::Refresh() {
    const int level = levelChoice_->currentData().toInt();
    const bool oneLevel = level >= 0 && level < kLevelCount;
    const StatisticsTable& table = oneLevel ? statistics_.byLevel[level] : static_cast<const StatisticsTable&>(statistics_);
    const StatisticsLine* lines[kColumns] = {&table.transfer, &table.throwIn, &table.all};
    // Helped games are counted for all levels together only.
    const int assisted[kColumns] = {statistics_.assisted.transfer, statistics_.assisted.throwIn, statistics_.assisted.all};
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            cells_[r][c]->setText(r != kAssistedRow ? RowText(*lines[c], r)
                                  : oneLevel        ? QStringLiteral("—")
                                                    : QString::number(assisted[c]));
            // A screen reader reads a figure alone: its row and column come with it.
            cells_[r][c]->setAccessibleName(QStringLiteral("%1, %2: %3")
                                                .arg(QString::fromUtf8(kRowNames[r]), QString::fromUtf8(kColumnNames[c]),
                                                     cells_[r][c]->text()));
        }
}

QString TStatistics::Cell(int row, int column) const { return cells_[row][column]->text(); }

void TStatistics::ResetClick() {
    QMessageBox ask(QMessageBox::Question, QStringLiteral("Дурак"),
                    QStringLiteral("Сбросить всю статистику? Счёт в заголовке окна останется."),
                    QMessageBox::Yes | QMessageBox::No, this);
    ask.button(QMessageBox::Yes)->setText(QStringLiteral("Да"));
    ask.button(QMessageBox::No)->setText(QStringLiteral("Нет"));
    ask.setDefaultButton(QMessageBox::No);
    if (dialogs_.ShowModal(ask) != QMessageBox::Yes) return;
    statistics_ = GameStatistics{};
    Refresh();
    emit statisticsReset();
}

}  // namespace durak

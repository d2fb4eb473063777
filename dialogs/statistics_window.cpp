// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics window: a table of figures per variant, whose header items name the rows and
// columns for screen readers, drawn as plain text on the window; and a reset that asks first.
#include "dialogs/statistics_window.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "dialogs/dialogs.h"
#include "game/words.h"

namespace durak {

namespace {

constexpr const char* kRowNames[TStatistics::kRows] = {
    QT_TRANSLATE_NOOP("durak::TStatistics", "Сыграно игр"),
    QT_TRANSLATE_NOOP("durak::TStatistics", "Побед"),
    QT_TRANSLATE_NOOP("durak::TStatistics", "Поражений"),
    QT_TRANSLATE_NOOP("durak::TStatistics", "Ничьих"),
    QT_TRANSLATE_NOOP("durak::TStatistics", "Доля побед"),
    QT_TRANSLATE_NOOP("durak::TStatistics", "Текущая серия"),
    QT_TRANSLATE_NOOP("durak::TStatistics", "Самая длинная серия побед"),
    QT_TRANSLATE_NOOP("durak::TStatistics", "Самая длинная серия поражений"),
    QT_TRANSLATE_NOOP("durak::TStatistics", "Последняя игра"),
    QT_TRANSLATE_NOOP("durak::TStatistics", "С подсказкой, отменой хода или демонстрацией")};
constexpr const char* kColumnNames[TStatistics::kColumns] = {
    QT_TRANSLATE_NOOP("durak::TStatistics", "Переводной"), QT_TRANSLATE_NOOP("durak::TStatistics", "Подкидной"),
    QT_TRANSLATE_NOOP("durak::TStatistics", "Всего")};

// The counted words, in TrN's form: the Russian forms for 1, 2–4 and 5.
constexpr const char* kStatisticsContext = "durak::TStatistics";
constexpr const char* kWins = QT_TRANSLATE_N_NOOP("durak::TStatistics", "%n победа|%n победы|%n побед");
constexpr const char* kLosses = QT_TRANSLATE_N_NOOP("durak::TStatistics", "%n поражение|%n поражения|%n поражений");

// The level choice's items, easiest first, each with the level whose games it shows.
constexpr int kAllLevels = -1;
struct LevelItem {
    const char* text;
    int level;
};
constexpr LevelItem kLevelItems[] = {{QT_TRANSLATE_NOOP("durak::TStatistics", "Все уровни"), kAllLevels},
                                     {QT_TRANSLATE_NOOP("durak::TStatistics", "Лёгкий"), kLevelEasy},
                                     {QT_TRANSLATE_NOOP("durak::TStatistics", "Обычный"), kLevelNormal},
                                     {QT_TRANSLATE_NOOP("durak::TStatistics", "Сильный"), kLevelStrong}};

// The figures' columns stand this far apart, as the grid of labels they replace did.
constexpr int kColumnGap = 18;
// A figure stands this far inside its cell's right edge, room for the keyboard's focus frame; the
// last column reaches as far into the window's margin, so that the figures stand where they did.
constexpr int kCellPadding = 3;
// Space between the level choice and the figures, and between the figures and the buttons.
constexpr int kSpaceAboveFigures = 4;
constexpr int kSpaceBelowFigures = 8;

QString Counted(int n, const char* forms) { return QString::fromStdString(TrN(kStatisticsContext, forms, n)); }

QString DateText(const std::string& iso) {
    if (iso.empty()) return QStringLiteral("—");
    const QDate d = QDate::fromString(QString::fromStdString(iso), Qt::ISODate);
    // The format is the language's own; month names, where it has them, come in English.
    //: The date of the last game, in QDate::toString's notation (MMM: Jan to Dec).
    return d.isValid() ? QLocale::c().toString(d, TStatistics::tr("dd.MM.yyyy")) : QStringLiteral("—");
}

QString RowText(const StatisticsLine& line, int row) {
    switch (row) {
    case 0: return QString::number(line.games);
    case 1: return QString::number(line.wins);
    case 2: return QString::number(line.losses);
    case 3: return QString::number(line.draws);
    //: The share of games won, in per cent.
    case 4: return line.games > 0 ? TStatistics::tr("%1 %").arg(line.SharePercent()) : QStringLiteral("—");
    case 5: return StreakText(line.streak);
    case 6: return Counted(line.longestWins, kWins);
    case 7: return Counted(line.longestLosses, kLosses);
    default: return DateText(line.lastGame);
    }
}

QSize TextSize(const QFont& font, const QString& text) { return QFontMetrics(font).size(Qt::TextSingleLine, text); }

// A header drawn as plain text on the window, in its header items' font, as a label would be; the
// column names stand over the figures.
class PlainHeader : public QHeaderView {
public:
    PlainHeader(Qt::Orientation orientation, int lineHeight, QWidget* parent)
        : QHeaderView(orientation, parent), lineHeight_(lineHeight),
          rightInset_(orientation == Qt::Horizontal ? kCellPadding : 0) {
        setSectionResizeMode(QHeaderView::Fixed);
        setSectionsClickable(false);
        setHighlightSections(false);
        setMinimumSectionSize(1);
        viewport()->setAutoFillBackground(false);
    }

    QFont SectionFont(int section) const {
        const QVariant font = model()->headerData(section, orientation(), Qt::FontRole);
        return font.isValid() ? font.value<QFont>() : this->font();
    }
    QString SectionText(int section) const { return model()->headerData(section, orientation()).toString(); }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int section) const override {
        painter->save();
        painter->setFont(SectionFont(section));
        painter->setPen(palette().color(QPalette::WindowText));
        painter->drawText(rect.adjusted(0, 0, -rightInset_, 0), int(defaultAlignment()), SectionText(section));
        painter->restore();
    }
    QSize sectionSizeFromContents(int section) const override {
        return {TextSize(SectionFont(section), SectionText(section)).width(), lineHeight_};
    }

private:
    int lineHeight_;
    int rightInset_;
};

// A figure drawn as plain text on the window, right-aligned, framed while the keyboard is on it.
class PlainCell : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QString text = index.data().toString();
        const QRect textRect = option.rect.adjusted(0, 0, -kCellPadding, 0);
        painter->save();
        painter->setFont(option.font);
        painter->setPen(option.palette.color(QPalette::WindowText));
        painter->drawText(textRect, Qt::AlignRight | Qt::AlignVCenter, text);
        painter->restore();
        if (option.state & QStyle::State_HasFocus) {
            const int textWidth = TextSize(option.font, text).width();
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            focus.rect = QRect(textRect.right() - textWidth - kCellPadding + 1, option.rect.top() + 1,
                               textWidth + 2 * kCellPadding, option.rect.height() - 2);
            focus.backgroundColor = option.palette.color(QPalette::Window);
            const QWidget* widget = option.widget;
            (widget ? widget->style() : QApplication::style())->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
        }
    }
};

}  // namespace

QString CountedWord(int n, const char* one, const char* few, const char* many) {
    const std::string forms = std::string("%n ") + one + "|%n " + few + "|%n " + many;
    return Counted(n, forms.c_str());
}

QString StreakText(int streak) {
    if (streak > 0) return Counted(streak, kWins);
    if (streak < 0) return Counted(-streak, kLosses);
    return QStringLiteral("—");
}

TStatistics::TStatistics(GameStatistics& statistics, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), statistics_(statistics), dialogs_(dialogs) {
    setObjectName(QStringLiteral("Statistics"));
    setWindowTitle(tr("Статистика"));
    auto* layout = new QVBoxLayout(this);
    auto* levelRow = new QHBoxLayout;
    auto* levelLabel = new QLabel(tr("&Уровень компьютера:"), this);
    levelChoice_ = new QComboBox(this);
    levelChoice_->setObjectName(QStringLiteral("LevelChoice"));
    for (const LevelItem& item : kLevelItems) levelChoice_->addItem(tr(item.text), item.level);
    levelChoice_->setAccessibleName(tr("Уровень компьютера"));
    levelLabel->setBuddy(levelChoice_);
    levelRow->addWidget(levelLabel);
    levelRow->addWidget(levelChoice_);
    levelRow->addStretch();
    connect(levelChoice_, &QComboBox::currentIndexChanged, this, [this] { Refresh(); });

    // Each line as high as a label and the layout's spacing below it, the text in the middle: the
    // figures stand where the grid of labels had them.
    const int lineHeight = fontMetrics().height();
    const int rowHeight = lineHeight + layout->spacing();
    const int halfSpacing = layout->spacing() / 2;
    table_ = new QTableWidget(kRows, kColumns, this);
    table_->setObjectName(QStringLiteral("Figures"));
    table_->setAccessibleName(tr("Статистика"));
    table_->setHorizontalHeader(new PlainHeader(Qt::Horizontal, rowHeight, table_));
    table_->setVerticalHeader(new PlainHeader(Qt::Vertical, rowHeight, table_));
    table_->horizontalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table_->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table_->verticalHeader()->setDefaultSectionSize(rowHeight);
    table_->setItemDelegate(new PlainCell(table_));
    table_->setFrameShape(QFrame::NoFrame);
    table_->setShowGrid(false);
    table_->setCornerButtonEnabled(false);
    // Above the row names the window shows nothing, as it did: the corner button, which the table
    // shows again whenever it lays itself out, gets no room.
    if (auto* corner = table_->findChild<QAbstractButton*>()) corner->setMaximumSize(0, 0);
    table_->setWordWrap(false);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->viewport()->setAutoFillBackground(false);
    table_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QFont bold = font();
    bold.setBold(true);
    for (int c = 0; c < kColumns; ++c) {
        auto* head = new QTableWidgetItem(tr(kColumnNames[c]));
        head->setFont(bold);
        table_->setHorizontalHeaderItem(c, head);
    }
    for (int r = 0; r < kRows; ++r) {
        table_->setVerticalHeaderItem(r, new QTableWidgetItem(tr(kRowNames[r])));
        for (int c = 0; c < kColumns; ++c) {
            auto* cell = new QTableWidgetItem;
            cell->setFlags(Qt::ItemIsEnabled);
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(r, c, cell);
        }
    }

    auto* buttons = new QDialogButtonBox(this);
    reset_ = buttons->addButton(tr("&Сбросить…"), QDialogButtonBox::ResetRole);
    reset_->setObjectName(QStringLiteral("ResetStatistics"));
    reset_->setToolTip(tr("Обнулить всю статистику"));
    QPushButton* close = buttons->addButton(tr("&Закрыть"), QDialogButtonBox::AcceptRole);
    close->setObjectName(QStringLiteral("Close"));
    close->setDefault(true);
    connect(reset_, &QPushButton::clicked, this, [this] { ResetClick(); });
    connect(close, &QPushButton::clicked, this, [this] { done(kResultOk); });

    layout->addLayout(levelRow);
    layout->addSpacing(kSpaceAboveFigures - halfSpacing);
    layout->addWidget(table_);
    layout->addSpacing(kSpaceBelowFigures - halfSpacing);
    // The figures' padding takes its room from the window's right margin; the buttons keep theirs.
    QMargins margins = layout->contentsMargins();
    margins.setRight(margins.right() - kCellPadding);
    layout->setContentsMargins(margins);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, kCellPadding, 0);
    buttonRow->addWidget(buttons);
    layout->addLayout(buttonRow);
    Refresh();
}

void TStatistics::Refresh() {
    const int level = levelChoice_->currentData().toInt();
    const bool oneLevel = level >= 0 && level < kLevelCount;
    const StatisticsTable& table = oneLevel ? statistics_.byLevel[level] : static_cast<const StatisticsTable&>(statistics_);
    const StatisticsLine* lines[kColumns] = {&table.transfer, &table.throwIn, &table.all};
    // Helped games are counted for all levels together only.
    const int assisted[kColumns] = {statistics_.assisted.transfer, statistics_.assisted.throwIn, statistics_.assisted.all};
    auto* columnHeader = static_cast<PlainHeader*>(table_->horizontalHeader());
    int width = table_->verticalHeader()->sizeHint().width();
    for (int c = 0; c < kColumns; ++c) {
        int columnWidth = TextSize(columnHeader->SectionFont(c), columnHeader->SectionText(c)).width();
        for (int r = 0; r < kRows; ++r) {
            const QString text = r != kAssistedRow ? RowText(*lines[c], r)
                                 : oneLevel        ? QStringLiteral("—")
                                                   : QString::number(assisted[c]);
            table_->item(r, c)->setText(text);
            columnWidth = std::max(columnWidth, TextSize(table_->font(), text).width());
        }
        // Every figure stands kCellPadding inside its section, so the first section is that much
        // wider and each later one begins that much later than its column did.
        const int sectionWidth = kColumnGap + columnWidth + (c == 0 ? kCellPadding : 0);
        columnHeader->resizeSection(c, sectionWidth);
        width += sectionWidth;
    }
    table_->setFixedSize(width, columnHeader->sizeHint().height() + table_->verticalHeader()->length());
}

QString TStatistics::Cell(int row, int column) const { return table_->item(row, column)->text(); }

void TStatistics::ResetClick() {
    QMessageBox ask(QMessageBox::Question, tr("Дурак"), tr("Сбросить всю статистику? Счёт в заголовке окна останется."),
                    QMessageBox::Yes | QMessageBox::No, this);
    ask.button(QMessageBox::Yes)->setText(tr("Да"));
    ask.button(QMessageBox::No)->setText(tr("Нет"));
    ask.setDefaultButton(QMessageBox::No);
    if (dialogs_.ShowModal(ask) != QMessageBox::Yes) return;
    statistics_ = GameStatistics{};
    Refresh();
    emit statisticsReset();
}

}  // namespace durak

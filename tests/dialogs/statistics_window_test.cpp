// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics window as a screen reader and an English-speaking player meet it: the figures are
// an accessible table whose cells name their row and column headers, and every text is English
// when the English catalogue is installed.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>

#include "app/interface_language.h"
#include "dialogs/statistics_window.h"
#include "tests/support/fake_dialogs.h"
#include "tests/support/widget_texts.h"

namespace durak::testing {
namespace {

// A cell as heard: "row header | column header | figure", each header list joined with "+".
std::string Heard(QAccessibleTableInterface* table, int row, int column) {
    // Any missing link yields the words "no cell", so a wrong position fails as a readable
    // mismatch instead of a null dereference.
    QAccessibleInterface* cell = table->cellAt(row, column);
    if (!cell || !cell->tableCellInterface()) return "no cell";
    QAccessibleTableCellInterface* place = cell->tableCellInterface();
    QStringList rows, columns;
    // Each header list is joined with "+", so a cell that named two row headers would read "a+b"
    // and miss an expectation that holds one name.
    for (QAccessibleInterface* h : place->rowHeaderCells()) rows << h->text(QAccessible::Name);
    for (QAccessibleInterface* h : place->columnHeaderCells()) columns << h->text(QAccessible::Name);
    return (rows.join('+') + " | " + columns.join('+') + " | " + cell->text(QAccessible::Name)).toStdString();
}

// Row and column count from zero over the figures alone: {0, 0} is the games played in the
// transfer variant, not a header corner.
struct HeardCase {
    int row, column;
    const char* heard;
};

// Six finished games: transfer won, won (helped), drawn, won; throw-in lost at the strong level,
// then lost at the easy level (helped).
class StatisticsWindowTest : public ::testing::Test {
protected:
    StatisticsWindowTest() {
        // The list is recorded in order, and the streaks rest on that order: the two throw-in
        // losses must stay the last throw-in games for a current streak of "2 поражения". The
        // first field is 1 for a win, 2 for a loss and 0 for a draw; the last marks a helped game.
        for (const FinishedGame& g : {FinishedGame{1, true, kLevelNormal, "2026-12-14", false},
                                      FinishedGame{1, true, kLevelStrong, "2026-12-15", true},
                                      FinishedGame{2, false, kLevelStrong, "2026-12-15", false},
                                      FinishedGame{2, false, kLevelEasy, "2026-12-16", true},
                                      FinishedGame{0, true, kLevelNormal, "2026-12-16", false},
                                      FinishedGame{1, true, kLevelNormal, "2026-12-16", false}})
            statistics.Record(g);
    }

    // Each case's cell as a screen reader hears it, in the window as it stands.
    void ExpectHeard(TStatistics& window, std::initializer_list<HeardCase> cases) {
        // The ASSERT lines leave only this helper, not the test that called it. A mismatch inside
        // the loop is recorded and the next case is still checked, with its row and column in the
        // message.
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(window.Figures());
        ASSERT_NE(table, nullptr);
        ASSERT_NE(table->tableInterface(), nullptr);
        for (const HeardCase& c : cases)
            EXPECT_EQ(Heard(table->tableInterface(), c.row, c.column), c.heard) << "row " << c.row << ", column " << c.column;
    }

    // Each test gets a fresh fixture, so the reset in one test leaves the six games of the other
    // alone. The windows are locals of the test bodies and are gone before these members.
    GameStatistics statistics;
    FakeDialogs dialogs;
};

TEST_F(StatisticsWindowTest, AScreenReaderHearsEachFigureWithItsRowAndColumnHeaders) {
    TStatistics window(statistics, dialogs);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(window.Figures());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), "Статистика");
    ASSERT_NE(table->tableInterface(), nullptr);
    EXPECT_EQ(table->tableInterface()->rowCount(), TStatistics::kRows);
    EXPECT_EQ(table->tableInterface()->columnCount(), TStatistics::kColumns);
    // This tests one bit of the policy, so Qt::StrongFocus, which includes tabbing, passes as
    // well.
    EXPECT_TRUE(window.Figures()->focusPolicy() & Qt::TabFocus) << "the reader's user walks the table by keys";
    // Columns are transfer, throw-in and total. The win rate counts the draw as a game: 3 wins of
    // 6 games give 50 %.
    ExpectHeard(window, {{0, 0, "Сыграно игр | Переводной | 4"},
                         {2, 1, "Поражений | Подкидной | 2"},
                         {3, 0, "Ничьих | Переводной | 1"},
                         {4, 2, "Доля побед | Всего | 50 %"},
                         {5, 1, "Текущая серия | Подкидной | 2 поражения"},
                         {7, 1, "Самая длинная серия поражений | Подкидной | 2 поражения"},
                         {8, 0, "Последняя игра | Переводной | 16.12.2026"},
                         {9, 2, "С подсказкой, отменой хода или демонстрацией | Всего | 2"}});

    // The cells follow the level choice and the reset: the reader hears what the window shows.
    window.LevelChoice()->setCurrentText(QStringLiteral("Сильный"));
    // Two games were played at the strong level: the transfer win and the throw-in loss. The win
    // was helped, yet the last row must show a dash and not a count while one level is chosen.
    ExpectHeard(window, {{0, 2, "Сыграно игр | Всего | 2"},
                         {5, 0, "Текущая серия | Переводной | 1 победа"},
                         {9, 2, "С подсказкой, отменой хода или демонстрацией | Всего | —"}});
    // The answer has to be in place before the click, because the click itself brings up the
    // question.
    dialogs.answer = [](QDialog&) { return int(QMessageBox::Yes); };
    window.ResetButton()->click();
    // With no games left the count is 0, but the win rate is a dash: there is nothing to divide
    // by, and 0 % would read as all games lost.
    ExpectHeard(window, {{0, 2, "Сыграно игр | Всего | 0"}, {4, 0, "Доля побед | Переводной | —"}});
}

TEST_F(StatisticsWindowTest, EveryTextIsEnglishWithTheEnglishCatalogue) {
    // The catalogue goes in before the window is built, so the window's texts are already English
    // when they are first set.
    InterfaceLanguage language;
    ASSERT_TRUE(language.Use(QStringLiteral("en")));
    TStatistics window(statistics, dialogs);
    // Comparing with an empty list, not just testing for emptiness, makes a failure print the
    // texts left in Russian.
    EXPECT_EQ(test::CyrillicTexts(&window), QStringList{});
    EXPECT_EQ(window.windowTitle(), "Statistics");
    QStringList levels;
    for (int i = 0; i < window.LevelChoice()->count(); ++i) levels << window.LevelChoice()->itemText(i);
    EXPECT_EQ(levels, (QStringList{"All levels", "Easy", "Normal", "Strong"}));
    EXPECT_EQ(window.LevelChoice()->accessibleName(), "Computer level");
    ExpectHeard(window, {{0, 0, "Games played | Transfer | 4"},
                         {4, 2, "Win rate | Total | 50%"},
                         {5, 1, "Current streak | Throw-in | 2 losses"},
                         {7, 1, "Longest losing streak | Throw-in | 2 losses"},
                         {8, 0, "Last game | Transfer | Dec 16, 2026"},
                         {9, 2, "With a hint, an undo or the demonstration | Total | 2"}});
    // The choice must match an item's text exactly: on a list that can't be edited, setCurrentText
    // with an unknown text changes nothing, and the old level would stay.
    window.LevelChoice()->setCurrentText(QStringLiteral("Easy"));
    // The easy level holds a single loss, which checks the singular; "2 losses" above checks the
    // plural.
    EXPECT_EQ(window.Cell(5, 1), "1 loss");
    window.LevelChoice()->setCurrentText(QStringLiteral("Strong"));
    EXPECT_EQ(window.Cell(5, 0), "1 win");
    EXPECT_EQ(window.Cell(6, 0), "1 win");

    QStringList boxTexts;
    // The box is read while it is being answered. Leftover Cyrillic texts go in first and the
    // question last, so a list of exactly one item proves both that the question is right and that
    // nothing else is Russian.
    dialogs.answer = [&](QDialog& box) {
        boxTexts = test::CyrillicTexts(&box);
        // The cast is unchecked: it relies on the reset asking through a QMessageBox.
        boxTexts << static_cast<QMessageBox&>(box).text();
        return int(QMessageBox::No);
    };
    window.ResetButton()->click();
    EXPECT_EQ(boxTexts, QStringList{"Reset all the statistics? The score in the window title stays as it is."})
        << "the question is English and nothing Russian is left on its box";
    // The answer was No, so all six recorded games must still be there.
    EXPECT_EQ(statistics.all.games, 6);
}

}  // namespace
}  // namespace durak::testing

// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics window: for each variant and for both together the games, wins, losses and
// draws, the share won, the current streak, the longest streaks and the date of the last game,
// of all games or of the games at one level of the computer, with a reset button that asks first.
#pragma once

#include <QDialog>

#include "files/game_statistics.h"

class QComboBox;
class QPushButton;
class QTableWidget;

namespace durak {

class Dialogs;

class TStatistics : public QDialog {
    Q_OBJECT
public:
    // statistics is shown and, after a confirmed reset, cleared; dialogs asks the question.
    TStatistics(GameStatistics& statistics, Dialogs& dialogs, QWidget* parent = nullptr);

    // Fills the figures from the statistics, of the games the level choice shows.
    void Refresh();
    // The text in row, column (rows as kRowNames, columns: «Переводной», «Подкидной», «Всего»).
    QString Cell(int row, int column) const;
    // The figures as a table whose header items name the rows and columns, so that a screen
    // reader says a figure's row and column with it.
    QTableWidget* Figures() const { return table_; }
    QPushButton* ResetButton() const { return reset_; }
    // «Все уровни», «Лёгкий», «Обычный», «Сильный»: whose games the figures count.
    QComboBox* LevelChoice() const { return levelChoice_; }

    static constexpr int kRows = 10;
    // The games in which the player was helped (the last row).
    static constexpr int kAssistedRow = 9;
    static constexpr int kColumns = 3;

signals:
    // The player confirmed the reset: the statistics are cleared.
    void statisticsReset();

private:
    void ResetClick();

    GameStatistics& statistics_;
    Dialogs& dialogs_;
    QComboBox* levelChoice_;
    QTableWidget* table_;
    QPushButton* reset_;
};

// "3 победы", "5 поражений": the count with the word in its Russian plural form (in the
// interface's language when the catalogue has these words).
QString CountedWord(int n, const char* one, const char* few, const char* many);
// The current streak as the window shows it: "2 победы", "1 поражение" or "—" (in English
// "2 wins", "1 loss").
QString StreakText(int streak);

}  // namespace durak

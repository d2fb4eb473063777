// SPDX-License-Identifier: GPL-3.0-or-later
// A window that shows a recorded game move by move on a table of its own, drawn by the same view
// code as the game: both hands face up, the stock and trump, the table, and a line saying who did
// what. Buttons and keys step back and forth (Left/Right), jump to either end (Home/End) and play
// the game on (Space); PgUp and PgDn go to the game before or after when it shows several. The
// game on the main table is not touched.
#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>

#include "app/qt_platform.h"
#include "app/viewed_games.h"
#include "game/replay.h"
#include "game/settings.h"
#include "view/pictures.h"
#include "view/qt_table_view.h"

class QLabel;
class QPushButton;

namespace durak {

class TableWidget;

class ReplayViewer : public QWidget {
    Q_OBJECT
public:
    // Loads its own card pictures (throws PictureLoadError).
    explicit ReplayViewer(QWidget* parent = nullptr);
    ~ReplayViewer() override;

    // Sorting of the hands and the playing speed follow these settings.
    void SetSettings(const Settings& cfg);
    // Reads the record and shows its first step; a damaged record shows its message and the game
    // up to the first bad character. source names the record in the caption.
    void ShowRecord(const std::string& record, const QString& source);
    // Several games, the last one shown first; an empty list shows the message instead.
    void ShowGames(std::vector<ViewedGame> games, const QString& noneMessage = {});
    // PgUp, PgDn.
    void EarlierGame();
    void LaterGame();
    int GameIndex() const { return games_.Index(); }
    int GameCount() const { return games_.Count(); }

    void First();
    void Last();
    void Forward();
    void Back();
    // Space: plays on from here, or stops playing.
    void TogglePlay();
    // One tick of playing: the next step; at the last one playing stops.
    void PlayStep();

    int StepIndex() const { return index_; }
    int StepCount() const { return static_cast<int>(replay_.steps.size()); }
    bool Playing() const { return playTimer_.isActive(); }
    int PlayInterval() const { return playTimer_.interval(); }
    const Replay& Record() const { return replay_; }
    // The table as last drawn.
    const QImage& Picture() const { return pictures_.BackBuffer; }
    QString MoveText() const;
    QString ErrorText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // A change of the interface's language shows at once.
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The step buttons' words and tips in the interface's language.
    void NameButtons();
    // Reads the current game's record and shows its first step.
    void ShowCurrentGame();
    void Show(int index);
    void Draw();

    Settings cfg_;
    ViewedGames games_;
    Replay replay_;
    int index_ = 0;
    GameState shown_;
    Pictures pictures_;
    QtTimer blinkTimer_, bannerTimer_;  // never started: the viewer's table has no hints or banner
    std::unique_ptr<QtTableView> view_;
    QTimer playTimer_;

    TableWidget* table_;
    QLabel* moveLine_;
    QLabel* counter_;
    QLabel* error_;
    QPushButton* playButton_;
};

// `durak --replay FILE`: the viewer alone, for any history file, with the player's settings read
// (never written) from the settings files beside programPath. Returns the exit code.
int RunReplayViewer(const std::string& historyFile, const std::string& programPath, bool installed);

// The first move record a history file holds, whole (the settings reader stops at 2047
// characters); empty when the key is missing, nothing when the file cannot be read.
std::optional<std::string> ReadHistoryRecord(const std::string& historyFile);

}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// The games the viewer can show, stepped through with PgUp (earlier) and PgDn (later), and which
// games «Просмотр последней игры» offers: finished ones only, never the game being played.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "files/game_archive.h"

namespace durak {

struct ViewedGame {
    std::string record;
    QString label;  // names the game in the viewer's caption
};

class ViewedGames {
public:
    // The list, the last game current.
    void Set(std::vector<ViewedGame> games);
    int Count() const { return static_cast<int>(games_.size()); }
    int Index() const { return index_; }
    // The game shown; nullptr when there is none.
    const ViewedGame* Current() const;
    // One game back or on; false at either end.
    bool Earlier();
    bool Later();

private:
    std::vector<ViewedGame> games_;
    int index_ = 0;
};

// "2026-12-16, переводной, обычный уровень: вы победили".
QString ArchivedGameLabel(const ArchivedGame& game);

// The games the game menu's viewer offers, the oldest first: those of the archive and those
// finished in this run that have not reached it yet. Before any game has been finished, the
// games the history file holds, except the one being played (a history file written at exit
// holds the game then kept and now taken up again, or, after --seed, the same deal); they are
// named by historyName.
std::vector<ViewedGame> LastGamesToView(const std::vector<ArchivedGame>& archived,
                                        const std::vector<ArchivedGame>& finishedThisRun,
                                        const std::vector<std::string>& historyGames, const QString& historyName,
                                        const std::string& recordInProgress);

}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// The viewer's list of games and the choice of games for «Просмотр последней игры».
#include "app/viewed_games.h"

#include <QCoreApplication>
#include <algorithm>

namespace durak {

namespace {

// A record's first deal: the trump and both hands as dealt, and the stock. Two records with the
// same first deal are the same game.
std::string_view FirstDeal(std::string_view record) {
    // The cut needs two closing brackets, one after each hand, and keeps one character beyond the
    // second. In "T[ab][cd]Sxyz" they stand at 4 and 8, so the first ten characters, "T[ab][cd]S",
    // are returned. A record with fewer than two brackets comes back whole and is then compared in
    // full. The view points into the caller's string, which must outlive it.
    const std::size_t humanEnd = record.find(']');
    const std::size_t computerEnd = humanEnd == std::string_view::npos ? humanEnd : record.find(']', humanEnd + 1);
    if (computerEnd == std::string_view::npos) return record;
    return record.substr(0, std::min(record.size(), computerEnd + 2));
}

}  // namespace

void ViewedGames::Set(std::vector<ViewedGame> games) {
    games_ = std::move(games);
    // Three games give index 2. An empty list would give -1, so it is held at 0, and Current()
    // tests for emptiness before it uses the index.
    index_ = std::max(0, Count() - 1);
}

const ViewedGame* ViewedGames::Current() const { return games_.empty() ? nullptr : &games_[index_]; }

bool ViewedGames::Earlier() {
    if (index_ == 0) return false;
    --index_;
    return true;
}

bool ViewedGames::Later() {
    // With an empty list this is 0 + 1 >= 0, so the index stays at 0.
    if (index_ + 1 >= Count()) return false;
    ++index_;
    return true;
}

QString ArchivedGameLabel(const ArchivedGame& game) {
    static const char* const kLevels[] = {QT_TRANSLATE_NOOP("ViewedGames", "обычный уровень"),
                                          QT_TRANSLATE_NOOP("ViewedGames", "сильный уровень"),
                                          QT_TRANSLATE_NOOP("ViewedGames", "лёгкий уровень")};
    static const char* const kResults[] = {QT_TRANSLATE_NOOP("ViewedGames", "ничья"),
                                           QT_TRANSLATE_NOOP("ViewedGames", "вы победили"),
                                           QT_TRANSLATE_NOOP("ViewedGames", "компьютер выиграл")};
    // The number is an index into the array above, so the order of the words there must match the
    // values stored in the archive. A number outside 0..2 would read past the array; it gets the
    // words of entry 0 instead, and the same goes for the outcome below.
    const int level = game.level >= 0 && game.level < 3 ? game.level : 0;
    const int result = game.outcome >= 0 && game.outcome < 3 ? game.outcome : 0;
    const char* variant = game.transferVariant ? QT_TRANSLATE_NOOP("ViewedGames", "переводной")
                                               : QT_TRANSLATE_NOOP("ViewedGames", "подкидной");
    // QT_TRANSLATE_NOOP only marks the words for the translation files. They are translated here,
    // on each call, under the same "ViewedGames" context.
    auto words = [](const char* text) { return QCoreApplication::translate("ViewedGames", text); };
    //: date, variant, level: result (2026-12-16, переводной, обычный уровень: вы победили)
    return QCoreApplication::translate("ViewedGames", "%1, %2, %3: %4")
        .arg(QString::fromStdString(game.date), words(variant), words(kLevels[level]), words(kResults[result]));
}

std::vector<ViewedGame> LastGamesToView(const std::vector<ArchivedGame>& archived,
                                        const std::vector<ArchivedGame>& finishedThisRun,
                                        const std::vector<std::string>& historyGames, const QString& historyName,
                                        const std::string& recordInProgress) {
    std::vector<ViewedGame> games;
    for (const ArchivedGame& g : archived) games.push_back({g.record, ArchivedGameLabel(g)});
    for (const ArchivedGame& g : finishedThisRun) {
        // Games are matched by the whole record text; date, level and outcome are not compared. A
        // game already in the archive's list is thus not offered twice.
        const bool archivedAlready =
            std::any_of(archived.begin(), archived.end(), [&g](const ArchivedGame& a) { return a.record == g.record; });
        if (!archivedAlready) games.push_back({g.record, ArchivedGameLabel(g)});
    }
    // The history is only a fallback: one game from either list above is enough to leave it out.
    if (!games.empty()) return games;
    const std::string_view dealInProgress = FirstDeal(recordInProgress);
    // With no game in progress every history record is kept. Otherwise each one with the same
    // first deal is dropped, even if its later moves differ.
    for (const std::string& record : historyGames)
        if (recordInProgress.empty() || FirstDeal(record) != dealInProgress) games.push_back({record, historyName});
    return games;
}

}  // namespace durak

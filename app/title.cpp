// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's caption: the variant, the score and who leads.
#include "app/title.h"

namespace durak {

std::string BuildTitle(bool transfer, const Score& score, const std::string& user) {
    std::string t = transfer ? "Переводной" : "Подкидной";
    t += " дурак 2000.  / Счёт: ";
    t += std::to_string(score.ScoreWins);
    t += ":";
    t += std::to_string(score.ScoreLoses);
    t += " из ";
    t += std::to_string(score.ScoreGames);
    if (score.ScoreLoses > score.ScoreWins)
        t += ", выигрывает компьютер";
    else if (score.ScoreLoses < score.ScoreWins)
        t += ", выигрывает " + user;
    t += ". /";
    return t;
}

}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's caption: the variant, the score and who leads.
#include "app/title.h"

#include "game/words.h"

namespace durak {

std::string BuildTitle(bool transfer, const Score& score, const std::string& user) {
    const std::string game =
        transfer ? Tr("Title", "Переводной дурак 2000") : Tr("Title", "Подкидной дурак 2000");
    // Each case a whole sentence; the count of games has its plural forms in the translations.
    const int games = score.ScoreGames;
    std::string pattern;
    if (score.ScoreLoses > score.ScoreWins)
        pattern = TrN(DURAK_TR_N_NOOP("Title", "%1.  / Счёт: %2:%3 из %n, выигрывает компьютер. /"), games);
    else if (score.ScoreLoses == score.ScoreWins)
        pattern = TrN(DURAK_TR_N_NOOP("Title", "%1.  / Счёт: %2:%3 из %n. /"), games);
    else if (user.empty() && Translating())
        // The Russian caption has always left a missing name blank; the translations say "you".
        pattern = TrN(DURAK_TR_N_NOOP("Title", "%1.  / Счёт: %2:%3 из %n, выигрываете вы. /"), games);
    else
        pattern = TrN(DURAK_TR_N_NOOP("Title", "%1.  / Счёт: %2:%3 из %n, выигрывает %4. /"), games);
    return Arg(pattern, {game, std::to_string(score.ScoreWins), std::to_string(score.ScoreLoses), user});
}

}  // namespace durak

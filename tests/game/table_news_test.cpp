// SPDX-License-Identifier: GPL-3.0-or-later
// The news a screen reader hears as the game moves on: each card laid by whom and how, the end of a
// bout, whose move and the button, each once.
#include <gtest/gtest.h>

#include "game/table_news.h"
#include "tests/support/fakes.h"

namespace durak::testing {
namespace {

GameState Position(const char* text, bool humanTakes = false) {
    GameState s = PositionFromText(text);
    s.HumanTakes = humanTakes;
    if (std::string_view(text).find("button=") != std::string_view::npos) MarkButtonShown(s);
    return s;
}

struct NewsCase {
    const char* what;
    GameState before, after;
    const char* news;
};

TEST(TableNews, EachChangeIsToldOnceInAPlayersWords) {
    const char* hands = "trump=6C stock=10 human=6S,KH,9D computer=7D,8D,JS,AS ";
    auto at = [&](const std::string& rest, bool humanTakes = false) {
        return Position((hands + rest).c_str(), humanTakes);
    };
    const NewsCase cases[] = {
        {"the computer leads", at("attacker=computer turn=attack"), at("table=9H/- attacker=computer"),
         "Компьютер ходит: девятка червей. Отбивайтесь."},
        {"the computer covers", at("table=9H/- attacker=human"), at("table=9H/TH attacker=human turn=attack"),
         "Компьютер покрыл девятку червей десяткой червей. Ваш ход."},
        {"the computer throws in", at("table=9H/TH attacker=computer turn=attack"),
         at("table=9H/TH,9C/- attacker=computer"), "Компьютер подкидывает: девятка треф. Отбивайтесь."},
        {"the computer transfers", at("table=9H/- attacker=human"), at("table=9H/-,9S/- attacker=computer"),
         "Компьютер переводит: девятка пик. Отбивайтесь."},
        {"the player covers a jack", at("table=JH/- attacker=computer"), at("table=JH/QH attacker=computer turn=attack"),
         "Вы покрыли валета червей дамой червей. Ход компьютера."},
        {"the player takes", at("table=9H/- attacker=computer", true), at("attacker=computer turn=attack"),
         "Вы взяли карты. Ход компьютера."},
        {"the bout goes to the discard", at("table=9H/TH attacker=human turn=attack"), at("attacker=computer turn=attack"),
         "Бито. Ход компьютера."},
        {"the button comes up", at("table=9H/- attacker=computer"), at("table=9H/- attacker=computer button=take"),
         "Кнопка БЕРУ."},
        {"nothing changed", at("table=9H/- attacker=computer"), at("table=9H/- attacker=computer"), ""},
    };
    for (const NewsCase& c : cases) {
        SCOPED_TRACE(c.what);
        TableNews news;
        EXPECT_EQ(news.Since(c.before), "");  // the first look only takes note
        EXPECT_EQ(news.Since(c.after), c.news);
        EXPECT_EQ(news.Since(c.after), "");  // told once
    }
}

TEST(TableNews, ANewGameStartsAfresh) {
    TableNews news;
    GameState s = Position("trump=6C stock=10 human=6S computer=7D table=9H/TH attacker=human turn=attack");
    s.MoveHistory = "|x|1[y]1[z]9hAcB";
    news.Since(s);
    // The record starts again and the table is empty: no «Бито.» for a bout nobody finished.
    GameState fresh = Position("trump=6C stock=24 human=6S computer=7D attacker=human turn=attack");
    fresh.MoveHistory = "|x|";
    EXPECT_EQ(news.Since(fresh), "");
}

}  // namespace
}  // namespace durak::testing

// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's words and the files' messages with the English catalogue installed: fixed positions
// read as an English-speaking player says them, and whole games in which no text the engine gives
// (the table's words at every step, the news, the hints, the boxes, the viewer's lines) keeps a
// Russian letter, so that no text of the engine is left without its translation.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "ai/human_choices.h"
#include "ai/play_refusal.h"
#include "app/interface_language.h"
#include "dialogs/dialogs.h"
#include "files/bounded_read.h"
#include "files/history_file.h"
#include "files/ini_file.h"
#include "files/shared_settings.h"
#include "game/advice_words.h"
#include "game/game.h"
#include "game/layout.h"
#include "game/move_history.h"
#include "game/replay.h"
#include "game/state_text.h"
#include "game/table_news.h"
#include "game/table_words.h"
#include "game/words.h"
#include "tests/support/fakes.h"
#include "tests/support/temp_folder.h"

namespace durak::testing {
namespace {

// Decodes the UTF-8 text first, so the range test sees UTF-16 units and not bytes: “Д” is U+0414
// and counts, while the suit sign ♠ (U+2660) and the quotes “ ” lie outside U+0400–U+04FF and do
// not. An empty text gives false.
bool HasCyrillic(const std::string& text) {
    for (const QChar c : QString::fromStdString(text))
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF) return true;
    return false;
}

// Tests of this fixture compare with English words, so the language is installed before each body
// runs. A fatal failure in SetUp makes gtest skip the body, which spares a missing catalogue a
// long list of wrong words.
class EnglishWords : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(language_.Use(QStringLiteral("en"))); }

private:
    // Kept as a member, not a local of SetUp, so that it lives through the whole test body. gtest
    // builds a new fixture for each test, so no test leans on the language left by another.
    InterfaceLanguage language_;
};

// One column of words serves CardWords, CardObject and CardByWhat, because English has the same
// form where an inflected language would need three. The short name writes the ten as a number: TH
// gives 10♥, not T♥.
TEST_F(EnglishWords, CardsAreNamedInEveryCaseAndShortInTheViewer) {
    const struct {
        const char* card;
        const char* words;
        const char* shortName;
    } cases[] = {
        {"QS", "queen of spades", "Q♠"}, {"TH", "ten of hearts", "10♥"},   {"AC", "ace of clubs", "A♣"},
        {"6D", "six of diamonds", "6♦"}, {"JH", "jack of hearts", "J♥"},   {"KD", "king of diamonds", "K♦"},
        {"7S", "seven of spades", "7♠"}, {"8C", "eight of clubs", "8♣"},   {"9H", "nine of hearts", "9♥"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card);
        const CardCode card = *ParseCard(c.card);
        EXPECT_EQ(CardWords(card), c.words);
        EXPECT_EQ(CardObject(card), c.words);
        EXPECT_EQ(CardByWhat(card), c.words);
        EXPECT_EQ(CardName(card), c.shortName);
    }
    // 21 is here for the plural rule. Russian puts 21 with 1 and uses the singular form, so that
    // rule applied to English would give “21 card”. 0 has to take the plural as well.
    const std::pair<int, const char*> counts[] = {{0, "0 cards"}, {1, "1 card"}, {2, "2 cards"}, {21, "21 cards"}};
    for (const auto& [n, words] : counts) EXPECT_EQ(CardCountWords(n), words) << n;
    // Mode 0 has no word and gives an empty text. 2 and 3 are easily confused: TAKE is the player
    // taking the cards, TAKE IT is the player giving more to a computer that takes.
    const std::pair<int, const char*> buttons[] = {{0, ""}, {1, "DONE"}, {2, "TAKE"}, {3, "TAKE IT"}};
    for (const auto& [mode, word] : buttons) EXPECT_EQ(ButtonWord(mode), word) << mode;
}

// The whole description is compared, so the order of its sentences is fixed too. With cards in the
// stock the trump card itself is named (“Trump: six of clubs”); at stock=0 just the suit is left
// (“Trumps: clubs. The stock is empty.”). The headline is the short part that says what is to be
// done.
TEST_F(EnglishWords, PositionsReadAsAPlayerSaysThem) {
    const struct {
        const char* position;
        int selected;
        const char* description;
        const char* headline;
    } cases[] = {
        {"trump=6C stock=10 human=6S,TH,9D,9C,QC computer=7D,8D,JS,KS,AS,7H table=9H/- attacker=computer "
         "button=take",
         1,
         "Trump: six of clubs. 10 cards in the stock. The computer has 6 cards. On the table: nine of hearts not "
         "covered. Your cards: six of spades, ten of hearts, nine of diamonds, nine of clubs, queen of clubs. "
         "Selected card: ten of hearts. Defend. Button TAKE.",
         "Defend."},
        {"trump=6C stock=1 human=KH,8S,9D computer=7D,8D,JS,KS table=6S/7S,JD/QD attacker=human turn=attack "
         "button=bito",
         kNone,
         "Trump: six of clubs. 1 card in the stock. The computer has 4 cards. On the table: six of spades covered "
         "by seven of spades; jack of diamonds covered by queen of diamonds. Your cards: king of hearts, eight of "
         "spades, nine of diamonds. Your move. Button DONE.",
         "Your move."},
        {"trump=6C stock=0 human=KH computer=7D,8D table=6S/- attacker=human computertakes=1 button=give "
         "turn=attack slot=2",
         kNone,
         "Trumps: clubs. The stock is empty. The computer has 2 cards. On the table: six of spades not covered. "
         "Your cards: king of hearts. The computer takes. Throw in. Button TAKE IT.",
         "The computer takes. Throw in."},
        {"trump=6C stock=12 human=KH,8S computer=7D,8D attacker=human turn=attack", kNone,
         "Trump: six of clubs. 12 cards in the stock. The computer has 2 cards. The table is empty. "
         "Your cards: king of hearts, eight of spades. Your move.",
         "Your move."},
        {"trump=6C stock=12 human=KH computer=7D attacker=computer turn=attack", kNone,
         "Trump: six of clubs. 12 cards in the stock. The computer has 1 card. The table is empty. "
         "Your cards: king of hearts. The computer's move.",
         "The computer's move."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        // The selection is set on the parsed state, counting the hand from 0: in the first row 1
        // picks TH out of 6S,TH,9D,9C,QC. With kNone the description has no “Selected card”
        // sentence.
        GameState s = PositionFromText(c.position);
        s.SelectedIndex = c.selected;
        // Rows that name a button expect a closing “Button …” sentence and the others expect none,
        // so the button is marked as shown just where the position text has one.
        if (std::string_view(c.position).find("button=") != std::string_view::npos) MarkButtonShown(s);
        EXPECT_EQ(TableDescription(s), c.description);
        EXPECT_EQ(TableHeadline(s), c.headline);
    }
    // Passing true as the second argument adds the computer's cards by name. The rows above leave
    // it out and get the number of cards alone, so the opponent's hand is not given away by
    // default.
    const GameState viewed =
        PositionFromText("trump=6C stock=12 human=KH,8S computer=7D,8D attacker=human turn=attack");
    EXPECT_NE(TableDescription(viewed, true).find("The computer's cards: seven of diamonds, eight of diamonds."),
              std::string::npos);
    // A state that was never filled has no trump, stock or hands to speak of, and gets one
    // sentence of its own in place of a description with empty parts.
    EXPECT_EQ(TableDescription(GameState{}), "The cards are not dealt yet.");
}

// One position is changed step by step here, so the order of the assignments matters: each
// expectation relies on the fields set above it.
TEST_F(EnglishWords, ChoicesHeadlinesRefusalsScoreAndResults) {
    GameState s = PositionFromText(
        "trump=6C stock=10 human=6S,TH,9D,9C,QC computer=7D,8D,JS,KS,AS,7H table=9H/- attacker=computer");
    s.SelectedIndex = 1;
    s.KeySelection = true;
    EXPECT_EQ(TableName(s), "Defend. Selected card: ten of hearts.");
    // Index 3 is 9C, which can go two ways: clubs are trumps, so it covers 9H, and being a nine it
    // can also transfer. That makes it the card for which a place has to be chosen.
    s.SelectedIndex = 3;
    AddHintTarget(s, 1);
    s.DefenceSlot = 1;
    AddHintTarget(s, 0);
    s.TargetChoice = true;
    // HoverChoice counts the choices in the order their targets were added, not the places on the
    // table. 1 is therefore “cover nine of hearts”, although 9H lies in place 0, and 0 is the
    // transfer, whose target was added first.
    s.HoverChoice = 1;
    EXPECT_EQ(ChoiceWords(s), "Where to lay nine of clubs: transfer; cover nine of hearts (selected).");
    EXPECT_EQ(TableName(s), "Defend. Cover nine of hearts.");
    s.HoverChoice = 0;
    EXPECT_EQ(TableName(s), "Defend. Transfer.");

    // The headline takes the last card laid from the record of moves, where 'c' before a card
    // means the computer and 'h' the player. The position text gives no such move, so the entries
    // are appended by hand.
    GameState h = PositionFromText("trump=6C stock=10 human=KH computer=7D,8D table=9H/- attacker=computer");
    h.MoveHistory += std::string{'c', HistoryChar(*ParseCard("9H"))};
    EXPECT_EQ(TableHeadline(h), "The computer laid: nine of hearts. Defend.");
    h.MoveHistory += std::string{'h', HistoryChar(*ParseCard("KH"))};
    // Searching backwards from position 0 can match nowhere but at the start, so this asks whether
    // the headline begins with these words. What follows them is left open.
    EXPECT_EQ(TableHeadline(h).rfind("You laid: king of hearts.", 0), 0u);
    // The record now ends with a new pair of hands after the computer's 9H. The headline must
    // speak of the finished bout and the refill, not of the last card laid, which belongs to the
    // bout before.
    h.MoveHistory = "|" + std::string{HistoryChar(*ParseCard("6C"))} + "|1[x]1[y]9c" + HistoryChar(*ParseCard("9H")) +
                    "|1[x]2[yz]7";
    EXPECT_EQ(TableHeadline(h), "The bout is over, the hands are filled up. Defend.");
    h.HumanTakes = true;
    EXPECT_EQ(WhoseMove(h), "You take.");

    const std::pair<PlayRefusal, const char*> refusals[] = {
        {PlayRefusal::NotYourMove, "It is not your move now."},
        {PlayRefusal::YouTake, "You are taking the cards."},
        {PlayRefusal::NoMoreCards, "No more cards may be thrown in."},
        {PlayRefusal::RankNotOnTable, "No card of this rank is on the table."},
        {PlayRefusal::CannotCover, "This card cannot cover."},
    };
    for (const auto& [why, words] : refusals) EXPECT_EQ(RefusalWords(why), words);
    // With PlayRefusal::None the card can be played. With a refusal this text says no more than
    // that it cannot; the reason itself comes from RefusalWords, checked above.
    EXPECT_EQ(SelectedCardWords(*ParseCard("QS"), PlayRefusal::None), "queen of spades, can be played");
    EXPECT_EQ(SelectedCardWords(*ParseCard("QS"), PlayRefusal::CannotCover), "queen of spades, cannot be played");
    // The numbers all differ so that a swapped pair would show. 3 and 2 wins out of 6 games leave
    // one that neither side won: a draw adds to the games and to nobody's wins.
    EXPECT_EQ(ScoreWords(Score{3, 2, 6}), "Score: you won 3, the computer won 2, games played 6.");
    EXPECT_EQ(GameResultWords(kHuman), "You won!");
    EXPECT_EQ(GameResultWords(kComputer), "The computer won.");
    EXPECT_EQ(GameResultWords(0), "Draw.");
}

// News comes from comparing two positions of the table, while hints come from a single position
// and a chosen move.
TEST_F(EnglishWords, NewsAndHintsTellWhatHappensAndWhatToDo) {
    const char* hands = "trump=6C stock=10 human=6S,KH,9D computer=7D,8D,JS,AS ";
    // Both positions of a pair share the same hands, even where a card has been laid between them,
    // so the expected news must follow from the table, the attacker, the turn, the button and
    // HumanTakes. The text ends in a space because the rest is joined straight on.
    auto at = [&](const std::string& rest, bool humanTakes = false) {
        GameState s = PositionFromText(hands + rest);
        s.HumanTakes = humanTakes;
        if (rest.find("button=") != std::string::npos) MarkButtonShown(s);
        return s;
    };
    // The same change on the table reads differently by its surroundings. A second card beside 9H
    // is a throw-in while the attacker stays the computer, but a transfer when the attacker
    // changes from human to computer. A table that empties means “You took the cards” if
    // HumanTakes was set before, and “Discarded” if the pair was covered.
    const struct {
        GameState before, after;
        const char* news;
    } news[] = {
        {at("attacker=computer turn=attack"), at("table=9H/- attacker=computer"),
         "The computer leads: nine of hearts. Defend."},
        {at("table=9H/- attacker=human"), at("table=9H/TH attacker=human turn=attack"),
         "The computer covered nine of hearts with ten of hearts. Your move."},
        {at("table=9H/TH attacker=computer turn=attack"), at("table=9H/TH,9C/- attacker=computer"),
         "The computer throws in: nine of clubs. Defend."},
        {at("table=9H/- attacker=human"), at("table=9H/-,9S/- attacker=computer"),
         "The computer transfers: nine of spades. Defend."},
        {at("table=JH/- attacker=computer"), at("table=JH/QH attacker=computer turn=attack"),
         "You covered jack of hearts with queen of hearts. The computer's move."},
        {at("table=9H/- attacker=computer", true), at("attacker=computer turn=attack"),
         "You took the cards. The computer's move."},
        {at("table=9H/TH attacker=human turn=attack"), at("attacker=computer turn=attack"),
         "Discarded. The computer's move."},
        {at("table=9H/- attacker=computer"), at("table=9H/- attacker=computer button=take"), "Button TAKE."},
    };
    // Since remembers the state it is given and tells what changed from the one before. The first
    // call sets the starting point and its text is ignored; a new object for each row keeps the
    // previous pair out of the comparison.
    for (const auto& c : news) {
        TableNews told;
        told.Since(c.before);
        EXPECT_EQ(told.Since(c.after), c.news);
    }

    // The second number of the advice is the card's index in the hand, from 0; for Cover the third
    // is the attacking card, and there 1 stands for the first. So {Cover, 1, 1} with QS,8S against
    // 7S,7D is 8S on 7S. The same Attack reads “lead” on an empty table and “throw in” on one with
    // cards.
    const struct {
        const char* position;
        HumanChoice advice;
        const char* words;
    } hints[] = {
        {"trump=9H stock=12 human=QS,7S computer=7C attacker=human turn=attack", {HumanChoice::Attack, 0},
         "Hint: queen of spades, lead."},
        {"trump=9H stock=12 human=QS,7S computer=7C,8C attacker=human table=7D/8D turn=attack",
         {HumanChoice::Attack, 1}, "Hint: seven of spades, throw in."},
        {"trump=9H stock=12 human=QS,8S computer=7C,8C attacker=computer table=7S/-,7D/-",
         {HumanChoice::Cover, 1, 1}, "Hint: eight of spades, cover seven of spades."},
        {"trump=9H stock=12 human=QS,7H computer=7C,8C attacker=computer table=7S/-", {HumanChoice::Transfer, 1},
         "Hint: seven of hearts, transfer."},
        {"trump=9H stock=12 human=QS computer=7C attacker=computer table=AS/- button=take", {HumanChoice::Button},
         "Hint: press TAKE."},
    };
    for (const auto& c : hints) EXPECT_EQ(AdviceWords(PositionFromText(c.position), c.advice), c.words) << c.position;
}

TEST_F(EnglishWords, TheEnginesBoxesAndTheResultDrawnLetterSpaced) {
    // The constants hold the Russian texts and serve as the keys of the lookup, so changing the
    // wording of one also calls for its entry in the catalogue to be changed.
    const std::pair<const char*, const char*> cases[] = {
        {texts::kStartNewGame, "Start a new game?"},
        {texts::kYouLead, "You lead first."},
        {texts::kComputerLeads, "The computer leads first."},
        {texts::kComputerWon, "The computer won."},
        {texts::kDraw, "D r a w ."},
        {texts::kYouWon, "Y O U   w o n !"},
    };
    for (const auto& [russian, english] : cases) EXPECT_EQ(texts::InLanguage(russian), english);
    // The box reads a letter-spaced result out as words.
    EXPECT_EQ(SpokenText(QString::fromStdString(texts::InLanguage(texts::kYouWon))), QStringLiteral("You won!"));
    // A single word loses each of its spaces. In the result above the three spaces between the
    // words survive as one, and the capitals of “Y O U” come back as “You”.
    EXPECT_EQ(SpokenText(QString::fromStdString(texts::InLanguage(texts::kDraw))), QStringLiteral("Draw."));
}

// Trump 6♥; see tests/game/replay_test.cpp for the game it records.
const std::string kShortGame =
    "|:|6[49;<=>]6[123CD?]Hh4|6[9;<=>T]7[123CD?4]Gh9c?|6[;<=>TL]6[123CD4]Fc1hLc2|6[;<=>TS]7[3CD421L]E";

// A whole record is read into steps first; then copies with one fault each must be refused with
// the place and the reason.
TEST_F(EnglishWords, TheViewerTellsEachStepAndWhatIsWrongWithADamagedRecord) {
    const Replay r = ReadReplay(kShortGame);
    // A finished bout gives two steps, how it ended and what was drawn. In the last bout the
    // computer covers one of the two sixes, cannot finish and takes; the player draws one card and
    // the stock goes from 22 to 21.
    const char* expected[] = {"Deal: trump 6♥, 24 in the stock",
                              "You lead 9♠",
                              "The computer takes",
                              "From the stock: you 1, the computer 0; 23 in the stock",
                              "You lead A♠",
                              "The computer covers with jack of hearts",
                              "Discarded",
                              "From the stock: you 1, the computer 0; 22 in the stock",
                              "The computer leads 6♠",
                              "You transfer 6♣",
                              "The computer covers with seven of spades",
                              "The computer takes",
                              "From the stock: you 1, the computer 0; 21 in the stock"};
    // Fatal on purpose: with more steps than expected lines, the loop below would read past the
    // end of the array.
    ASSERT_EQ(r.steps.size(), std::size(expected));
    for (std::size_t i = 0; i < r.steps.size(); ++i) EXPECT_EQ(r.steps[i].text, expected[i]) << "step " << i;

    // Works on its own copy of the record and changes the first match alone. The piece looked for
    // must be there: otherwise find gives npos and replace throws std::out_of_range, so editing
    // kShortGame means going over the rows below.
    auto replaced = [](std::string record, const char* what, const char* with) {
        return record.replace(record.find(what), std::string_view(what).size(), with);
    };
    // Each row breaks one rule of the record. Characters are counted from 1: eight kept characters
    // make the ninth the faulty one. A stock one larger gives 6 + 6 + 25 = 37 cards instead of 36.
    // J♥ is refused in the last hand because it had covered A♠ and gone out with the discard.
    const std::pair<std::string, std::string> damaged[] = {
        {std::string("\x8f\xc3", 2), "The record is damaged at character 1: character with code 0x8F instead of “|”"},
        {"", "The record is damaged at character 1: the record is empty"},
        {kShortGame.substr(0, 8), "The record is damaged at character 9: the record breaks off"},
        {replaced(kShortGame, "h9", "x9"), "unexpected character “x”"},
        {replaced(kShortGame, "c?", "c^"), "character “^” does not stand for a card"},
        {replaced(kShortGame, "]H", "]I"), "the hands and the stock hold 37 cards, not 36"},
        {replaced(kShortGame, "|6[4", "|5[4"), "the hand has 5 cards, but more are listed"},
        {replaced(kShortGame, "|6[4", "|7[4"), "the hand has 7 cards, but 6 are listed"},
        {replaced(kShortGame, "]G", "]F"), "1 drawn from the stock, but it held 24 and 22 are left"},
        {replaced(kShortGame, "[123CD?]", "[123CD4]"), "card 9♠ appears twice"},
        {replaced(kShortGame, "h4", "h5"), "you do not have the card 10♠"},
        {replaced(kShortGame, "c?", "c3"), "8♠ covers no open card"},
        {replaced(kShortGame, "c1hLc2", "c1c2"), "7♠ cannot be thrown in: no card of this rank is on the table"},
        {replaced(kShortGame, "h9c?", "c?h9"), "you must lead"},
        {replaced(kShortGame, "6[;<=>TS]", "6[;<=>T?]"), "card J♥ has already been in play"},
        {replaced(kShortGame, "Gh9", "G|6[9;<=>T]7[123CD?4]Gh9"), "a new deal although you have not moved"},
        {replaced(kShortGame, "Gh9c?|", "Gh9|"), "discarded although A♠ is not covered"},
    };
    for (const auto& [record, says] : damaged) {
        const std::string message = ReadReplay(record).ErrorMessage();
        EXPECT_NE(message.find(says), std::string::npos) << message;
        // Most rows give just the reason, so the common beginning, which tells the player where to
        // look, is checked apart from it.
        EXPECT_EQ(message.rfind("The record is damaged at character ", 0), 0u) << message;
        EXPECT_FALSE(HasCyrillic(message)) << message;
    }
}

TEST_F(EnglishWords, TheFilesSayWhyTheyCannotBeReadOrWritten) {
    TempFolder folder;
    const std::string dir = folder.Path("kept");
    ASSERT_TRUE(std::filesystem::create_directory(dir));
    // Opening a folder must be told from an ordinary failure to read, since the player can act on
    // it. The limit of 100 bytes plays no part here; it matters for the 200-byte file below.
    EXPECT_EQ(ReadBoundedFile(dir, 100).reason, "it is a folder");
    EXPECT_EQ(ReplayFileProblem(dir), "“" + dir + "” is a folder, not a history file");
    const std::string big = folder.Path("big");
    WriteFile(big, std::string(200, 'x'));
    EXPECT_EQ(ReadBoundedFile(big, 100).reason, "the file is too large");
    // The reason is handed over as a finished text. The error puts its own translated line with
    // the file name before it, and a line break between the two.
    const IniWriteError error(big, "it is a folder");
    EXPECT_EQ(std::string(error.what()), "Could not write the file " + big + "\nit is a folder");
}

// Every text the engine and the files' messages pass to Tr, TrN or mark for the catalogue, as the
// sources write them, has its English.
TEST_F(EnglishWords, EveryTextOfTheEngineHasItsEnglish) {
    // Captures the function's name, the context and the text. The word boundary keeps out longer
    // names that end in Tr, and the closing comma or bracket demands one whole literal: a text
    // split into two adjacent literals is not matched and so not checked.
    const QRegularExpression call(
        QStringLiteral(R"re(\b(Tr|TrN|DURAK_TR_NOOP)\(\s*"([^"]+)"\s*,\s*"((?:[^"\\]|\\.)*)"\s*[,)])re"));
    // The game folder is taken by pattern, so a new source there is checked without further work.
    // The sources of files/ are listed by name below, and a new one with texts for the player has
    // to be added by hand.
    QStringList sources =
        QDir(QStringLiteral(DURAK_SOURCE_DIR "/game")).entryList({QStringLiteral("*.cpp"), QStringLiteral("*.h")});
    for (QString& name : sources) name.prepend(QStringLiteral("game/"));
    for (const char* name :
         {"bounded_read.cpp", "history_file.cpp", "ini_file.cpp", "game_archive.cpp", "saved_game_file.cpp"})
        sources << QStringLiteral("files/") + QString::fromLatin1(name);
    int found = 0;
    for (const QString& name : sources) {
        QFile file(QStringLiteral(DURAK_SOURCE_DIR "/") + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QString code = QString::fromUtf8(file.readAll());
        for (auto m = call.globalMatch(code); m.hasNext();) {
            const auto match = m.next();
            const std::string context = match.captured(2).toStdString();
            // In the source a line break is a backslash and an n, but the catalogue's key holds
            // the real character. Without this step such a text would not be found. Other escapes
            // are left as they stand.
            const std::string source =
                match.captured(3).replace(QStringLiteral("\\n"), QStringLiteral("\n")).toStdString();
            ++found;
            const bool counted = match.captured(1) == QStringLiteral("TrN");
            // 1 and 5 ask for the singular and the plural of a counted text. For the rest -1 is
            // passed, Qt's value for “no number”, so both rounds ask the same.
            for (const int n : {1, 5}) {
                const std::string english =
                    QCoreApplication::translate(context.c_str(), source.c_str(), nullptr, counted ? n : -1)
                        .toStdString();
                // Qt gives back the source text when the catalogue has no entry, so a missing
                // translation shows itself by its Russian letters.
                EXPECT_FALSE(HasCyrillic(english)) << name.toStdString() << ": " << context << " " << source;
            }
        }
    }
    // Guards against an empty check: if the folder were not found or the pattern no longer fitted
    // the calls, the loops would compare nothing and the test would pass.
    EXPECT_GT(found, 150);
    // A reason kept under a constant's name.
    EXPECT_EQ(Tr("FileErrors", kSettingsBusyReason), "the file is in use by another copy of the game");
}

// Plays whole games and gathers every text the engine gives on the way: at each step the table's
// words as a screen reader hears them, the news, the words for each card of the hand and for each
// move the player may make; the boxes and the table's messages; at the end the viewer's lines.
std::vector<std::string> TextsOfWholeGames(bool transfer, bool quickStart) {
    std::vector<std::string> texts;
    // The deal and the player's choices both come from the seed, so a text that fails turns up
    // again on the next run.
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        Rig rig(seed);
        rig.cfg.CfgAnimate = false;
        rig.cfg.CfgQStart = quickStart;
        rig.state.TransferVariant = transfer;
        SeededRandom player(seed * 7919u);
        TableNews news;
        rig.game.GameNewClick();
        // The answer has to be queued before ConfirmNewGame asks. The question itself is gathered
        // at the end with the platform's other texts.
        rig.platform.answers.push_back(false);
        rig.game.ConfirmNewGame();  // a game under way asks first; the player keeps it
        const int gamesBefore = rig.score.ScoreGames;
        // The game is over when the count of games moves on. The limit on steps ends the loop if a
        // game should stall.
        for (int steps = 0; rig.score.ScoreGames == gamesBefore && steps < 20000; ++steps) {
            // A copy, because the selection is moved over the whole hand below just to hear the
            // words; the running game must not see that.
            GameState s = rig.state;
            texts.push_back(TableDescription(s, true));
            texts.push_back(TableHeadline(s));
            texts.push_back(news.Since(s));
            s.KeySelection = true;
            for (int i = 0; i < s.HumanCount; ++i) {
                s.SelectedIndex = i;
                texts.push_back(TableName(s));
                const PlayRefusal why = WhyNotPlayable(s, s.HumanHand[i]);
                texts.push_back(SelectedCardWords(s.HumanHand[i], why));
                texts.push_back(RefusalWords(why));
            }
            // While the timer runs, the game has a step of its own to finish, so it is fired by
            // hand, and the player chooses a move only once it is idle.
            if (rig.timer.active) {
                rig.game.Timer1Timer();
                continue;
            }
            const auto moves = LegalHumanChoices(rig.state);
            if (moves.empty()) break;
            for (const HumanChoice& move : moves) texts.push_back(AdviceWords(rig.state, move));
            PlayHumanChoice(rig.game, moves[player.Below(static_cast<int>(moves.size()))]);
        }
        texts.push_back(GameResultWords(rig.state.LastOutcome));
        texts.push_back(ScoreWords(rig.score));
        for (const auto* said : {&rig.platform.messages, &rig.platform.questions, &rig.view.tableMessages})
            texts.insert(texts.end(), said->begin(), said->end());
        const Replay replay = ReadReplay(rig.state.MoveHistory);
        texts.push_back(replay.ErrorMessage());
        for (const ReplayStep& step : replay.steps) texts.push_back(step.text);
        // A move after the end, or a record cut in a move.
        texts.push_back(ReadReplay(rig.state.MoveHistory + "h").ErrorMessage());
    }
    return texts;
}

TEST_F(EnglishWords, WholeGamesLeaveNoRussianLetterInAnyText) {
    for (const bool transfer : {true, false}) {
        // Quick start is the opposite of transfer, so two runs meet both values of each setting
        // without playing all four combinations.
        const std::vector<std::string> texts = TextsOfWholeGames(transfer, !transfer);
        EXPECT_GT(texts.size(), 500u);
        // The same sentence returns at many steps; a set lists each untranslated text once in the
        // failure message.
        std::set<std::string> russian;
        for (const std::string& text : texts)
            if (HasCyrillic(text)) russian.insert(text);
        std::string shown;
        for (const std::string& text : russian) shown += text + "\n";
        EXPECT_TRUE(russian.empty()) << shown;
    }
}

}  // namespace
}  // namespace durak::testing

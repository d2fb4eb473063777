// SPDX-License-Identifier: GPL-3.0-or-later
// The table for screen readers: its accessible name and description follow the game, and every
// change is sent as an accessibility event.
#include <QAccessible>

#include "app/table_accessible.h"
#include "game/table_words.h"
#include "tests/input/form_fixture.h"
#include "tools/autoplay/key_player.h"

namespace durak::testing {
namespace {

// Stands in for a listening screen reader: records each event with the text it would read then.
class TableAccessibleTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        form->table().SetScreenReaders({[this] { return listening; }, [this](QAccessibleEvent& e) {
                                            if (e.child() >= 0) {
                                                // The focus or a notification: the words of the part.
                                                spoken.push_back({e.type(), e.child(), ChildName(e.child())});
                                                return;
                                            }
                                            const bool name = e.type() == QAccessible::NameChanged;
                                            sent.push_back({e.type(), Text(name ? QAccessible::Name
                                                                                 : QAccessible::Description)
                                                                          .toStdString()});
                                        }});
        form->table().SetAnnounceDelay(0);
    }
    std::string ChildName(int child) {
        QAccessibleInterface* part = Table()->child(child);
        return part ? part->text(QAccessible::Name).toStdString() : "no child";
    }
    QAccessibleInterface* Table() { return QAccessible::queryAccessibleInterface(&form->table()); }
    struct Spoken {
        QAccessible::Event type;
        int child;
        std::string words;
    };
    // What a screen reader says of the parts: announcements, and the focus moving.
    std::vector<std::string> Said(QAccessible::Event e) {
        std::vector<std::string> texts;
        for (const Spoken& s : spoken)
            if (s.type == e) texts.push_back(s.words);
        return texts;
    }
    std::vector<Spoken> spoken;
    QString Text(QAccessible::Text t) {
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&form->table());
        return table ? table->text(t) : QStringLiteral("no interface");
    }
    std::vector<std::string> Sent(QAccessible::Event e) {
        std::vector<std::string> texts;
        for (const auto& [type, text] : sent)
            if (type == e) texts.push_back(text);
        return texts;
    }

    bool listening = true;
    std::vector<std::pair<QAccessible::Event, std::string>> sent;
};

TEST_F(TableAccessibleTest, NameAndDescriptionFollowTheGameAndEveryChangeIsSent) {
    Load("trump=6C stock=10 human=6S,TH,9D,9C,QC computer=7D,8D,JS,KS,AS,7H table=9H/- attacker=computer "
         "variant=transfer button=take",
         true);
    EXPECT_EQ(Text(QAccessible::Description).toStdString(), TableDescription(S()));
    EXPECT_EQ(Text(QAccessible::Name).toStdString(), "Отбивайтесь.");
    EXPECT_NE(Text(QAccessible::Description).toStdString().find("Кнопка БЕРУ."), std::string::npos);

    // Selecting a card by keys is heard in the name and read in the description.
    sent.clear();
    autoplay::SendKeyPress(form->table(), Qt::Key_Home);
    EXPECT_EQ(Sent(QAccessible::NameChanged), std::vector<std::string>{"Отбивайтесь. Выбрана карта: шестёрка пик."});
    ASSERT_FALSE(Sent(QAccessible::DescriptionChanged).empty());
    EXPECT_NE(Sent(QAccessible::DescriptionChanged).back().find("Выбрана карта: шестёрка пик."), std::string::npos);

    // The card laid, and what follows it, are each told once as they happen.
    autoplay::SendKeyPress(form->table(), Qt::Key_Right);
    sent.clear();
    autoplay::SendKeyPress(form->table(), Qt::Key_Return);
    Settle();
    const std::vector<std::string> names = Sent(QAccessible::NameChanged);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front().rfind("Вы положили: десятка червей.", 0), 0u) << names.front();
    for (std::size_t i = 1; i < names.size(); ++i) EXPECT_NE(names[i], names[i - 1]);
    EXPECT_EQ(Text(QAccessible::Description).toStdString(), TableDescription(S()));

    // The game's result is the name until the table moves on.
    sent.clear();
    emit form->gameEnded(kHuman);
    EXPECT_EQ(Text(QAccessible::Name).toStdString(), "Вы победили!");
    EXPECT_EQ(Sent(QAccessible::NameChanged), std::vector<std::string>{"Вы победили!"});
}

TEST_F(TableAccessibleTest, TheHandIsAListWhoseSelectedCardHoldsTheFocus) {
    Load("trump=6C stock=10 human=6S,TH,9D,9C,QC computer=7D,8D,JS,KS,AS,7H table=9H/- attacker=computer "
         "variant=transfer button=take",
         true);
    QAccessibleInterface* table = Table();
    ASSERT_EQ(table->childCount(), kAnnouncers + 5);
    EXPECT_EQ(table->child(0)->role(), QAccessible::Notification);
    const std::pair<int, const char*> cards[] = {{0, "шестёрка пик, нельзя положить"},
                                                 {1, "десятка червей, можно положить"},
                                                 {2, "девятка бубен, можно положить"},  // a transfer
                                                 {4, "дама треф, можно положить"}};     // a trump
    for (const auto& [i, words] : cards) {
        QAccessibleInterface* card = table->child(kAnnouncers + i);
        EXPECT_EQ(card->role(), QAccessible::ListItem);
        EXPECT_EQ(card->text(QAccessible::Name).toStdString(), words);
        EXPECT_EQ(card->text(QAccessible::Description), card->text(QAccessible::Name));  // not said twice
        EXPECT_EQ(card->parent(), table);
        EXPECT_EQ(table->indexOfChild(card), kAnnouncers + i);
        EXPECT_EQ(table->child(kAnnouncers + i), card) << "the same object each time";
    }

    // Each key moves the focus to its card; a key that cannot move it says the card again.
    autoplay::SendKeyPress(form->table(), Qt::Key_Home);
    autoplay::SendKeyPress(form->table(), Qt::Key_Right);
    autoplay::SendKeyPress(form->table(), Qt::Key_End);
    autoplay::SendKeyPress(form->table(), Qt::Key_End);
    EXPECT_EQ(Said(QAccessible::Focus), (std::vector<std::string>{"шестёрка пик, нельзя положить",
                                                                  "десятка червей, можно положить",
                                                                  "дама треф, можно положить"}));
    EXPECT_EQ(Said(QAccessible::ObjectShow), std::vector<std::string>{"дама треф, можно положить"});
    EXPECT_TRUE(table->child(kAnnouncers + 4)->state().selected);
    EXPECT_FALSE(table->child(kAnnouncers + 0)->state().selected);

    // Enter on a card that cannot be laid says why.
    spoken.clear();
    autoplay::SendKeyPress(form->table(), Qt::Key_Home);
    autoplay::SendKeyPress(form->table(), Qt::Key_Return);
    EXPECT_EQ(Said(QAccessible::ObjectShow), std::vector<std::string>{"Этой картой не покрыть."});

    // A card for two places asks where, and the places take the focus in turn.
    spoken.clear();
    autoplay::SendKeyPress(form->table(), Qt::Key_Right);
    autoplay::SendKeyPress(form->table(), Qt::Key_Right);
    autoplay::SendKeyPress(form->table(), Qt::Key_Right);  // the nine of clubs: a trump nine, to cover or transfer
    autoplay::SendKeyPress(form->table(), Qt::Key_Return);
    ASSERT_TRUE(S().TargetChoice);
    ASSERT_FALSE(Said(QAccessible::ObjectShow).empty());
    EXPECT_EQ(Said(QAccessible::ObjectShow).back().rfind("Куда положить девятку треф: ", 0), 0u)
        << Said(QAccessible::ObjectShow).back();
    spoken.clear();
    autoplay::SendKeyPress(form->table(), Qt::Key_Right);
    autoplay::SendKeyPress(form->table(), Qt::Key_Right);
    const std::vector<std::string> places = Said(QAccessible::Focus);
    ASSERT_EQ(places.size(), 2u);
    EXPECT_NE(places[0], places[1]);
    for (const std::string& place : places)
        EXPECT_TRUE(place == "перевести" || place == "покрыть девятку червей") << place;
}

TEST_F(TableAccessibleTest, MovesTheWholeTableAndTheResultAreAnnouncedOnce) {
    Load("trump=6C stock=10 human=6S,TH,9D,9C,QC computer=7D,8D,JS,KS,AS,7H table=9H/- attacker=computer "
         "variant=throwin button=take",
         true);
    autoplay::SendKeyPress(form->table(), Qt::Key_Home);
    autoplay::SendKeyPress(form->table(), Qt::Key_Right);
    spoken.clear();
    autoplay::SendKeyPress(form->table(), Qt::Key_Return);
    Settle();
    // The cover, then the computer's answer: nothing to throw in, the bout goes to the discard.
    std::string news;
    for (const std::string& words : Said(QAccessible::ObjectShow)) news += (news.empty() ? "" : " ") + words;
    EXPECT_EQ(news, "Вы покрыли девятку червей десяткой червей. Ход компьютера. Бито. Ваш ход.");

    // The describe key reads the table and the score, in either keyboard layout.
    for (int key : {int(Qt::Key_I), 0x0428}) {
        spoken.clear();
        autoplay::SendKeyPress(form->table(), Qt::Key(key));
        ASSERT_EQ(Said(QAccessible::ObjectShow).size(), 1u) << key;
        EXPECT_EQ(Said(QAccessible::ObjectShow)[0],
                  TableDescription(S()) + " Счёт: вы выиграли 0, компьютер выиграл 0, всего игр 0.");
    }

    // The result is said once, and a later game's headline never brings it back as the name.
    const char* position = "trump=6C stock=10 human=6S,TH computer=7D,8D table=9H/- attacker=computer button=take";
    Load(position, true);
    const std::string headline = Text(QAccessible::Name).toStdString();
    spoken.clear();
    emit form->gameEnded(kComputer);
    EXPECT_EQ(Said(QAccessible::ObjectShow), std::vector<std::string>{"Компьютер выиграл."});
    EXPECT_EQ(Text(QAccessible::Name).toStdString(), "Компьютер выиграл.");
    autoplay::SendKeyPress(form->table(), Qt::Key_End);  // the name moves on
    ASSERT_NE(Text(QAccessible::Name).toStdString(), "Компьютер выиграл.");
    Load(position, true);
    EXPECT_EQ(Text(QAccessible::Name).toStdString(), headline);
}

TEST_F(TableAccessibleTest, NothingIsBuiltOrSentWhileNoScreenReaderListens) {
    listening = false;
    Load("trump=6C stock=10 human=6S,TH computer=7D,8D table=9H/- attacker=computer button=take", true);
    autoplay::SendKeyPress(form->table(), Qt::Key_Home);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(spoken.empty());
}

}  // namespace
}  // namespace durak::testing

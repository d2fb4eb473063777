// SPDX-License-Identifier: GPL-3.0-or-later
// The table for screen readers: its accessible name and description follow the game, and every
// change is sent as an accessibility event.
#include <QAccessible>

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
                                            const bool name = e.type() == QAccessible::NameChanged;
                                            sent.push_back({e.type(), Text(name ? QAccessible::Name
                                                                                 : QAccessible::Description)
                                                                          .toStdString()});
                                        }});
    }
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

TEST_F(TableAccessibleTest, NothingIsBuiltOrSentWhileNoScreenReaderListens) {
    listening = false;
    Load("trump=6C stock=10 human=6S,TH computer=7D,8D table=9H/- attacker=computer button=take", true);
    autoplay::SendKeyPress(form->table(), Qt::Key_Home);
    EXPECT_TRUE(sent.empty());
}

}  // namespace
}  // namespace durak::testing

// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog's page «Интерфейс»: the language choice with its note and the two notices at
// start, their round trip, and the older pages left as they were.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "dialogs/dialogs.h"
#include "dialogs/options.h"
#include "dialogs/options_exchange.h"
#include "tests/support/fake_dialogs.h"

namespace durak {
namespace {

using testing::FakeDialogs;

// Drives the options dialog through RunOptionsDialog, with a fake standing in for the modal loop.
// Run stores the player's actions and the closing result as the fake's answer, and the exchange
// then moves values between the dialog and cfg, score and user. The tests expect cfg to change on
// kResultOk and to stay as it was on kResultCancel. All of this state belongs to the fixture, so
// successive Runs within a test continue from the dialog and settings the previous one left.
class OptionsInterfaceTest : public ::testing::Test {
protected:
    QComboBox* Language() { return dlg.Control<QComboBox>("Language"); }
    QCheckBox* Check(const char* name) { return dlg.Control<QCheckBox>(name); }
    bool Run(std::function<void()> actions, int result) {
        dialogs.answer = [&, actions](QDialog&) {
            // An empty function, passed as nullptr, stands for a player who touches nothing before
            // closing.
            if (actions) actions();
            return result;
        };
        return RunOptionsDialog(dlg, dialogs, cfg, score, user);
    }

    TOptions dlg;
    FakeDialogs dialogs;
    Settings cfg;
    Score score{4, 2, 7};
    std::string user = "Игрок";
};

TEST_F(OptionsInterfaceTest, ThePageComesLastWithTheChoiceItsNoteAndTheTwoNotices) {
    // Filled from default settings, so the Russian choice and the two ticked notices expected
    // below are also a check on those defaults.
    dlg.FillFrom(cfg, user);
    auto* tabs = dlg.Control<QTabWidget>("Prp");
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(2), "Интерфейс");
    EXPECT_EQ(tabs->currentIndex(), 0) << "the dialog still opens on its first page";
    EXPECT_EQ(dlg.size(), QSize(495, 212));

    auto* label = dlg.Control<QLabel>("LLanguage");
    ASSERT_NE(Language(), nullptr);
    EXPECT_EQ(label->text(), "Язык / Language:");
    EXPECT_EQ(label->buddy(), Language());
    EXPECT_EQ(Language()->accessibleName(), "Язык / Language");
    ASSERT_EQ(Language()->count(), 2);
    EXPECT_EQ(Language()->itemText(0), "Русский");
    EXPECT_EQ(Language()->itemText(1), "English");
    EXPECT_EQ(Language()->currentText(), "Русский");
    EXPECT_EQ(dlg.Control<QLabel>("LLanguageNote")->text(), "Новый язык появится при следующем запуске программы.");
    EXPECT_EQ(Check("OutdatedNotice")->text(), "Сообщать, что версия устарела");
    EXPECT_EQ(Check("Banner")->text(), "Показывать бегущую строку");
    EXPECT_TRUE(Check("OutdatedNotice")->isChecked());
    EXPECT_TRUE(Check("Banner")->isChecked());

    // Within the page, in no other control's place, every caption whole.
    tabs->setCurrentIndex(2);
    // A tab page gets its real size when it is shown, so the third page is made current and the
    // dialog shown before any rectangle is read.
    dlg.show();
    const QRect page = dlg.Control<QWidget>("Face")->rect();
    const std::vector<QWidget*> added{label, Language(), dlg.Control<QWidget>("LLanguageNote"),
                                      Check("OutdatedNotice"), Check("Banner")};
    // The inner loop starts at i + 1, so each pair is compared once and no control with itself:
    // five controls give 4 + 3 + 2 + 1 = 10 pairs.
    for (std::size_t i = 0; i < added.size(); ++i) {
        SCOPED_TRACE(added[i]->objectName().toStdString());
        EXPECT_TRUE(page.contains(added[i]->geometry())) << page.height();
        for (std::size_t j = i + 1; j < added.size(); ++j)
            EXPECT_FALSE(added[i]->geometry().intersects(added[j]->geometry()));
    }
    const QFontMetrics metrics(label->font());
    EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width());
    EXPECT_LE(metrics.horizontalAdvance(dlg.Control<QLabel>("LLanguageNote")->text()),
              dlg.Control<QWidget>("LLanguageNote")->width());
    // A combo box spends part of its width on its frame and arrow, so the text has to fit with 24
    // pixels to spare.
    EXPECT_LE(QFontMetrics(Language()->font()).horizontalAdvance(QStringLiteral("Русский")) + 24, Language()->width());
    dlg.hide();
}

// One set of choices made on the page. The language is the code kept in the item's data, not the
// name the player reads.
struct InterfaceRow {
    const char* language;
    bool outdatedNotice, banner;
};

TEST_F(OptionsInterfaceTest, TheChoicesGoRoundTripAndCancelKeepsThem) {
    // The language differs from row to row, and the first row's "en" differs from the Russian
    // shown by default. A cancelled choice that leaked into cfg would therefore be noticed in
    // every round.
    for (const InterfaceRow& r : {InterfaceRow{"en", false, false}, InterfaceRow{"ru", true, false},
                                  InterfaceRow{"en", false, true}, InterfaceRow{"ru", true, true}}) {
        SCOPED_TRACE(r.language);
        const Settings before = cfg;
        EXPECT_FALSE(Run(
            [&] {
                Language()->setCurrentIndex(Language()->findData(QString::fromLatin1(r.language)));
                Check("OutdatedNotice")->setChecked(r.outdatedNotice);
                Check("Banner")->setChecked(r.banner);
            },
            kResultCancel));
        EXPECT_EQ(cfg.Language, before.Language);
        EXPECT_EQ(cfg.OutdatedNotice, before.OutdatedNotice);
        EXPECT_EQ(cfg.Banner, before.Banner);

        // The same choices again, now confirmed. The Cancel above has to come first: after OK, cfg
        // would already hold these values and a leak would not show.
        EXPECT_TRUE(Run(
            [&] {
                Language()->setCurrentIndex(Language()->findData(QString::fromLatin1(r.language)));
                Check("OutdatedNotice")->setChecked(r.outdatedNotice);
                Check("Banner")->setChecked(r.banner);
            },
            kResultOk));
        EXPECT_EQ(cfg.Language, r.language);
        EXPECT_EQ(cfg.OutdatedNotice, r.outdatedNotice);
        EXPECT_EQ(cfg.Banner, r.banner);
        // Shown again, the dialog fills from them.
        dlg.FillFrom(cfg, user);
        EXPECT_EQ(Language()->currentData().toString().toStdString(), r.language);
        EXPECT_EQ(Check("OutdatedNotice")->isChecked(), r.outdatedNotice);
        EXPECT_EQ(Check("Banner")->isChecked(), r.banner);
    }
    EXPECT_EQ(user, "Игрок");
    EXPECT_EQ(score.ScoreWins, 4) << "nothing else changed on the way";
}

TEST_F(OptionsInterfaceTest, ALanguageWithoutACatalogueShowsRussianAndHelpTellsOfThePage) {
    cfg.Language = "xx";
    // The player changes nothing, so the "ru" saved below comes from what the fill selected for
    // the unknown code. OK thus replaces such a code in the settings.
    EXPECT_TRUE(Run(nullptr, kResultOk));
    EXPECT_EQ(cfg.Language, "ru");

    std::vector<QString> topics;
    dlg.SetHelpHandler([&](const QString& t) { topics.push_back(t); });
    Run(
        [&] {
            dlg.Control<QTabWidget>("Prp")->setCurrentIndex(2);
            dlg.Control<QPushButton>("Help")->click();
        },
        kResultCancel);
    // This page shares its topic with the second page, which also asks for IDH_Options2.
    EXPECT_EQ(topics, (std::vector<QString>{"IDH_Options2"}));
}

}  // namespace
}  // namespace durak

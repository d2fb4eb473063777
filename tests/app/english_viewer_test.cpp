// SPDX-License-Identifier: GPL-3.0-or-later
// The viewer of recorded games, the banner and the table's pictures with the interface in English
// (the catalogue compiled in), and the same in Russian as before.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "app/interface_language.h"
#include "app/replay_viewer.h"
#include "app/viewed_games.h"
#include "game/version.h"
#include "tests/support/widget_texts.h"
#include "view/pictures.h"
#include "view/qt_table_view.h"

namespace durak::testing {
namespace {

// Trump 6♥, unfinished after its 13 steps.
const std::string kShortGame =
    "|:|6[49;<=>]6[123CD?]Hh4|6[9;<=>T]7[123CD?4]Gh9c?|6[;<=>TL]6[123CD4]Fc1hLc2|6[;<=>TS]7[3CD421L]E";

// sendEvent delivers the key at once, so its effect can be checked on the next line without an
// event loop. It does not take ownership, which is why the event can live on the stack.
void Press(QWidget& w, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&w, &press);
}

// The name must be the object name of a label inside the viewer, as the pointer is used unchecked.
QString Text(const ReplayViewer& v, const char* name) { return v.findChild<QLabel*>(name)->text(); }

// Every text of the window, the engine's step lines and a damaged record's message included.
QStringList CyrillicTextsOf(const ReplayViewer& v) { return test::CyrillicTexts(&v); }

TEST(EnglishViewer, EveryTextOfItsWindowIsEnglish) {
    InterfaceLanguage language;
    ASSERT_TRUE(language.Use("en"));
    ReplayViewer v;
    ArchivedGame finished{"2026-12-16", true, 0, 1, kShortGame};
    ArchivedGame other{"2026-12-17", false, 1, 2, kShortGame};
    // The viewer opens on the last game of the list, so the title below shows the second one as
    // "game 2 of 2".
    v.ShowGames({{kShortGame, ArchivedGameLabel(finished)}, {kShortGame, ArchivedGameLabel(other)}});
    EXPECT_EQ(v.windowTitle(),
              "Durak — game viewer: 2026-12-17, Throw-in durak, Strong level: the computer won (game 2 of 2; PgUp, PgDn — the others)");
    EXPECT_EQ(Text(v, "StepCounter"), "1 of 13");
    Press(v, Qt::Key_End);
    // The title says the computer won while the counter says not finished: the result comes from
    // the ArchivedGame's label, the counter's words from the record itself.
    EXPECT_EQ(Text(v, "StepCounter"), "game not finished · 13 of 13");
    EXPECT_TRUE(CyrillicTextsOf(v).isEmpty()) << CyrillicTextsOf(v).join('\n').toStdString();
    auto* play = v.findChild<QPushButton*>("Play");
    EXPECT_EQ(play->text(), "▶ Play");
    EXPECT_EQ(play->toolTip(), "Play on / stop (Space)");
    Press(v, Qt::Key_Space);
    // The button's text is replaced while running, so the window is scanned again in this state.
    EXPECT_EQ(play->text(), "■ Stop");
    EXPECT_TRUE(CyrillicTextsOf(v).isEmpty()) << CyrillicTextsOf(v).join('\n').toStdString();

    // A damaged record: the engine's message, then the viewer's own sentence.
    v.ShowRecord(kShortGame.substr(0, 40), "bad");
    // The first 40 characters end inside an open bracket, at "7[123C", so the record breaks off
    // partway. What came before the break is still shown, hence the closing sentence.
    EXPECT_TRUE(v.ErrorText().endsWith(" The game is shown up to this point.")) << v.ErrorText().toStdString();
    EXPECT_TRUE(CyrillicTextsOf(v).isEmpty()) << CyrillicTextsOf(v).join('\n').toStdString();
    // Here not even a first step can be read, so the move line has its own text instead of a
    // position.
    v.ShowRecord("\x8f", "bad");
    EXPECT_EQ(Text(v, "MoveLine"), "Nothing to show");
    EXPECT_TRUE(CyrillicTextsOf(v).isEmpty()) << CyrillicTextsOf(v).join('\n').toStdString();
}

// A viewer open while the language changes: its words, its step lines and its table change at
// once, where it stands.
TEST(EnglishViewer, ALanguageChangeShowsAtOnceWhereItStands) {
    // Built before any InterfaceLanguage exists, so the viewer starts in Russian and has to change
    // while open.
    ReplayViewer v;
    v.ShowRecord(kShortGame, "test");
    // Leaves step 0, so a viewer that went back to the start on a language change would be caught.
    Press(v, Qt::Key_Right);
    const QString russianTitle = v.windowTitle(), russianLine = v.MoveText();
    // copy() takes the pixels themselves, so later painting cannot alter the picture compared
    // against.
    const QImage russianTable = v.Picture().copy();
    InterfaceLanguage language;
    ASSERT_TRUE(language.Use("en"));
    // Language changes reach widgets as posted events. No event loop runs here, so they are
    // delivered by hand; the null receiver means those of all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(v.StepIndex(), 1);
    EXPECT_EQ(v.windowTitle(), "Durak — game viewer: test");
    EXPECT_EQ(v.findChild<QPushButton*>("First")->text(), "◀◀ Start");
    EXPECT_TRUE(CyrillicTextsOf(v).isEmpty()) << CyrillicTextsOf(v).join('\n').toStdString();
    EXPECT_NE(v.Picture(), russianTable) << "the jack in the human's hand has its English letter";
    ASSERT_TRUE(language.Use("ru"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(v.windowTitle(), russianTitle);
    EXPECT_EQ(v.MoveText(), russianLine);
    EXPECT_EQ(v.Picture(), russianTable);
}

// The fields after the date are the variant, the level and the winner. Level 0 is normal, 1 strong
// and 2 easy; winner 1 is the player and 2 the computer. Values outside these fall back: level 7
// reads as normal and winner 9 as a draw, just like 0.
TEST(EnglishViewer, GameLabelsInEachLanguage) {
    struct Case {
        ArchivedGame game;
        const char* russian;
        const char* english;
    };
    const Case cases[] = {
        {{"2026-12-16", true, 0, 1, ""}, "2026-12-16, переводной, обычный уровень: вы победили",
         "2026-12-16, Transfer durak, Normal level: you won"},
        {{"2026-12-17", false, 2, 0, ""}, "2026-12-17, подкидной, лёгкий уровень: ничья",
         "2026-12-17, Throw-in durak, Easy level: draw"},
        {{"2026-12-18", false, 7, 9, ""}, "2026-12-18, подкидной, обычный уровень: ничья",
         "2026-12-18, Throw-in durak, Normal level: draw"},
    };
    // Runs before the switch and expects Russian, so no English may remain in force from an
    // earlier test.
    for (const Case& c : cases) EXPECT_EQ(ArchivedGameLabel(c.game), QString::fromUtf8(c.russian));
    InterfaceLanguage language;
    ASSERT_TRUE(language.Use("en"));
    for (const Case& c : cases) EXPECT_EQ(ArchivedGameLabel(c.game), QString::fromUtf8(c.english));
}

TEST(EnglishViewer, TheBannerSaysTheSameInEnglish) {
    const QString russian = BannerText();
    const int russianEnd = BannerEndX();
    InterfaceLanguage language;
    ASSERT_TRUE(language.Use("en"));
    const QString english = BannerText();
    EXPECT_FALSE(test::HasCyrillic(english)) << english.toStdString();
    EXPECT_TRUE(english.contains(QStringLiteral("Version ") + kVersionText));
    EXPECT_TRUE(english.contains(QLatin1String(kContactAddress)));
    EXPECT_TRUE(english.contains("durak.INI"));
    EXPECT_TRUE(english.contains("durak.LOG"));
    // A pass lasts until the text it shows has left the strip.
    QImage none;
    // The canvas serves only to measure text. Its font height must be the banner's, or the width
    // would belong to another size.
    Canvas measure(none);
    measure.fontHeight = kBannerFontHeight;
    // The strip moves left, so its end is negative. A text 1000 wide needs an end of -1015 or
    // less; a larger value would cut off its tail.
    EXPECT_LE(BannerEndX(), -(15 + measure.TextWidth(english)));
    language.Use("ru");
    EXPECT_EQ(BannerText(), russian);
    EXPECT_EQ(BannerEndX(), russianEnd);
}

// The catalogue picks the table's English pictures; Russian gives today's.
TEST(EnglishViewer, TheTablePicturesFollowTheLanguage) {
    InterfaceLanguage language;
    // Built once and never rebuilt: the same constant object has to give other pictures after each
    // language switch.
    const Pictures pictures;
    const QImage russianAce = pictures.CardImages[9];
    // Confirms that index 9 is PIKI14, which the later comparisons at that index depend on.
    ASSERT_TRUE(russianAce == LoadPicture("PIKI14"));
    ASSERT_TRUE(language.Use("en"));
    for (const char* name : {"BITONORMAL", "TAKESELECTED", "GIVENORMAL", "KRESTI11"})
        EXPECT_EQ(LocalPictureName(name), QStringLiteral("en/") + name);
    // A picture without an English version keeps its plain name: KRESTI11 becomes en/KRESTI11,
    // CHERVI10 stays.
    EXPECT_EQ(LocalPictureName("CHERVI10"), "CHERVI10");
    EXPECT_TRUE(pictures.CardImages[9] == LoadPicture("en/PIKI14"));
    EXPECT_TRUE(pictures.ScratchPicture("GIVENORMAL") == LoadPicture("en/GIVENORMAL"));
    EXPECT_EQ(PictureLoadMessage("FACEOFF"), "Could not load the picture FACEOFF");
    ASSERT_TRUE(language.Use("ru"));
    EXPECT_EQ(PictureLoadMessage("FACEOFF"), "Не удалось загрузить рисунок FACEOFF");
    // Going back must restore the Russian pictures, so the English ones may not replace them for
    // good.
    EXPECT_TRUE(pictures.CardImages[9] == russianAce);
    EXPECT_TRUE(pictures.ScratchPicture("GIVENORMAL") == LoadPicture("GIVENORMAL"));
}

}  // namespace
}  // namespace durak::testing

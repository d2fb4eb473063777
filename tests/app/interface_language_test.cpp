// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/interface_language.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "game/words.h"
#include "tests/support/widget_texts.h"
#include <QLabel>
#include <QVBoxLayout>

namespace durak {
namespace {

// Switches languages through InterfaceLanguage and checks the texts that result. One Use call
// serves both lookups, the game's Tr and Qt's translate, for the whole process until the object is
// destroyed. Russian is the source language, so choosing it means that nothing is translated. The
// last test checks CyrillicTexts, the helper that finds Russian texts in widgets.
TEST(InterfaceLanguage, EnglishIsCompiledInAndSwitchesEveryCatalogue) {
    EXPECT_TRUE(KnownLanguages().contains(QStringLiteral("ru")));
    EXPECT_TRUE(KnownLanguages().contains(QStringLiteral("en")));
    {
        InterfaceLanguage language;
        ASSERT_TRUE(language.Use(QStringLiteral("en")));
        EXPECT_TRUE(Translating());
        EXPECT_EQ(Tr("Title", "Переводной дурак 2000"), "Transfer durak 2000");
        EXPECT_EQ(QCoreApplication::translate("Title", "Переводной дурак 2000"), QStringLiteral("Transfer durak 2000"));
        ASSERT_TRUE(language.Use(QStringLiteral("ru")));
        EXPECT_FALSE(Translating());
        EXPECT_EQ(QCoreApplication::translate("Title", "Переводной дурак 2000"), QStringLiteral("Переводной дурак 2000"));
        // English is left on, so the checks after the block show that the destructor removes it.
        ASSERT_TRUE(language.Use(QStringLiteral("en")));
    }
    // Gone with its owner.
    EXPECT_FALSE(Translating());
    EXPECT_EQ(QCoreApplication::translate("Title", "Переводной дурак 2000"), QStringLiteral("Переводной дурак 2000"));
}

TEST(InterfaceLanguage, AnUnknownLanguageChangesNothing) {
    InterfaceLanguage language;
    ASSERT_TRUE(language.Use(QStringLiteral("en")));
    EXPECT_FALSE(language.Use(QStringLiteral("xx")));
    // A refused language leaves the previous one in force instead of falling back to Russian.
    EXPECT_EQ(language.Language(), QStringLiteral("en"));
    EXPECT_TRUE(Translating());
}

TEST(InterfaceLanguage, TheWidgetWalkFindsARussianText) {
    QWidget window;
    window.setWindowTitle(QStringLiteral("Durak"));
    auto* label = new QLabel(QStringLiteral("Козырь"), &window);
    label->setObjectName(QStringLiteral("trump"));
    // An entry is the class name, the object name and the text; the English window title is not
    // reported.
    EXPECT_EQ(test::CyrillicTexts(&window), QStringList{QStringLiteral("QLabel trump: Козырь")});
    label->setText(QStringLiteral("Trump"));
    EXPECT_TRUE(test::CyrillicTexts(&window).isEmpty());
}

}  // namespace
}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts come in Russian when its catalogue is there, and the game runs on without it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "app/qt_translations.h"
#include "tests/support/temp_folder.h"

namespace durak::testing {
namespace {

TEST(QtTranslations, QtsOwnTextsTurnRussianAndAMissingCatalogueIsNoError) {
    TempFolder empty;
    EXPECT_EQ(LoadQtTranslations(QString::fromStdString(empty.Root())), nullptr);
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Undo"));

    if (!QFileInfo::exists(QDir(QtTranslationsFolder()).filePath(QStringLiteral("qtbase_ru.qm"))))
        GTEST_SKIP() << "Qt's Russian catalogue is not installed (Debian: qt6-translations-l10n)";
    {
        const auto translator = LoadQtTranslations();
        ASSERT_NE(translator, nullptr);
        // The name field's context menu and the standard buttons of a message box.
        for (const auto& [context, text] : std::vector<std::pair<const char*, const char*>>{
                 {"QLineEdit", "&Undo"}, {"QLineEdit", "Select All"}, {"QPlatformTheme", "Cancel"}}) {
            const QString shown = QCoreApplication::translate(context, text);
            EXPECT_NE(shown, QString::fromLatin1(text)) << context << " " << text;
            EXPECT_TRUE(shown.contains(QRegularExpression(QStringLiteral("[а-яА-Я]")))) << shown.toStdString();
        }
    }
    // Gone with its translator: the tests after this one see Qt's own English again.
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Undo"));
}

}  // namespace
}  // namespace durak::testing

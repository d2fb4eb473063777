// SPDX-License-Identifier: GPL-3.0-or-later
// The help text, built in or beside the program, and the help window opened at a topic.
#include <gtest/gtest.h>

#include <QTextBrowser>
#include <QWidget>

#include "dialogs/help_window.h"
#include "tests/support/temp_folder.h"

namespace durak {
namespace {

using testing::TempFolder;
using testing::WriteFile;

TEST(Help, TheBuiltInTextHoldsEveryTopic) {
    const QString text = LoadHelpText(QString());
    for (const char* topic : {"IDH_Pole", "IDH_Options1", "IDH_Options2"})
        EXPECT_TRUE(text.contains(QStringLiteral("name=\"%1\"").arg(QLatin1String(topic)))) << topic;
    EXPECT_TRUE(text.contains("БИТО"));
}

TEST(Help, AFileBesideTheProgramComesFirst) {
    TempFolder dir;
    WriteFile(dir.Path("durak.hlp"), "<html><body><a name=\"IDH_Pole\">своя</a></body></html>");
    EXPECT_TRUE(LoadHelpText(QString::fromStdString(dir.Root())).contains("своя"));
    TempFolder empty;
    EXPECT_TRUE(LoadHelpText(QString::fromStdString(empty.Root())).contains("IDH_Options2"));
}

TEST(Help, ATopicOpensTheWindowAndQuitClosesIt) {
    TempFolder empty;
    QWidget main;
    HelpWindow help(QString::fromStdString(empty.Root()), &main);
    help.ShowTopic("IDH_Options2");
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.CurrentTopic(), "IDH_Options2");
    EXPECT_TRUE(help.Browser()->toPlainText().contains("Время задержки"));
    help.Quit();
    EXPECT_FALSE(help.isVisible());
}

}  // namespace
}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// The help text, built in or beside the program, and the help window opened at a topic.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTranslator>
#include <QWidget>
#include <string_view>

#include "app/interface_language.h"
#include "dialogs/help_window.h"
#include "tests/support/temp_folder.h"
#include "tests/support/widget_texts.h"

namespace durak {
namespace {

using testing::TempFolder;
using testing::WriteFile;

// An empty folder name leaves only the built-in text. The topics are looked up as anchor names,
// the form in which the help window is asked for them.
TEST(Help, TheBuiltInTextHoldsEveryTopic) {
    const QString text = LoadHelpText(QString());
    for (const char* topic : {"IDH_Pole", "IDH_Options1", "IDH_Options2"})
        EXPECT_TRUE(text.contains(QStringLiteral("name=\"%1\"").arg(QLatin1String(topic)))) << topic;
    EXPECT_TRUE(text.contains("БИТО"));
}

// The file beside the program holds a word of its own, which proves that it was the one read. A
// folder without the file must still give the built-in text, recognised by a topic that the small
// file lacks.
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
    // Opens the window by itself; no separate show() is needed before it.
    help.ShowTopic("IDH_Options2");
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.CurrentTopic(), "IDH_Options2");
    EXPECT_TRUE(help.Browser()->toPlainText().contains("Время задержки"));
    help.Quit();
    EXPECT_FALSE(help.isVisible());
}

// What the program's links and the table of contents rely on: every anchor and link, in order.
QStringList Anchors(const QString& html) {
    // Collects names and targets alike in document order, so two texts compare equal only if their
    // topics and links stand in the same sequence. An anchor is seen only if name or href is its
    // first attribute.
    QStringList found;
    static const QRegularExpression anchor(QStringLiteral("<a (?:name|href)=\"([^\"]*)\""));
    for (const QRegularExpressionMatch& m : anchor.globalMatch(html)) found << m.captured(1);
    return found;
}

// Counts opening tags without attributes; closing tags do not match.
int Count(const QString& html, const char* tag) { return html.count(QStringLiteral("<%1>").arg(QLatin1String(tag))); }

TEST(Help, TheEnglishTextHasTheRussianTopicsAndStructureInEnglish) {
    // Loaded before English is switched on, since LoadHelpText follows the language in use at the
    // time of the call.
    const QString russian = LoadHelpText(QString());
    QString english;
    QStringList optionNames;
    {
        // English lasts as long as this object. The block ends it, and the file name checked after
        // the block shows that Russian is back.
        InterfaceLanguage language;
        ASSERT_TRUE(language.Use(QStringLiteral("en")));
        EXPECT_EQ(HelpFileName(), "durak_en.hlp");
        english = LoadHelpText(QString());
        // The help names the options as the English dialog shows them.
        for (const char* option : {"Уровень компьютера", "&Честная раздача", "&Подсказывать ход", "&Звук при движении карт",
                                   "Мигание указателя", "Сброс &результата"})
            optionNames << QCoreApplication::translate("TOptions", option).remove(QLatin1Char('&'));
    }
    EXPECT_EQ(HelpFileName(), "durak.hlp");
    ASSERT_FALSE(english.isEmpty());
    // Compares the whole lists, so a topic left out, renamed or moved in one language fails here.
    EXPECT_EQ(Anchors(english), Anchors(russian));
    for (const char* tag : {"h1", "h2", "h3", "p", "ul", "li"}) EXPECT_EQ(Count(english, tag), Count(russian, tag)) << tag;
    EXPECT_FALSE(test::HasCyrillic(english)) << english.toStdString();
    EXPECT_TRUE(english.contains("<html lang=\"en\">"));
    for (const char* words : {"DONE", "TAKE IT", "Throw-in"}) EXPECT_TRUE(english.contains(QLatin1String(words))) << words;
    for (const QString& option : optionNames) EXPECT_TRUE(english.contains(option)) << option.toStdString();
}

// A language whose catalogue names its own help file, as a third language's would.
class HelpFileCatalogue : public QTranslator {
public:
    explicit HelpFileCatalogue(QString name) : name_(std::move(name)) {}
    // Answers only for the help file's name. For other texts it returns a null string, which Qt
    // takes as no translation, so it looks further and ends at the source text.
    QString translate(const char*, const char* source, const char*, int) const override {
        return std::string_view(source) == "durak.hlp" ? name_ : QString();
    }
    // Qt refuses to install a translator that says it is empty, and this one has no loaded
    // catalogue to speak for it.
    bool isEmpty() const override { return false; }

private:
    QString name_;
};

TEST(Help, ALanguageWithoutItsHelpFileFallsBackToTheRussianOne) {
    TempFolder dir;
    WriteFile(dir.Path("durak.hlp"), "<html><body><a name=\"IDH_Pole\">своя</a></body></html>");
    WriteFile(dir.Path("durak_xx.hlp"), "<html><body><a name=\"IDH_Pole\">own xx</a></body></html>");
    WriteFile(dir.Path("empty.hlp"), "");
    TempFolder empty;
    struct Case {
        const char* name;  // the catalogue's help file
        // A reference, so both folders must outlive the table; they are declared before it.
        const TempFolder& folder;
        const char* shown;
    };
    // The order tried is the language's own file, then the Russian one beside the program, then
    // the built-in text. A file that exists but is empty counts as missing: "empty.hlp" ends at
    // the Russian file in the same folder.
    const Case cases[] = {
        {"durak_xx.hlp", dir, "own xx"},
        {"durak_yy.hlp", dir, "своя"},     // not translated yet: the Russian file beside the program
        {"durak_yy.hlp", empty, "БИТО"},   // nor beside: the built-in Russian text
        {"empty.hlp", dir, "своя"},
        {"../durak_xx.hlp", dir, "своя"},  // a catalogue never leads out of the help's folders
        {"", dir, "своя"},
    };
    for (const Case& c : cases) {
        HelpFileCatalogue catalogue(QString::fromLatin1(c.name));
        ASSERT_TRUE(QCoreApplication::installTranslator(&catalogue));
        EXPECT_TRUE(LoadHelpText(QString::fromStdString(c.folder.Root())).contains(QString::fromUtf8(c.shown))) << c.name;
        // Removed before the next round, so that each case is answered by its own catalogue alone.
        QCoreApplication::removeTranslator(&catalogue);
    }
}

}  // namespace
}  // namespace durak

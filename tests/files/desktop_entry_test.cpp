// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop entry and the AppStream metainfo: English as the untranslated texts, which every
// desktop in every other language shows, Russian as their translation; both as their validators accept.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <map>
#include <vector>

#include "tests/support/widget_texts.h"

namespace durak {
namespace {

// Three independent tests check the two resource files at their place in the source tree, whose
// root DURAK_SOURCE_DIR fixes at compile time. Two of them load a file through ReadText, parse it
// themselves and tell the languages apart with HasCyrillic: one splits lines into keys and values,
// the other walks XML elements. The last passes the paths to external command-line tools.
const QString kDesktopEntry = QStringLiteral(DURAK_SOURCE_DIR "/resources/durak.desktop");
const QString kMetainfo = QStringLiteral(DURAK_SOURCE_DIR "/resources/org.example.durak2000.durak.metainfo.xml");

// A file that cannot be opened yields an empty string rather than a failure; callers notice
// because it gives no keys, or an XML error.
QString ReadText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(DesktopFiles, TheEntryIsEnglishWithARussianTranslation) {
    std::map<QString, QString> keys;
    for (const QString& line : ReadText(kDesktopEntry).split(QLatin1Char('\n'))) {
        // Splitting at the first '=' keeps later ones in the value, and "Name[ru]=Дурак" is stored
        // under "Name[ru]". Group headers and blank lines have no '=', so indexOf gives -1 and
        // they are skipped. A key repeated in a later group overwrites the earlier one.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0) keys[line.left(equals)] = line.mid(equals + 1);
    }
    ASSERT_FALSE(keys.empty());
    for (const char* key : {"Name", "GenericName", "Comment", "Keywords"}) {
        // operator[] inserts an empty string for an absent key, so a missing English text fails
        // the isEmpty check below.
        const QString english = keys[QLatin1String(key)];
        const QString russian = keys[QLatin1String(key) + QStringLiteral("[ru]")];
        EXPECT_FALSE(english.isEmpty()) << key;
        EXPECT_FALSE(test::HasCyrillic(english)) << key << ": " << english.toStdString();
        EXPECT_TRUE(test::HasCyrillic(russian)) << key << "[ru]: " << russian.toStdString();
    }
    EXPECT_EQ(keys["Name"], "Durak");
    EXPECT_EQ(keys["Name[ru]"], "Дурак");
    for (const auto& [key, value] : keys) EXPECT_FALSE(key.endsWith(QLatin1String("[en]"))) << key.toStdString();
}

TEST(DesktopFiles, TheMetainfoIsEnglishWithARussianTranslation) {
    struct Text {
        QString element;
        QString language;
        QString text;
    };
    std::vector<Text> texts;
    QStringList languages;
    QXmlStreamReader xml(ReadText(kMetainfo));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QString element = xml.name().toString();
        // Read before readElementText, which moves the reader on to the element's end tag. No
        // attribute gives an empty string, counted below as English.
        const QString language = xml.attributes().value(QStringLiteral("xml:lang")).toString();
        if (element == QLatin1String("lang")) {
            languages << xml.readElementText();
        } else if (QStringList{"name", "summary", "p", "caption", "keyword"}.contains(element)) {
            // simplified() folds the line breaks and indentation of wrapped paragraphs into single
            // spaces.
            texts.push_back({element, language, xml.readElementText().simplified()});
        }
    }
    // The loop also stops at a parse error, so without this check the counts could come from half
    // a document.
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    std::map<QString, int> english, russian;
    for (const Text& t : texts) {
        if (t.language.isEmpty()) {
            ++english[t.element];
            EXPECT_FALSE(test::HasCyrillic(t.text)) << t.element.toStdString() << ": " << t.text.toStdString();
        } else {
            EXPECT_EQ(t.language, "ru") << t.text.toStdString();
            ++russian[t.element];
            EXPECT_TRUE(test::HasCyrillic(t.text)) << t.element.toStdString() << "[ru]: " << t.text.toStdString();
        }
    }
    // Every name, summary, paragraph and caption has its translation; keywords are each language's own.
    for (const char* element : {"name", "summary", "p", "caption"}) {
        // Only totals are compared: three English paragraphs need three Russian ones, in any
        // order. Requiring more than zero keeps 0 == 0 from passing.
        EXPECT_GT(english[QLatin1String(element)], 0) << element;
        EXPECT_EQ(english[QLatin1String(element)], russian[QLatin1String(element)]) << element;
    }
    EXPECT_GT(russian["keyword"], 0);
    EXPECT_TRUE(languages.contains("en") && languages.contains("ru")) << languages.join(' ').toStdString();
}

TEST(DesktopFiles, TheValidatorsAcceptBoth) {
    struct Check {
        const char* tool;
        QStringList arguments;
    };
    const Check checks[] = {
        {"desktop-file-validate", {kDesktopEntry}},
        {"appstreamcli", {"validate", "--no-net", kMetainfo}},
    };
    int run = 0;
    for (const Check& check : checks) {
        const QString tool = QStandardPaths::findExecutable(QString::fromLatin1(check.tool));
        if (tool.isEmpty()) continue;  // tools/setup.sh installs both
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(tool, check.arguments);
        // False on a timeout of 30 seconds, and also when the tool could not be started.
        ASSERT_TRUE(process.waitForFinished(30000)) << check.tool;
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << check.tool;
        EXPECT_EQ(process.exitCode(), 0) << check.tool << ": " << process.readAll().toStdString();
        ++run;
    }
    // One installed tool is enough for a result; the test is skipped only when neither ran.
    if (run == 0) GTEST_SKIP() << "neither desktop-file-validate nor appstreamcli is installed";
}

}  // namespace
}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// --lang LANG and the language of the command line's own texts: the settings file's choice, --lang
// over it for one run without saving it, and an unknown language refused with the known ones named.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include "app/command_line.h"
#include "app/interface_language.h"
#include "tests/support/temp_folder.h"

namespace durak::testing {
namespace {

// Checks the language of the command line's texts at two levels: the parsing and usage functions
// called directly, then the real program run as a child process in a folder of its own. The direct
// calls speak the language set for this process, Russian unless an InterfaceLanguage is in use.
// The child takes its language from --lang or from durak.INI. HasCyrillic, which looks for
// characters from U+0400 to U+04FF, shows whether a text stayed untranslated.
bool HasCyrillic(const std::string& text) {
    return QString::fromStdString(text).contains(QRegularExpression(QStringLiteral("[\\x{0400}-\\x{04FF}]")));
}

TEST(LanguageOption, ParsedCheckedAndFoundBeforeTheRest) {
    EXPECT_EQ(ParseCommandLine({"--lang", "en"}).language, "en");
    EXPECT_EQ(ParseCommandLine({"--lang=ru", "--seed", "4"}).language, "ru");
    // A single dash is accepted for the long option as well.
    EXPECT_EQ(ParseCommandLine({"-lang", "en"}).language, "en");
    EXPECT_EQ(ParseCommandLine({}).language, "");
    struct Refused {
        std::vector<std::string> args;
        const char* words;
    };
    // Codes are compared with their case, so EN is unknown although en is not. An empty value
    // after the equals sign is answered with the known languages, unlike a missing value, which
    // has a message of its own.
    for (const Refused& r : std::vector<Refused>{{{"--lang", "xx"}, "неизвестный язык «xx»; известны: ru, en"},
                                                 {{"--lang=EN"}, "«EN»"},
                                                 {{"--lang="}, "известны: ru, en"},
                                                 {{"--lang"}, "после --lang нужен язык: ru, en"},
                                                 {{"--lang", "en", "--lang", "ru"}, "--lang указан дважды"}}) {
        const CommandLine c = ParseCommandLine(r.args);
        EXPECT_NE(c.error.find(r.words), std::string::npos) << c.error;
        // A refused line leaves no language behind, not even the valid en that stood before the
        // repeated option.
        EXPECT_TRUE(c.language.empty());
    }

    struct Found {
        std::vector<std::string> args;
        const char* language;
    };
    // LanguageArgument only finds the value and does not judge it, so xx comes back as given.
    // Arguments after a bare -- are not options, --language is a different name, and a missing
    // value gives empty text. Finding it apart from the full parse lets a mistake elsewhere on the
    // line be told in the chosen language.
    for (const Found& f : std::vector<Found>{{{"--seed", "1", "--lang", "en"}, "en"},
                                             {{"--lang=xx"}, "xx"},
                                             {{"-lang", "en", "--help"}, "en"},
                                             {{"--lang"}, ""},
                                             {{"--", "--lang", "en"}, ""},
                                             {{"--language", "en"}, ""}})
        EXPECT_EQ(LanguageArgument(f.args), f.language);
}

TEST(LanguageOption, InEnglishTheUsageAndTheMistakesAreEnglish) {
    InterfaceLanguage language;
    // In force for this test only; when the object goes, the process speaks Russian again.
    ASSERT_TRUE(language.Use(QStringLiteral("en")));
    const std::string usage = UsageText("durak");
    EXPECT_FALSE(HasCyrillic(usage)) << usage;
    // rfind with position 0 can match only at the very start, so this checks how the text begins.
    EXPECT_EQ(usage.rfind("Usage: durak [options]\n", 0), 0u) << usage;
    for (const char* option : {"--help", "--version", "--seed N", "--replay FILE", "--lang LANG"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    // Covers an unknown option, a stray argument, and missing, malformed and repeated values, so
    // that each message is seen in translation.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--frob"}, {"extra"}, {"--seed"}, {"--seed", "x"}, {"--seed", "1", "--seed", "2"}, {"--replay"},
             {"--replay", "a", "--replay", "b"}, {"--lang", "xx"}, {"--lang"}, {"--lang", "en", "--lang", "en"}}) {
        const CommandLine c = ParseCommandLine(args);
        EXPECT_FALSE(c.error.empty()) << args.front();
        EXPECT_FALSE(HasCyrillic(c.error)) << c.error;
    }
    EXPECT_EQ(ParseCommandLine({"--lang", "xx"}).error, "--lang: unknown language 'xx'; known languages: ru, en");
}

struct Outcome {
    // Stays -1 when the program hangs or crashes, which matches none of the exit codes the tests
    // expect.
    int exitCode = -1;
    std::string out, err;
};

// The real program, copied into a folder of its own with a settings file beside it.
class LanguageStart : public ::testing::Test {
protected:
    void SetUp() override {
        // The program reads durak.INI from beside itself, so a copy in a temporary folder does not
        // see the settings next to the built one.
        ASSERT_TRUE(QFile::copy(QStringLiteral(DURAK_PROGRAM), QString::fromStdString(folder.Path("durak"))));
    }
    Outcome Start(const QStringList& arguments) {
        // The child keeps the system's environment, which it may need to load its libraries, and
        // only the entries that would tie the run to this machine are replaced.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("DURAK_TODAY"), QStringLiteral("2000-06-01"));  // no About box
        // Without this a run that reaches its window would wait for a player until the time limit.
        env.insert(QStringLiteral("DURAK_EXIT_AT_FIRST_PAINT"), QStringLiteral("1"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(folder.Path("config")));
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QString::fromStdString(folder.Path("durak")), arguments);
        Outcome r;
        // After a minute the child is killed and waited for, so a hang becomes a failed check and
        // leaves no process behind.
        if (!p.waitForFinished(60000)) {
            p.kill();
            p.waitForFinished();
            return r;
        }
        // exitCode() means nothing after a crash, so such a run is reported as -1.
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = p.readAllStandardOutput().toStdString();
        r.err = p.readAllStandardError().toStdString();
        return r;
    }
    TempFolder folder;
};

TEST_F(LanguageStart, AnUnknownLanguageEndsWithCodeTwoNamingTheKnownOnes) {
    const Outcome run = Start({QStringLiteral("--lang"), QStringLiteral("xx")});
    EXPECT_EQ(run.exitCode, 2);
    // There is no settings file yet and xx is refused, so the message comes in Russian, the source
    // language.
    EXPECT_NE(run.err.find("--lang: неизвестный язык «xx»; известны: ru, en\n"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Использование: durak"), std::string::npos) << run.err;
}

TEST_F(LanguageStart, TheSettingsChoiceAndLangTellTheCommandLineInTheirLanguage) {
    const Outcome english = Start({QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--help")});
    EXPECT_EQ(english.exitCode, 0);
    EXPECT_EQ(english.out.rfind("Usage: durak [options]\n", 0), 0u) << english.out;
    EXPECT_FALSE(HasCyrillic(english.out)) << english.out;

    // Written only now, so the run above owed its English to --lang alone, and the next one owes
    // it to this file.
    WriteFile(folder.Path("durak.INI"), "[Main]\nQStart=1\nSound=0\n[Interface]\nLanguage=en\n");
    const Outcome chosen = Start({QStringLiteral("--frobnicate")});
    EXPECT_EQ(chosen.exitCode, 2);
    EXPECT_EQ(chosen.err.rfind("unknown option '--frobnicate'\nUsage: durak", 0), 0u) << chosen.err;
    EXPECT_FALSE(HasCyrillic(chosen.err)) << chosen.err;
    // The language asked for is unknown, so the refusal itself is worded in the file's language.
    const Outcome refused = Start({QStringLiteral("--lang"), QStringLiteral("de")});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.err.find("--lang: unknown language 'de'; known languages: ru, en"), std::string::npos) << refused.err;

    // --lang over the file's choice, for this run only: the file keeps its own.
    const Outcome russian = Start({QStringLiteral("--lang=ru"), QStringLiteral("--help")});
    EXPECT_EQ(russian.out.rfind("Использование: durak [параметры]\n", 0), 0u) << russian.out;
    // Unlike --help, this run goes through a whole start and exit, where a language saved by
    // mistake would reach the file.
    const Outcome played = Start({QStringLiteral("--lang"), QStringLiteral("ru"), QStringLiteral("--seed"), QStringLiteral("3")});
    EXPECT_EQ(played.exitCode, 0) << played.err;
    EXPECT_NE(played.out.find("first-paint"), std::string::npos);
    EXPECT_NE(ReadFile(folder.Path("durak.INI")).find("[Interface]\nLanguage=en\n"), std::string::npos)
        << ReadFile(folder.Path("durak.INI"));
}

}  // namespace
}  // namespace durak::testing

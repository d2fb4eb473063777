// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: --help, --version, --seed N and --replay FILE, and what it refuses.
#include <gtest/gtest.h>

#include "app/command_line.h"
#include "game/version.h"

namespace durak {
namespace {

TEST(CommandLine, UnderstoodArguments) {
    EXPECT_TRUE(ParseCommandLine({}).error.empty());
    EXPECT_TRUE(ParseCommandLine({"--help"}).showHelp);
    EXPECT_TRUE(ParseCommandLine({"--version"}).showVersion);
    CommandLine c = ParseCommandLine({"--seed", "42"});
    ASSERT_TRUE(c.seed.has_value());
    EXPECT_EQ(*c.seed, 42u);
    EXPECT_EQ(*ParseCommandLine({"--seed=4294967295"}).seed, 4294967295u);
    EXPECT_EQ(*ParseCommandLine({"--seed", "0", "--version"}).seed, 0u);
}

TEST(CommandLine, BadArgumentsAreRefusedWithAMessage) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--seed"},
             {"--seed", "abc"},
             {"--seed", "-1"},
             {"--seed", "4294967296"},
             {"--seed="},
             {"--seed", "1", "--seed", "2"},
             {"--frobnicate"},
             {"seed"},
         }) {
        CommandLine c = ParseCommandLine(args);
        EXPECT_FALSE(c.error.empty()) << args.front() << (args.size() > 1 ? " " + args[1] : "");
    }
    EXPECT_NE(ParseCommandLine({"--bad"}).error.find("--bad"), std::string::npos);
}

TEST(CommandLine, UsageNamesEveryOption) {
    std::string usage = UsageText("durak");
    for (const char* option : {"--help", "--version", "--seed N", "--replay FILE"})
        EXPECT_NE(usage.find(option), std::string::npos);
}

// GNU's form: "name version" alone on the first line, then the copyright, the licence and the
// missing warranty, each on a line of its own.
TEST(CommandLine, VersionNoticeInTheGnuForm) {
    const std::string notice = VersionNotice("durak");
    EXPECT_EQ(notice.substr(0, notice.find('\n')), std::string("durak ") + kVersion);
    EXPECT_EQ(notice.back(), '\n');
    for (const char* line : {"\nCopyright (C) 2026 ",
                             "\nLicense GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>\n",
                             "\nThis is free software: you are free to change and redistribute it.\n",
                             "\nThere is NO WARRANTY, to the extent permitted by law.\n"})
        EXPECT_NE(notice.find(line), std::string::npos) << line;
}

// What the application object leaves over, program name first, and what the program makes of it.
TEST(CommandLine, ArgumentsLeftByTheApplicationObject) {
    struct Row {
        QStringList arguments;
        std::optional<std::uint32_t> seed;
        std::string replayFile;
        std::string error;  // a part of the message; empty when understood
    };
    for (const Row& r : std::vector<Row>{
             {{"durak"}, {}, "", ""},
             {{"/usr/games/durak", "-seed", "7"}, 7u, "", ""},
             {{"durak", "--replay", "/tmp/durak.LOG", "--seed=3"}, 3u, "/tmp/durak.LOG", ""},
             {{"durak", "--replay=игра.LOG"}, {}, "игра.LOG", ""},
             {{"durak", "--replay"}, {}, "", "после --replay нужно имя файла истории"},
             {{"durak", "--replay="}, {}, "", "после --replay нужно имя файла истории"},
             {{"durak", "--replay", "a", "--replay", "b"}, {}, "", "--replay указан дважды"},
             {{"durak", "--seed"}, {}, "", "после --seed нужно число"},
             {{"durak", "--seed", "12x"}, {}, "", "нужно целое число от 0 до 4294967295, а не «12x»"},
             // Options Qt did not take (here: no application object saw them) are the program's to refuse.
             {{"durak", "-style", "fusion"}, {}, "", "неизвестный параметр «-style»"},
             {{"durak", "--frob=1"}, {}, "", "неизвестный параметр «--frob=1»"},
             {{"durak", "-xyz"}, {}, "", "неизвестный параметр «-xyz»"},
             {{"durak", "lishnee"}, {}, "", "лишний аргумент «lishnee»"},
             {{"durak", "--version=2"}, {}, "", "version"},
         }) {
        const CommandLine c = ParseApplicationArguments(r.arguments);
        const std::string line = r.arguments.join(' ').toStdString();
        EXPECT_EQ(c.seed, r.seed) << line;
        EXPECT_EQ(c.replayFile, r.replayFile) << line;
        if (r.error.empty()) EXPECT_EQ(c.error, "") << line;
        else EXPECT_NE(c.error.find(r.error), std::string::npos) << line << ": " << c.error;
        // Only an unknown option or argument may be Qt's, to be read again after the application object.
        const bool unknown = r.error.find("неизвестный") == 0 || r.error.find("лишний") == 0;
        EXPECT_EQ(c.unknownArgument, unknown) << line;
    }
}

// Before there is a display, Qt's own options (with their values) are set aside and the rest judged.
TEST(CommandLine, QtOptionsSetAsideBeforeTheApplicationObject) {
    using Args = std::vector<std::string>;
    struct Row {
        Args args, rest;
    };
    for (const Row& r : std::vector<Row>{
             {{"-style", "fusion", "--seed", "4"}, {"--seed", "4"}},
             {{"--style=fusion", "-reverse", "-session", "1234_5"}, {}},
             {{"-display", ":1", "-platform", "offscreen", "--replay", "a.LOG"}, {"--replay", "a.LOG"}},
             {{"-qwindowtitle", "Дурак", "-bogus"}, {"-bogus"}},
             {{"-reverse=1"}, {"-reverse=1"}},  // takes no value
             {{"lishnee", "-style"}, {"lishnee"}},
         }) {
        EXPECT_EQ(WithoutQtOptions(r.args), r.rest);
    }
}

}  // namespace
}  // namespace durak

// The command line: --help, --version, --seed N and --replay FILE, and what it refuses.
#include <gtest/gtest.h>

#include "app/command_line.h"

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
    EXPECT_EQ(ParseCommandLine({"--replay", "old game.LOG"}).replayFile, "old game.LOG");
    EXPECT_EQ(ParseCommandLine({"--replay=/x/durak.LOG", "--seed", "3"}).replayFile, "/x/durak.LOG");
    EXPECT_EQ(ParseCommandLine({"--seed", "3"}).replayFile, "");
}

TEST(CommandLine, BadArgumentsAreRefusedWithAMessage) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--seed"},
             {"--seed", "abc"},
             {"--seed", "-1"},
             {"--seed", "4294967296"},
             {"--seed="},
             {"--seed", "1", "--seed", "2"},
             {"--replay"},
             {"--replay="},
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
    for (const char* option : {"--help", "--version", "--seed N", "--replay FILE"}) EXPECT_NE(usage.find(option), std::string::npos);
}

}  // namespace
}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// How the program ends, with real processes: the Exit command, the close button, ending
// signals and kill -9 after finished games; two copies sharing one settings file; a kill in the
// middle of the writes. Nothing the player has won may be lost.
#include <gtest/gtest.h>

#include <signal.h>

#include <QProcess>
#include <QStringList>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>

#include "files/ini_file.h"
#include "files/settings_store.h"
#include "tests/faults/fault_support.h"

namespace durak::faults {
namespace {

// Animation and sound off keep the games quick; the score stands at 10:5 of 15.
const std::string kStartSettings = "[Score]\nWins=10\nLoses=5\nGames=15\n[Main]\nAnimate=0\nSound=0\n";

struct Counters {
    int wins = 0, loses = 0, games = 0;
    bool operator==(const Counters&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Counters& c) {
    return out << c.wins << ":" << c.loses << " of " << c.games;
}

Counters OnDisk(const std::string& ini) {
    const IniFile file(ini);
    return {file.ReadInteger("Score", "Wins", -1), file.ReadInteger("Score", "Loses", -1),
            file.ReadInteger("Score", "Games", -1)};
}

// One copy of the program (the test helper) playing in the folder.
class Copy {
public:
    Copy(const TempFolder& dir, int games, const char* end, int seed) {
        process_.setProgram(QStringLiteral(DURAK_SESSION_HELPER));
        process_.setArguments({QString::fromStdString(dir.Root()), QString::number(games), QString::fromLatin1(end),
                               QString::number(seed)});
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start();
        EXPECT_TRUE(process_.waitForStarted(10000));
    }
    ~Copy() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(10000);
        }
    }

    // Its own finished games, once it says it is ready.
    Counters WaitUntilReady() {
        while (!process_.canReadLine()) {
            if (!process_.waitForReadyRead(30000)) {
                ADD_FAILURE() << "the copy never got ready";
                return {};
            }
        }
        std::istringstream line(process_.readLine().toStdString());
        std::string word;
        Counters own;
        line >> word >> own.wins >> own.loses >> own.games;
        EXPECT_EQ(word, "ready");
        return own;
    }
    void Signal(int signal) { ::kill(static_cast<pid_t>(process_.processId()), signal); }
    // True when it ended by itself with exit code 0.
    bool EndedCleanly() {
        EXPECT_TRUE(process_.waitForFinished(30000));
        return process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
    }

private:
    QProcess process_;
};

struct Ending {
    const char* name;
    const char* end;  // how the copy ends by itself: f10, close, or wait for the signal
    int signal;       // 0: none
    bool orderly;     // exit code 0 and the game in progress kept
};

class Endings : public ::testing::TestWithParam<Ending> {};

TEST_P(Endings, EveryFinishedGameIsOnDisk) {
    const Ending e = GetParam();
    TempFolder dir;
    WriteFile(dir.Path("durak.INI"), kStartSettings);
    Copy copy(dir, 3, e.end, 5);
    const Counters own = copy.WaitUntilReady();
    ASSERT_EQ(own.games, 3);
    if (e.signal) copy.Signal(e.signal);
    EXPECT_EQ(copy.EndedCleanly(), e.orderly);

    EXPECT_EQ(OnDisk(dir.Path("durak.INI")), (Counters{10 + own.wins, 5 + own.loses, 18}));
    const std::string history = IniFile(dir.Path("durak.LOG")).ReadString(kHistorySection, "History", "");
    EXPECT_EQ(history.substr(0, 1), "|") << "a game's record: " << history;
    EXPECT_EQ(std::filesystem::exists(dir.Path("durak.SAV")), e.orderly) << "the game in progress kept";
    if (e.orderly) {
        // The kept game is the one the record describes.
        EXPECT_NE(ReadFile(dir.Path("durak.SAV")).find("history=" + history + "\n"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Processes, Endings,
                         ::testing::Values(Ending{"F10", "f10", 0, true}, Ending{"CloseButton", "close", 0, true},
                                           Ending{"SIGTERM", "wait", SIGTERM, true},
                                           Ending{"SIGHUP", "wait", SIGHUP, true},
                                           Ending{"SIGINT", "wait", SIGINT, true},
                                           Ending{"KillNine", "wait", SIGKILL, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TwoCopies, BothCopiesGamesAreCounted) {
    TempFolder dir;
    WriteFile(dir.Path("durak.INI"), kStartSettings);
    Copy first(dir, 6, "close", 11);
    Copy second(dir, 5, "close", 12);
    const Counters a = first.WaitUntilReady();
    const Counters b = second.WaitUntilReady();
    EXPECT_TRUE(first.EndedCleanly());
    EXPECT_TRUE(second.EndedCleanly());
    EXPECT_EQ(a.games + b.games, 11);
    EXPECT_EQ(OnDisk(dir.Path("durak.INI")), (Counters{10 + a.wins + b.wins, 5 + a.loses + b.loses, 26}));
}

// Three copies at once, each writing at every game's end: the statistics add up as the score
// does, in all, per variant and for the level played, on top of what the file already held.
TEST(ThreeCopies, TheStatisticsAddUpAsTheScoreDoes) {
    TempFolder dir;
    WriteFile(dir.Path("durak.INI"), kStartSettings + "[Statistics]\nTransferGames=15\nTransferWins=10\n"
                                                      "TransferLosses=5\nAllGames=15\nAllWins=10\nAllLosses=5\n");
    Copy first(dir, 4, "close", 31);
    Copy second(dir, 3, "close", 32);
    Copy third(dir, 5, "close", 33);
    const Counters a = first.WaitUntilReady();
    const Counters b = second.WaitUntilReady();
    const Counters c = third.WaitUntilReady();
    EXPECT_TRUE(first.EndedCleanly());
    EXPECT_TRUE(second.EndedCleanly());
    EXPECT_TRUE(third.EndedCleanly());
    const Counters won{10 + a.wins + b.wins + c.wins, 5 + a.loses + b.loses + c.loses, 27};
    EXPECT_EQ(OnDisk(dir.Path("durak.INI")), won);
    const GameStatistics s = ReadStatistics(IniFile(dir.Path("durak.INI")));
    for (const StatisticsLine& line : {s.all, s.transfer, s.byLevel[kLevelNormal].all}) {
        EXPECT_EQ((Counters{line.wins, line.losses, line.games}), won);
        EXPECT_EQ(line.draws, 27 - won.wins - won.loses);
    }
    EXPECT_EQ(s.throwIn.games, 0);
}

TEST(KillDuringWrites, TheFileIsEitherTheOldOneOrTheNewOne) {
    TempFolder dir;
    WriteFile(dir.Path("durak.INI"), kStartSettings);
    std::mt19937 rng(3);
    Counters last{10, 5, 15};
    for (int round = 0; round < 4; ++round) {
        {
            Copy copy(dir, 1000000, "wait", 20 + round);  // games end, and are written, all the time
            // Once its first game is on disk, at a random moment of the writes that follow.
            for (int waited = 0; OnDisk(dir.Path("durak.INI")).games == last.games && waited < 3000; ++waited)
                ::usleep(10000);
            ::usleep(rng() % 200000);
            copy.Signal(SIGKILL);
            EXPECT_FALSE(copy.EndedCleanly());
        }
        const std::string text = ReadFile(dir.Path("durak.INI"));
        const Counters now = OnDisk(dir.Path("durak.INI"));
        EXPECT_NE(text.find("[Resume]\nContinue=1\n"), std::string::npos) << "a cut file:\n" << text;
        EXPECT_EQ(now.wins + now.loses <= now.games, true) << now;
        EXPECT_GE(now.games, last.games) << "games were lost";
        EXPECT_GE(now.wins, last.wins);
        EXPECT_GE(now.loses, last.loses);
        last = now;
    }
    EXPECT_GT(last.games, 15) << "no game ended before the kills";
}

}  // namespace
}  // namespace durak::faults

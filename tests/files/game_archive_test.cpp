// SPDX-License-Identifier: GPL-3.0-or-later
// The archive of finished games: its lines checked when read, games added under the settings
// lock and put in place whole, the last thousand kept; and history files holding several games.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "files/game_archive.h"
#include "files/history_file.h"
#include "files/ini_file.h"
#include "files/shared_settings.h"
#include "game/replay.h"
#include "tests/support/temp_folder.h"

namespace durak::testing {
namespace {

namespace fs = std::filesystem;

// A record writes a card as the character 48 above its number, so card 1 is '1' and card 36 is
// 'T'. The same shift writes counts, which is why a hand of the whole deck begins with T[ in the
// records below.
std::string AllCards() {
    std::string cards;
    for (int c = 1; c <= kCardsInDeck; ++c) cards += static_cast<char>(c + 48);
    return cards;
}

// The shortest finished games: the whole deck dealt to one side, the stock empty; the side
// without cards has won.
const std::string kLost = "|1|T[" + AllCards() + "]0[]0";
// The player's hand comes first and the computer's second. With 0[] in front the player is out of
// cards and has won; kLost has the two the other way round.
const std::string kWon = "|1|0[]T[" + AllCards() + "]0";
// Trump 6♥, two bouts, not finished.
const std::string kUnfinished =
    "|:|6[49;<=>]6[123CD?]Hh4|6[9;<=>T]7[123CD?4]Gh9c?|6[;<=>TL]6[123CD4]Fc1hLc2|6[;<=>TS]7[3CD421L]E";

// A line must survive being written and read back, and a line with one wrong field must be refused
// as a whole.
TEST(GameArchive, ALineIsCheckedFieldByFieldAndAgainstItsRecord) {
    ASSERT_TRUE(ReadReplay(kLost).finished && ReadReplay(kWon).finished);
    // The fourth value is the outcome: 2 is written as “loss” and 1 as “win”. It has to agree with
    // the record, so kLost goes with 2 and kWon with 1.
    const ArchivedGame lost{"2026-12-16", true, kLevelNormal, 2, kLost};
    const ArchivedGame won{"2000-02-29", false, kLevelEasy, 1, kWon};
    EXPECT_EQ(FormatArchiveLine(lost), "2026-12-16 transfer normal loss " + kLost);
    EXPECT_EQ(FormatArchiveLine(won), "2000-02-29 throwin easy win " + kWon);
    for (const ArchivedGame& g : {lost, won, ArchivedGame{"2026-01-31", true, kLevelStrong, 2, kLost}})
        EXPECT_EQ(ParseArchiveLine(FormatArchiveLine(g)), g) << FormatArchiveLine(g);

    struct Bad {
        const char* why;
        std::string line;
    };
    // Each row spoils one thing in a line that is otherwise good. 2026-02-30 has the shape of a
    // date but is no day, unlike the leap day 2000-02-29 accepted above. “win” beside kLost is
    // well formed too, and fails only against the record.
    for (const Bad& b : std::vector<Bad>{
             {"no such day", "2026-02-30 transfer normal loss " + kLost},
             {"not a date", "yesterday transfer normal loss " + kLost},
             {"variant", "2026-12-16 both normal loss " + kLost},
             {"level", "2026-12-16 transfer 1 loss " + kLost},
             {"result", "2026-12-16 transfer normal lost " + kLost},
             {"the result is not the record's", "2026-12-16 transfer normal win " + kLost},
             {"unfinished", "2026-12-16 transfer normal loss " + kUnfinished},
             {"damaged record", "2026-12-16 transfer normal loss " + kLost.substr(0, kLost.size() - 3)},
             {"a field too many", "2026-12-16 transfer normal loss " + kLost + " x"},
             {"two spaces", "2026-12-16  transfer normal loss " + kLost},
             {"no record", "2026-12-16 transfer normal loss"},
             {"nothing", ""},
         })
        EXPECT_EQ(ParseArchiveLine(b.line), std::nullopt) << b.why;
}

TEST(GameArchive, ReadingSkipsDamagedLinesAndComments) {
    TempFolder folder;
    const std::string path = folder.Path("durak.GAMES");
    EXPECT_TRUE(ReadGameArchive(path).empty()) << "no file";
    // Two good lines stand among a comment, garbage, an empty line and a record cut after nine
    // characters. Both must come back in file order, the first without its carriage return and the
    // last although no line end follows it.
    WriteFile(path, "# a comment\r\n2026-12-15 transfer normal loss " + kLost + "\r\n2026-12-15 garbage\r\n\r\n" +
                        "2026-12-16 throwin strong win " + kWon.substr(0, 9) + "\r\n" +
                        "2026-12-16 throwin strong win " + kWon);  // no line end at the end
    const std::vector<ArchivedGame> games = ReadGameArchive(path);
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0], (ArchivedGame{"2026-12-15", true, kLevelNormal, 2, kLost}));
    EXPECT_EQ(games[1], (ArchivedGame{"2026-12-16", false, kLevelStrong, 1, kWon}));
}

TEST(GameArchive, AddingKeepsTheLastThousandGamesAndDropsDamagedLines) {
    TempFolder folder;
    const std::string path = folder.Path("durak.GAMES");
    AppendToGameArchive(folder.Path("durak.INI"), path, {{"2020-01-01", true, kLevelNormal, 2, kLost}});
    EXPECT_EQ(ReadGameArchive(path).size(), 1u) << "made when missing";

    // The file starts at the limit, with a damaged line on top. Two games added make the limit
    // plus two, so the two oldest go and the size stays at kArchiveLimit; the damaged line takes
    // up no place.
    std::string text = "damaged line\n";
    for (std::size_t i = 0; i < kArchiveLimit; ++i) text += "2020-01-01 transfer normal loss " + kLost + "\n";
    WriteFile(path, text);
    const std::vector<ArchivedGame> added = {{"2026-12-16", false, kLevelEasy, 1, kWon},
                                             {"2026-12-17", true, kLevelStrong, 2, kLost}};
    AppendToGameArchive(folder.Path("durak.INI"), path, added);
    const std::vector<ArchivedGame> games = ReadGameArchive(path);
    ASSERT_EQ(games.size(), kArchiveLimit);
    EXPECT_EQ(games.front().date, "2020-01-01");
    EXPECT_EQ(std::vector<ArchivedGame>(games.end() - 2, games.end()), added) << "the new ones last";
    EXPECT_EQ(ReadFile(path).find("damaged"), std::string::npos);
    // Nothing but the archive and the lock may remain: a leftover temporary file would show here,
    // and so would a settings file, since its path serves to name the lock.
    for (const auto& entry : fs::directory_iterator(folder.Root()))
        EXPECT_TRUE(entry.path().filename() == "durak.GAMES" || entry.path().filename() == "durak.INI.lock")
            << "left behind: " << entry.path();
}

TEST(GameArchive, AFileThatCannotBeReplacedIsLeftAsItWas) {
    TempFolder folder;
    const ArchivedGame game{"2026-12-16", true, kLevelNormal, 2, kLost};
    // A folder in its place: neither read as empty nor written over.
    fs::create_directory(folder.Path("folder.GAMES"));
    // Taking the folder for a missing archive would mean starting a new one in its place, so the
    // call has to throw.
    EXPECT_THROW(AppendToGameArchive(folder.Path("durak.INI"), folder.Path("folder.GAMES"), {game}), IniWriteError);
    EXPECT_TRUE(fs::is_directory(folder.Path("folder.GAMES")));
    // A file the player made read-only.
    const std::string readOnly = folder.Path("read-only.GAMES");
    WriteFile(readOnly, "2020-01-01 transfer normal loss " + kLost + "\n");
    ::chmod(readOnly.c_str(), 0444);
    // On POSIX a rename over a file asks for write permission on its folder, not on the file, so
    // mode 0444 alone would not stop a replacement. The call must refuse, and the old line must
    // still be there.
    EXPECT_THROW(AppendToGameArchive(folder.Path("durak.INI"), readOnly, {game}), IniWriteError);
    EXPECT_EQ(ReadFile(readOnly), "2020-01-01 transfer normal loss " + kLost + "\n");
}

TEST(GameArchive, AGameIsAddedOnlyOnceTheSettingsLockIsFree) {
    TempFolder folder;
    const std::string settings = folder.Path("durak.INI"), path = folder.Path("durak.GAMES");
    std::atomic<bool> done = false;
    // Declared outside the block so that it can be joined after the lock is let go. Joining inside
    // would wait for ever, as the writer is itself waiting for that lock.
    std::thread writer;
    {
        SettingsLock held(settings);
        writer = std::thread([&] {
            AppendToGameArchive(settings, path, {{"2026-12-16", true, kLevelNormal, 2, kLost}});
            done = true;
        });
        // Gives the writer time to start and reach the lock. A slow start cannot make the test
        // fail; it only makes the two checks below prove less.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_FALSE(done) << "waits for the lock";
        EXPECT_FALSE(fs::exists(path));
    }
    writer.join();
    EXPECT_EQ(ReadGameArchive(path).size(), 1u);
}

TEST(HistoryFile, EveryGameOfEverySectionAndKeyIsReadWithItsEnd) {
    const std::string section = "[This file contain players history, please attach it to letter when mailing]";
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> games;
    };
    // Games joined on one line are parted even when the middle one is cut short, and the damaged
    // piece is kept as an entry of its own. The key may be in small letters with spaces around the
    // sign. History under another section is passed over, and finding none is not an error.
    for (const Case& c : std::vector<Case>{
             {"one game", section + "\nHistory=" + kLost + "\n", {kLost}},
             {"two games on one line", section + "\nHistory=" + kLost + kUnfinished + "\n", {kLost, kUnfinished}},
             {"three on one line, the middle damaged",
              section + "\nHistory=" + kWon + kUnfinished.substr(0, 30) + kLost + "\n",
              {kWon, kUnfinished.substr(0, 30), kLost}},
             {"two sections", section + "\r\nHistory=" + kWon + "\r\n[Other]\r\nHistory=x\r\n" + section +
                                  "\r\nhistory = " + kLost + "\r\n",
              {kWon, kLost}},
             {"two keys in one section, a byte-order mark", "\xEF\xBB\xBF" + section + "\nHistory=" + kUnfinished +
                                                               "\nHistory=" + kWon + "\n",
              {kUnfinished, kWon}},
             {"no history", "[Other]\nHistory=" + kLost + "\n", {}},
         }) {
        TempFolder folder;
        WriteFile(folder.Path("durak.LOG"), c.text);
        const HistoryFileContent content = ReadHistoryFile(folder.Path("durak.LOG"));
        EXPECT_EQ(content.error, 0) << c.name;
        EXPECT_EQ(HistoryGames(content), c.games) << c.name;
    }
    for (const std::string& whole : {kLost, kWon})
        EXPECT_TRUE(ReadReplay(whole).finished && ReadReplay(whole).error.empty());
}

// No language is installed in this test, so the expected messages are the Russian source texts;
// the reason after the colon is the system's own.
TEST(HistoryFile, AFileThatCannotBeReadSaysWhy) {
    TempFolder folder;
    WriteFile(folder.Path("plain"), "x");
    fs::create_directory(folder.Path("folder"));
    // The link points to itself, so opening it fails for a reason other than a missing file, and
    // the message must carry that reason.
    fs::create_symlink("loop", folder.Path("loop"));
    EXPECT_EQ(ReplayFileProblem(folder.Path("plain")), "");
    EXPECT_EQ(ReplayFileProblem(folder.Path("folder")), "«" + folder.Path("folder") + "» — это папка, а не файл истории");
    EXPECT_EQ(ReplayFileProblem(folder.Path("missing")),
              "не удалось прочитать файл истории «" + folder.Path("missing") + "»: No such file or directory");
    EXPECT_EQ(ReplayFileProblem(folder.Path("loop")),
              "не удалось прочитать файл истории «" + folder.Path("loop") + "»: Too many levels of symbolic links");
    EXPECT_EQ(ReadHistoryFile(folder.Path("folder")).error, EISDIR);
}

}  // namespace
}  // namespace durak::testing

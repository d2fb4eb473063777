// SPDX-License-Identifier: GPL-3.0-or-later
// Faults of the platform around the game: a missing picture, missing sounds or no sound device,
// and a settings folder that cannot be written at exit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <filesystem>
#include <optional>
#include <set>

#include <sys/stat.h>

#include "app/application.h"
#include "app/main_window.h"
#include "files/saved_game_claim.h"
#include "files/shared_settings.h"
#include "sound/sound_player.h"
#include "game/invariant.h"
#include "game/random.h"
#include "tests/faults/fault_support.h"
#include "tools/autoplay/mouse_player.h"
#include "view/pictures.h"

// The picture resources are registered by name, outside any namespace.
static void UnregisterPictures() { Q_CLEANUP_RESOURCE(pictures); }
static void RegisterPictures() { Q_INIT_RESOURCE(pictures); }

namespace durak::faults {
namespace {

constexpr CalendarDate kCurrentDate{2000, 6, 1};

StartOptions OptionsIn(const TempFolder& dir, const std::string& exe) {
    StartOptions options;
    options.exePath = exe;
    options.programFolder = QString::fromStdString(dir.Root());
    options.today = kCurrentDate;
    options.seed = 3;
    options.fallbackDir = dir.Path("fallback");
    return options;
}

// Runs the program's whole life; once the loop runs, beforeExit runs and the main window closes.
int RunAndClose(const StartOptions& options, Dialogs& dialogs, const std::function<void()>& beforeExit = {}) {
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<TForm1*>(w)) form->close();
        if (beforeExit) beforeExit();
        QApplication::quit();
    });
    return RunApplication(options, dialogs);
}

TEST(MissingPicture, LoadingItThrowsAndNamesIt) {
    try {
        LoadPicture(QStringLiteral("NOSUCHPICTURE"));
        FAIL() << "no error";
    } catch (const PictureLoadError& e) {
        EXPECT_EQ(e.Resource(), "NOSUCHPICTURE");
    }
}

TEST(MissingPicture, StartUpShowsOneErrorBoxAndEndsCleanly) {
    LoadPicture(QStringLiteral("FACEOFF"));  // the resources are registered before they are taken away
    UnregisterPictures();
    TempFolder dir;
    ScriptedDialogs dialogs;
    const int code = RunAndClose(OptionsIn(dir, dir.Path("durak")), dialogs);
    RegisterPictures();

    EXPECT_EQ(code, 0);
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_TRUE(dialogs.errors[0].contains(QStringLiteral("FACEOFF"))) << dialogs.errors[0].toStdString();
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty() ||
                std::none_of(QApplication::topLevelWidgets().begin(), QApplication::topLevelWidgets().end(),
                             [](QWidget* w) { return qobject_cast<TForm1*>(w) != nullptr; }))
        << "the main window outlived the failed start";
    EXPECT_FALSE(std::filesystem::exists(dir.Path("durak.INI"))) << "nothing is written after a failed start";
}

TEST(MissingSounds, EachSoundBeepsAndNothingWaits) {
    TempFolder dir;  // no wave files in it
    SoundPlayer player(QString::fromStdString(dir.Root()));
    int beeps = 0;
    player.SetBeep([&] { ++beeps; });
    for (const char* name : {"bito.wav", "take.wav", "fromkol.wav", "falldown.wav"}) {
        player.Play(name, true);
        player.Play(name, false);
    }
    EXPECT_EQ(beeps, 8);
}

// A whole game with the sound on: the wave files missing, or present without a sound device.
struct SoundCase {
    const char* name;
    bool filesPresent;
};

void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.name; }

class SoundFault : public ::testing::TestWithParam<SoundCase> {};

TEST_P(SoundFault, TheGamePlaysToItsEnd) {
    TempFolder empty;
    // The build puts the wave files beside the programs, this test among them.
    const QString folder =
        GetParam().filesPresent ? QCoreApplication::applicationDirPath() : QString::fromStdString(empty.Root());
    if (GetParam().filesPresent) {
        ASSERT_TRUE(std::filesystem::exists((QCoreApplication::applicationDirPath() + "/falldown.wav").toStdString()));
        if (SoundPlayer(folder).HasOutput()) GTEST_SKIP() << "this machine has a sound device";
    }
    ScriptedDialogs dialogs;
    TForm1 form(dialogs, folder, 5);
    form.cfg.CfgSound = true;
    form.cfg.CfgAnimate = true;
    form.show();
    SeededRandom rng(5);
    std::string fault;
    autoplay::PlayOptions options;
    options.maxEvents = 100000;
    options.afterEvent = [&](const char*) {
        if (fault.empty()) fault = CheckInvariant(form.state);
    };
    const autoplay::PlayStats stats = autoplay::PlayOneGame(form, rng, options);
    EXPECT_TRUE(stats.ended);
    EXPECT_EQ(fault, "");
}

INSTANTIATE_TEST_SUITE_P(Sounds, SoundFault,
                         ::testing::Values(SoundCase{"FilesMissing", false}, SoundCase{"NoSoundDevice", true}),
                         [](const ::testing::TestParamInfo<SoundCase>& info) { return std::string(info.param.name); });

TEST(UnwritableSettings, AFolderUnderARegularFileGivesOneBoxAndACleanExit) {
    TempFolder dir;
    WriteFile(dir.Path("blocker"), "a file, not a folder");
    StartOptions options = OptionsIn(dir, dir.Path("blocker/durak"));
    options.fallbackDir = dir.Path("blocker/config");
    ScriptedDialogs dialogs;
    EXPECT_EQ(RunAndClose(options, dialogs), 0);
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_TRUE(dialogs.errors[0].contains(QStringLiteral("durak.INI"))) << dialogs.errors[0].toStdString();
    EXPECT_EQ(ReadFile(dir.Path("blocker")), "a file, not a folder");
}

TEST(UnwritableSettings, AFailedWriteAtExitGivesOneBoxAndLeavesTheOldFilesIntact) {
    TempFolder dir;
    const std::string oldSettings = "[Score]\nWins=3\nLoses=4\nGames=7\n[Adv]\nFrames=9\n";
    const std::string oldHistory = "[H]\nHistory=old\n";
    WriteFile(dir.Path("durak.INI"), oldSettings);
    WriteFile(dir.Path("durak.LOG"), oldHistory);
    ScriptedDialogs dialogs;
    std::optional<FullDisk> full;
    EXPECT_EQ(RunAndClose(OptionsIn(dir, dir.Path("durak")), dialogs, [&] { full.emplace(); }), 0);
    full.reset();

    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_TRUE(dialogs.errors[0].contains(QStringLiteral("durak.INI"))) << dialogs.errors[0].toStdString();
    EXPECT_EQ(ReadFile(dir.Path("durak.INI")), oldSettings);
    EXPECT_EQ(ReadFile(dir.Path("durak.LOG")), oldHistory);
    int files = 0;
    // The lock files that copies sharing the settings and the kept game take turns on are no leftovers.
    for (const auto& entry : std::filesystem::directory_iterator(dir.Root()))
        files += entry.path() != SettingsLock::PathFor(dir.Path("durak.INI")) &&
                 entry.path() != SavedGameClaim::PathFor(dir.Path("durak.SAV"));
    EXPECT_EQ(files, 2) << "a temporary file was left behind";
}

struct NotAFile {
    const char* name;
    const char* file;   // durak.INI or durak.LOG
    const char* links;  // where the link goes; nullptr: a named pipe
};

void PrintTo(const NotAFile& c, std::ostream* os) { *os << c.name; }

class SettingsNotAFile : public ::testing::TestWithParam<NotAFile> {};

// A device or a pipe in the place of a file neither blocks start-up or exit nor is read for ever:
// the program starts with what it has and says at exit which file it could not write, and why.
TEST_P(SettingsNotAFile, StartsAndEndsWithOneBoxNamingIt) {
    TempFolder dir;
    const std::string path = dir.Path(GetParam().file);
    if (GetParam().links) ASSERT_EQ(::symlink(GetParam().links, path.c_str()), 0);
    else ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    ScriptedDialogs dialogs;
    std::optional<Settings> started;
    EXPECT_EQ(RunAndClose(OptionsIn(dir, dir.Path("durak")), dialogs,
                          [&] {
                              for (QWidget* w : QApplication::topLevelWidgets())
                                  if (auto* form = qobject_cast<TForm1*>(w)) started = form->cfg;
                          }),
              0);
    ASSERT_TRUE(started.has_value());
    EXPECT_EQ(started->CfgFrames, Settings{}.CfgFrames);
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_EQ(dialogs.errors[0].toStdString(), "Не удалось записать файл " + path + "\nэто не обычный файл");
    struct stat st {};
    ASSERT_EQ(::lstat(path.c_str(), &st), 0);
    EXPECT_TRUE(GetParam().links ? S_ISLNK(st.st_mode) : S_ISFIFO(st.st_mode));
}

INSTANTIATE_TEST_SUITE_P(Files, SettingsNotAFile,
                         ::testing::Values(NotAFile{"SettingsPipe", "durak.INI", nullptr},
                                           NotAFile{"SettingsZero", "durak.INI", "/dev/zero"},
                                           NotAFile{"HistoryPipe", "durak.LOG", nullptr},
                                           NotAFile{"HistoryRandom", "durak.LOG", "/dev/urandom"}),
                         [](const ::testing::TestParamInfo<NotAFile>& info) { return std::string(info.param.name); });

// A kill in the middle of the write at exit leaves a temporary file; the next start removes it,
// and nothing else (the game left unfinished at this exit is kept in durak.SAV).
TEST(InterruptedWrite, TheNextStartRemovesItsLeftovers) {
    TempFolder dir;
    for (const char* name : {".durak-temp.durak.INI.Xy12Ab", ".durak-temp.durak.LOG.000000", "durak.INI.lock", "notes.txt"})
        WriteFile(dir.Path(name), "left");
    ScriptedDialogs dialogs;
    EXPECT_EQ(RunAndClose(OptionsIn(dir, dir.Path("durak")), dialogs), 0);
    EXPECT_TRUE(dialogs.errors.empty());
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Root())) names.insert(entry.path().filename());
    EXPECT_EQ(names, (std::set<std::string>{"durak.INI", "durak.INI.lock", "durak.LOG", "durak.SAV", "durak.SAV.lock",
                                            "notes.txt"}));
}

}  // namespace
}  // namespace durak::faults

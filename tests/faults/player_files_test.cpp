// SPDX-License-Identifier: GPL-3.0-or-later
// The player's files around a whole run of the program: names that look like our temporary
// files, a pipe or a device in a file's place, a lock another copy never lets go, a settings
// file that cannot be written. Nothing may hang, and no file may cost another.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <filesystem>
#include <cstring>
#include <functional>
#include <optional>

#include "app/application.h"
#include "app/main_window.h"
#include "app/replay_viewer.h"
#include "files/ini_file.h"
#include "files/shared_settings.h"
#include "tests/faults/fault_support.h"
#include "tests/support/hang_guard.h"

namespace durak::faults {
namespace {

namespace fs = std::filesystem;
using testing::HangGuard;

constexpr CalendarDate kCurrentDate{2000, 6, 1};

StartOptions OptionsIn(const TempFolder& dir) {
    StartOptions options;
    options.exePath = dir.Path("durak");
    options.programFolder = QString::fromStdString(dir.Root());
    options.today = kCurrentDate;
    options.seed = 3;
    options.fallbackDir = dir.Path("fallback");
    return options;
}

TForm1* MainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<TForm1*>(w)) return form;
    return nullptr;
}

// The program's whole life under a guard; once the loop runs, act runs with the main window,
// then the window closes, unless act returned true: it has asked the program to end itself.
int RunGuarded(const char* what, const StartOptions& options, Dialogs& dialogs,
               const std::function<bool(TForm1&)>& act = {}) {
    HangGuard guard(what);
    QTimer::singleShot(0, [&] {
        TForm1* form = MainWindow();
        if (act && form && act(*form)) return;
        if (form) form->close();
    });
    return RunApplication(options, dialogs);
}

TEST(PlayerFiles, TheStartUpRemovesOnlyOurOwnLeftovers) {
    struct Name {
        const char* name;
        bool stays;
    };
    const Name names[] = {
        {"durak.INI.backup", true},
        {"durak.INI.old123", true},
        {"durak.LOG.before", true},
        {"durak.SAV.myOwn1", true},
        {"durak.INI.Xy12Ab", true},  // six letters and digits, as a temporary file once was named
        {".durak-temp.durak.INI.Xy12Ab", false},
        {".durak-temp.durak.LOG.000000", false},
        {".durak-temp.durak.SAV.a1B2c3", false},
    };
    TempFolder dir;
    for (const Name& n : names) WriteFile(dir.Path(n.name), "the player's");
    ScriptedDialogs dialogs;
    EXPECT_EQ(RunGuarded("start and exit", OptionsIn(dir), dialogs), 0);
    EXPECT_TRUE(dialogs.errors.empty());
    for (const Name& n : names) EXPECT_EQ(fs::exists(dir.Path(n.name)), n.stays) << n.name;
    for (const auto& entry : fs::directory_iterator(dir.Root()))
        EXPECT_NE(entry.path().filename().string().rfind(".durak-temp.", 0), 0u) << "left behind: " << entry.path();
}

// A pipe or a device in the place of the kept game or the history: the start-up, the viewer of
// the last game and the exit each answer at once, and the thing is left as it was.
struct InPlace {
    const char* name;
    const char* file;
    const char* links;  // where the link goes; nullptr: a named pipe
    bool openViewer;    // the player asks for the last game's viewer
};

void PrintTo(const InPlace& c, std::ostream* os) { *os << c.name; }

class NotARegularFile : public ::testing::TestWithParam<InPlace> {};

TEST_P(NotARegularFile, NothingWaitsOnIt) {
    TempFolder dir;
    const std::string path = dir.Path(GetParam().file);
    if (GetParam().links) ASSERT_EQ(::symlink(GetParam().links, path.c_str()), 0);
    else ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    ScriptedDialogs dialogs;
    bool newDeal = false;
    EXPECT_EQ(RunGuarded(GetParam().name, OptionsIn(dir), dialogs,
                         [&](TForm1& form) {
                             newDeal = form.state.GameInProgress;
                             if (GetParam().openViewer) form.GameReplayClick();
                             return false;
                         }),
              0);
    EXPECT_TRUE(newDeal);
    struct stat st {};
    ASSERT_EQ(::lstat(path.c_str(), &st), 0);
    EXPECT_TRUE(GetParam().links ? S_ISLNK(st.st_mode) : S_ISFIFO(st.st_mode)) << "left as it was";
    // The exit says which file it could not write.
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_TRUE(dialogs.errors[0].contains(QString::fromStdString(path))) << dialogs.errors[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Files, NotARegularFile,
                         ::testing::Values(InPlace{"SavedGamePipe", "durak.SAV", nullptr, false},
                                           InPlace{"SavedGameZero", "durak.SAV", "/dev/zero", false},
                                           InPlace{"SavedGameRandom", "durak.SAV", "/dev/urandom", false},
                                           InPlace{"ViewedHistoryPipe", "durak.LOG", nullptr, true},
                                           InPlace{"ViewedHistoryZero", "durak.LOG", "/dev/zero", true}),
                         [](const ::testing::TestParamInfo<InPlace>& info) { return std::string(info.param.name); });

TEST(PlayerFiles, TheViewerOfAFileGivenOnTheCommandLineAnswersAtOnce) {
    for (const char* source : {"pipe", "/dev/zero", "/dev/urandom"}) {
        SCOPED_TRACE(source);
        TempFolder dir;
        std::string path = source;
        if (path == "pipe") {
            path = dir.Path("game.LOG");
            ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
        }
        QString error;
        HangGuard guard(std::string("--replay ") + source);
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* label = w->findChild<QLabel*>(QStringLiteral("RecordError")); label && w->isVisible())
                    error = label->text();
            QApplication::closeAllWindows();
            QApplication::quit();
        });
        EXPECT_EQ(RunReplayViewer(path, dir.Path("durak"), false), 0);
        EXPECT_FALSE(error.isEmpty()) << "the viewer says the file cannot be read";
    }
}

// Held by a process that never lets go: here, an open file description of the test's own.
class HeldLock {
public:
    explicit HeldLock(const std::string& settingsFile)
        : fd_(::open(SettingsLock::PathFor(settingsFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0);
    }
    ~HeldLock() { ::close(fd_); }

private:
    int fd_;
};

// The settings cannot be written at exit: the history and the game in progress are written all
// the same, and the failure is told in Russian with the file and the reason: in a box after the
// Exit command, on stderr after an ending signal (nobody may be there to click).
struct ExitCase {
    const char* name;
    bool readOnly;  // else the lock is held by another copy
    bool bySignal;
};

void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }

class SettingsNotWritten : public ::testing::TestWithParam<ExitCase> {};

TEST_P(SettingsNotWritten, TheOtherFilesAreWrittenAndTheFailureTold) {
    TempFolder dir;
    const std::string ini = dir.Path("durak.INI");
    const std::string old = "[Score]\nWins=3\nLoses=4\nGames=7\n";
    WriteFile(ini, old);
    if (GetParam().readOnly) ASSERT_EQ(::chmod(ini.c_str(), 0444), 0);
    std::optional<HeldLock> held;
    if (!GetParam().readOnly) held.emplace(ini);
    ScriptedDialogs dialogs;
    std::string history;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(RunGuarded(GetParam().name, OptionsIn(dir), dialogs,
                         [&](TForm1& form) {
                             form.FinishRunningFlight();
                             history = form.state.MoveHistory;
                             if (GetParam().bySignal) ::raise(SIGTERM);
                             return GetParam().bySignal;
                         }),
              0);
    const std::string err = ::testing::internal::GetCapturedStderr();
    held.reset();

    EXPECT_EQ(ReadFile(ini), old);
    ASSERT_FALSE(history.empty());
    EXPECT_NE(ReadFile(dir.Path("durak.LOG")).find("History=" + history), std::string::npos) << "the history written";
    EXPECT_NE(ReadFile(dir.Path("durak.SAV")).find("history=" + history + "\n"), std::string::npos)
        << "the game in progress kept";
    const std::string reason = GetParam().readOnly ? std::strerror(EACCES) : kSettingsBusyReason;
    const std::string told = "Не удалось записать файл " + ini + "\n" + reason;
    if (GetParam().bySignal) {
        EXPECT_TRUE(dialogs.errors.empty()) << "no box waits for a click after a signal";
        EXPECT_NE(err.find(told), std::string::npos) << err;
    } else {
        ASSERT_EQ(dialogs.errors.size(), 1u);
        EXPECT_EQ(dialogs.errors[0].toStdString(), told);
    }
}

INSTANTIATE_TEST_SUITE_P(Exits, SettingsNotWritten,
                         ::testing::Values(ExitCase{"ReadOnlyByExit", true, false},
                                           ExitCase{"ReadOnlyBySignal", true, true},
                                           ExitCase{"LockHeldByExit", false, false},
                                           ExitCase{"LockHeldBySignal", false, true}),
                         [](const ::testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace durak::faults

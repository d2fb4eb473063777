// SPDX-License-Identifier: GPL-3.0-or-later
// The entry point: the command line, then the program's life in the shell.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/command_line.h"
#include "app/interface_language.h"
#include "app/start_language.h"
#include "dialogs/dialogs.h"
#include "files/history_file.h"
#include "files/install_layout.h"
#include "files/settings_store.h"
#include "app/program_icon.h"
#include "app/replay_viewer.h"
#include "game/version.h"

namespace {

// Start-up timing (bench/startup.sh): DURAK_TODAY=YYYY-MM-DD stands in for today's date, and
// DURAK_EXIT_AT_FIRST_PAINT=1 prints the clock when the table is first painted, then quits.
class FirstPaintProbe : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!done_ && event->type() == QEvent::Paint && watched->inherits("durak::TableWidget")) {
            done_ = true;
            QTimer::singleShot(0, [] {
                timespec now{};
                clock_gettime(CLOCK_REALTIME, &now);
                std::printf("first-paint %lld%09ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec);
                std::fflush(stdout);
                QApplication::closeAllWindows();
                QApplication::quit();
            });
        }
        return false;
    }

private:
    bool done_ = false;
};

void PrintUsageError(const std::string& error) {
    std::fprintf(stderr, "%s\n%s", error.c_str(), durak::UsageText("durak").c_str());
}

// Answers --help and --version; false when the line asks for neither.
bool PrintRequestedText(const durak::CommandLine& cl) {
    if (cl.showHelp) std::fputs(durak::UsageText("durak").c_str(), stdout);
    else if (cl.showVersion) std::fputs(durak::VersionNotice("durak").c_str(), stdout);
    return cl.showHelp || cl.showVersion;
}

// The running program's own file, links resolved, as the application object would name it.
std::string ProgramFile(const char* argv0) {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::absolute(argv0, ec).string() : self.string();
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // The interface's language comes first: the command line's own texts are told in it.
    const std::string programFile = ProgramFile(argv[0]);
    const durak::InstallLayout startLayout =
        durak::FindInstallLayout(QFileInfo(QString::fromStdString(programFile)).absolutePath());
    const std::string language =
        durak::StartLanguage(args, durak::SettingsFileToRead(programFile, startLayout.installed));
    std::optional<durak::WordsBeforeApplication> earlyWords(std::in_place, language, startLayout.dataFolder);

    // Text requests and mistakes in the program's own options are answered before the application
    // object, so they need no display; an unknown option may be Qt's and waits for it.
    std::string replayFile;
    if (const durak::CommandLine early = durak::ParseCommandLine(args);
        !early.error.empty() && !early.unknownArgument) {
        PrintUsageError(early.error);
        return 2;
    } else if (early.error.empty() && PrintRequestedText(early)) {
        return 0;
    } else if (early.unknownArgument) {
        // What is left once Qt's own options are taken out is refused here, display or not.
        const durak::CommandLine ours = durak::ParseCommandLine(durak::WithoutQtOptions(args));
        if (!ours.error.empty()) {
            PrintUsageError(ours.error);
            return 2;
        }
        replayFile = ours.replayFile;
    } else {
        replayFile = early.replayFile;
    }
    // A history file that cannot be read is reported here, without a window or a display.
    if (const std::string problem = replayFile.empty() ? std::string() : durak::ReplayFileProblem(replayFile);
        !problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 1;
    }

    QApplication::setApplicationName(QStringLiteral("durak"));
    QApplication::setApplicationVersion(QString::fromLatin1(durak::kVersionText));
    QGuiApplication::setDesktopFileName(QStringLiteral("durak"));
    // The application object takes Qt's own options (-style, -platform, -display, -reverse, -session ...)
    // out of the arguments; the rest are the program's.
    QApplication app(argc, argv);
    // Our catalogue, Qt's own texts and the engine's words, for the whole run.
    earlyWords.reset();
    durak::InterfaceLanguage interfaceLanguage;
    interfaceLanguage.Use(QString::fromStdString(language), startLayout.dataFolder);
    const durak::CommandLine cl = durak::ParseApplicationArguments(QApplication::arguments());
    if (!cl.error.empty()) {
        PrintUsageError(cl.error);
        return 2;
    }
    if (PrintRequestedText(cl)) return 0;
    QApplication::setWindowIcon(durak::ProgramIcon());

    const durak::InstallLayout layout =
        durak::FindInstallLayout(QFileInfo(QApplication::applicationFilePath()).absolutePath());
    const std::string exePath = QFileInfo(QApplication::applicationFilePath()).absoluteFilePath().toStdString();
    FirstPaintProbe probe;
    if (qEnvironmentVariableIntValue("DURAK_EXIT_AT_FIRST_PAINT") == 1) app.installEventFilter(&probe);
    if (!cl.replayFile.empty()) return durak::RunReplayViewer(cl.replayFile, exePath, layout.installed);

    durak::StartOptions options;
    options.exePath = exePath;
    options.programFolder = layout.dataFolder;
    options.installed = layout.installed;
    options.today = durak::Today();
    const QByteArray today = qgetenv("DURAK_TODAY");
    if (int y, m, d; !today.isEmpty() && std::sscanf(today.constData(), "%d-%d-%d", &y, &m, &d) == 3)
        options.today = {y, m, d};
    options.seed = cl.seed;
    durak::QtDialogs dialogs;
    return durak::RunApplication(options, dialogs);
}

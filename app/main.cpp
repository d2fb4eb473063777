// The entry point: the command line, then the program's life in the shell.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>
#include <ctime>

#include "app/application.h"
#include "app/command_line.h"
#include "app/dialogs.h"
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

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const durak::CommandLine cl = durak::ParseCommandLine(args);
    if (!cl.error.empty()) {
        std::fprintf(stderr, "%s\n%s", cl.error.c_str(), durak::UsageText("durak").c_str());
        return 2;
    }
    if (cl.showHelp) {
        std::fputs(durak::UsageText("durak").c_str(), stdout);
        return 0;
    }
    if (cl.showVersion) {
        std::printf("%s\n", durak::kVersionText);
        return 0;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("durak"));

    const std::string exePath = QFileInfo(QApplication::applicationFilePath()).absoluteFilePath().toStdString();
    if (!cl.replayFile.empty()) return durak::RunReplayViewer(cl.replayFile, exePath);

    durak::StartOptions options;
    options.exePath = exePath;
    options.programFolder = QApplication::applicationDirPath();
    options.today = durak::Today();
    const QByteArray today = qgetenv("DURAK_TODAY");
    if (int y, m, d; !today.isEmpty() && std::sscanf(today.constData(), "%d-%d-%d", &y, &m, &d) == 3)
        options.today = {y, m, d};
    FirstPaintProbe probe;
    if (qEnvironmentVariableIntValue("DURAK_EXIT_AT_FIRST_PAINT") == 1) app.installEventFilter(&probe);
    options.seed = cl.seed;
    durak::QtDialogs dialogs;
    return durak::RunApplication(options, dialogs);
}

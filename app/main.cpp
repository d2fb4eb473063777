// The entry point: the command line, then the program's life in the shell.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "app/application.h"
#include "app/command_line.h"
#include "app/dialogs.h"
#include "game/version.h"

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

    durak::StartOptions options;
    options.exePath = QFileInfo(QApplication::applicationFilePath()).absoluteFilePath().toStdString();
    options.programFolder = QApplication::applicationDirPath();
    options.today = durak::Today();
    options.seed = cl.seed;
    durak::QtDialogs dialogs;
    return durak::RunApplication(options, dialogs);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The real program started with a command line: Qt's own options pass through to Qt, the program's
// mistakes end with a message and exit code 2, and --help and --version need no display.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>
#include <unistd.h>

#include "tests/support/broken_module.h"
#include "tests/support/temp_folder.h"

namespace durak::testing {
namespace {

struct Outcome {
    int exitCode = -1;
    std::string out, err;
};

class ProgramStart : public ::testing::Test {
protected:
    // One copy in a temporary folder, so the settings written at exit land there and not in the build.
    static void SetUpTestSuite() {
        folder_ = new TempFolder;
        ASSERT_TRUE(QFile::copy(QStringLiteral(DURAK_PROGRAM), QString::fromStdString(folder_->Path("durak"))));
        // Quick start: no box asks who leads.
        WriteFile(folder_->Path("durak.INI"), "[Main]\nQStart=1\nSound=0\n");
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }

    // display: whether the program gets a screen at all (the off-screen one) or none.
    static Outcome Start(const QStringList& arguments, bool display) {
        return StartProgram(folder_->Path("durak"), arguments, display);
    }
    static Outcome StartProgram(const std::string& program, const QStringList& arguments, bool display) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        if (display) env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("DURAK_TODAY"), QStringLiteral("2000-06-01"));  // no About box
        env.insert(QStringLiteral("DURAK_EXIT_AT_FIRST_PAINT"), QStringLiteral("1"));
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QString::fromStdString(program), arguments);
        Outcome r;
        if (!p.waitForFinished(60000)) {
            p.kill();
            p.waitForFinished();
            return r;
        }
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = p.readAllStandardOutput().toStdString();
        r.err = p.readAllStandardError().toStdString();
        return r;
    }

    static TempFolder* folder_;
};

TempFolder* ProgramStart::folder_ = nullptr;

TEST_F(ProgramStart, QtOptionsPassThroughAndTheProgramsMistakesEndWithCodeTwo) {
    struct Row {
        QStringList arguments;
        bool display;
        int exitCode;
        std::string out, err;  // parts of the output, empty when not looked at
    };
    for (const Row& r : std::vector<Row>{
             // The platform comes from the command line here: the environment names none.
             {{"-platform", "offscreen", "-style", "fusion", "-reverse", "-session", "1a2b", "--seed", "5"},
              false, 0, "first-paint", ""},
             {{"-qwindowtitle", "Дурак", "--seed=9"}, true, 0, "first-paint", ""},
             {{"--frobnicate"}, true, 2, "", "неизвестный параметр «--frobnicate»\nИспользование: durak"},
             // Refused before the application object, so no display is needed for the message either.
             {{"--frobnicate"}, false, 2, "", "неизвестный параметр «--frobnicate»"},
             {{"-style", "fusion", "-bogus"}, false, 2, "", "неизвестный параметр «-bogus»"},
             {{"-platform", "offscreen", "--seed", "junk"}, false, 2, "", "--seed: нужно целое число"},
             {{"--seed", "junk"}, false, 2, "", "--seed: нужно целое число"},  // no display needed
             {{"--seed", "1", "extra"}, true, 2, "", "лишний аргумент «extra»"},
             // Text only: answered without a display.
             {{"--version"}, false, 0, "durak 2.00.11\nCopyright", ""},
             {{"--help"}, false, 0, "--seed N", ""},
             {{"-h", "--seed", "3"}, false, 0, "Использование: durak", ""},
         }) {
        const std::string line = r.arguments.join(' ').toStdString();
        const Outcome run = Start(r.arguments, r.display);
        EXPECT_EQ(run.exitCode, r.exitCode) << line << "\n" << run.err;
        EXPECT_NE(run.out.find(r.out), std::string::npos) << line << ": " << run.out;
        EXPECT_NE(run.err.find(r.err), std::string::npos) << line << ": " << run.err;
    }
}

TEST_F(ProgramStart, AHistoryFileThatCannotBeReadEndsWithCodeOneBeforeAnyWindow) {
    namespace fs = std::filesystem;
    const std::string dir = folder_->Path("replay");
    fs::create_directories(dir + "/folder.LOG");
    fs::create_symlink("loop.LOG", dir + "/loop.LOG");
    WriteFile(dir + "/plain", "");
    WriteFile(dir + "/locked.LOG", "");
    fs::permissions(dir + "/locked.LOG", fs::perms::none);
    WriteFile(dir + "/good.LOG", "[This file contain players history, please attach it to letter when mailing]\nHistory=|:|6[49;<=>]6[123CD?]Hh4\n");
    struct Row {
        std::string file;
        std::string err;  // the whole message
    };
    std::vector<Row> rows = {
        {dir + "/missing.LOG", "не удалось прочитать файл истории «" + dir + "/missing.LOG»: No such file or directory\n"},
        {dir + "/loop.LOG",
         "не удалось прочитать файл истории «" + dir + "/loop.LOG»: Too many levels of symbolic links\n"},
        {dir + "/plain/x.LOG", "не удалось прочитать файл истории «" + dir + "/plain/x.LOG»: Not a directory\n"},
        {dir + "/folder.LOG", "«" + dir + "/folder.LOG» — это папка, а не файл истории\n"},
    };
    if (::geteuid() != 0)  // root reads it all the same
        rows.push_back({dir + "/locked.LOG", "не удалось прочитать файл истории «" + dir + "/locked.LOG»: Permission denied\n"});
    for (const Row& r : rows) {
        for (const QStringList& arguments : {QStringList{"--replay", QString::fromStdString(r.file)},
                                             QStringList{"-platform", "offscreen", "--replay=" + QString::fromStdString(r.file)}}) {
            const std::string line = arguments.join(' ').toStdString();
            const Outcome run = Start(arguments, false);  // no display: refused before the application object
            EXPECT_EQ(run.exitCode, 1) << line << "\n" << run.err;
            EXPECT_EQ(run.err, r.err) << line;
            EXPECT_EQ(run.out, "") << line << ": no window painted";
        }
    }
    const Outcome good = Start({"--replay", QString::fromStdString(dir + "/good.LOG")}, true);
    EXPECT_EQ(good.exitCode, 0) << good.err;
    EXPECT_NE(good.out.find("first-paint"), std::string::npos) << "the viewer opens";
}

#ifdef DURAK_SOUND_MODULE
// Installed without Qt Multimedia (a recommendation of the package only), the program finds its
// sound module unable to load and plays silently, the sound switched on.
TEST_F(ProgramStart, WithoutQtMultimediaTheGameRunsSilently) {
    TempFolder copy;
    ASSERT_TRUE(QFile::copy(QStringLiteral(DURAK_PROGRAM), QString::fromStdString(copy.Path("durak"))));
    ASSERT_TRUE(WriteModuleWithoutMultimedia(DURAK_SOUND_MODULE, copy.Path("durak-sound.so")));
    WriteFile(copy.Path("durak.INI"), "[Main]\nQStart=1\nSound=1\n");
    const Outcome run = StartProgram(copy.Path("durak"), {}, true);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("first-paint"), std::string::npos) << run.out;
}
#endif

}  // namespace
}  // namespace durak::testing

// SPDX-License-Identifier: GPL-3.0-or-later
// A copy of the program for the tests of its endings: the real start-up, message loop and
// write-back, the human's side played by the random mouse player. It finishes the given number
// of games, makes a move or two in the next one, prints "ready <wins> <loses> <games>" (its own
// games) and then ends as asked: "f10" (the Exit command), "close" (the window's close button)
// or "wait" (until a signal ends it).
//   durak-session-helper FOLDER GAMES f10|close|wait SEED
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/application.h"
#include "app/main_window.h"
#include "tests/support/fake_dialogs.h"
#include "tools/autoplay/mouse_player.h"

namespace {

durak::TForm1* MainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<durak::TForm1*>(w)) return form;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fputs("usage: durak-session-helper FOLDER GAMES f10|close|wait SEED\n", stderr);
        return 2;
    }
    QApplication app(argc, argv);
    const std::string folder = argv[1];
    const long games = std::strtol(argv[2], nullptr, 10);
    const std::string end = argv[3];
    const auto seed = static_cast<std::uint32_t>(std::strtoul(argv[4], nullptr, 10));

    durak::StartOptions options;
    options.exePath = folder + "/durak";
    options.programFolder = QString::fromStdString(folder);
    options.today = {2000, 6, 1};
    options.seed = seed;
    options.fallbackDir = folder + "/fallback";
    durak::testing::FakeDialogs dialogs;

    int wins = 0, loses = 0, played = 0;
    QTimer::singleShot(0, [&] {
        durak::TForm1* form = MainWindow();
        if (!form) return;
        QObject::connect(form, &durak::TForm1::gameEnded, form, [&](int outcome) {
            ++played;
            wins += outcome == 1;
            loses += outcome == 2;
        });
        durak::SeededRandom player(seed * 31u + 7u);
        durak::autoplay::PlayOptions quick;
        quick.noise = false;
        while (played < games) durak::autoplay::PlayOneGame(*form, player, quick);
        durak::autoplay::MousePlayer next(*form, player, quick);
        next.Settle();
        for (int i = 0; i < 2 && form->state.GameInProgress; ++i) next.PlayOneChoice();
        next.Settle();
        std::printf("ready %d %d %d\n", wins, loses, played);
        std::fflush(stdout);
        if (end == "f10") form->Action("GameExit")->trigger();
        if (end == "close") form->close();
    });
    return durak::RunApplication(options, dialogs);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// How long the screen takes to settle after a key: takes a picture of the whole screen, sends the
// key with xdotool, then takes pictures as fast as it can until the screen has not changed for the
// quiet time, and prints the milliseconds from the key to the first and to the last change.
//   DISPLAY=:N screen_settle [key] [quiet-ms]        (F11 and 1500 by default)
// Run by bench/fullscreen.sh, which starts the display, a window manager and the game.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

double MsSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

}  // namespace

int main(int argc, char** argv) {
    const std::string key = argc > 1 ? argv[1] : "F11";
    const double quietMs = argc > 2 ? std::atof(argv[2]) : 1500;
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return 2;
    auto shot = [screen] { return screen->grabWindow(0).toImage(); };

    QImage last = shot();
    const auto key_time = std::chrono::steady_clock::now();
    if (std::system(("xdotool key " + key).c_str()) != 0) return 2;
    double first = -1, settled = -1, lastShot = 0;
    int shots = 0;
    while (true) {
        const QImage now = shot();
        const double at = MsSince(key_time);
        ++shots;
        if (now != last) {
            if (first < 0) first = at;
            settled = at;
            last = now;
        }
        lastShot = at;
        if (at - std::max(settled, 0.0) > quietMs || at > 10000) break;
    }
    std::printf("first-change %.0f settled %.0f shots %d (every %.1f ms)\n", first, settled, shots,
                lastShot / shots);
    return settled < 0 ? 1 : 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the table: one step of a card flight with the copy to the window (at the table's own
// size and at scale 2), a full repaint, a resize to a 3840 x 2160 screen with new artwork, and a whole
// headless game with animation off (the human's side by the mouse player).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "dialogs/dialogs.h"
#include "app/main_window.h"
#include "app/table_widget.h"
#include "game/random.h"
#include "tools/autoplay/mouse_player.h"

namespace {

using namespace durak;

class SilentDialogs : public Dialogs {
public:
    int ShowModal(QDialog&) override { return kResultYes; }
    void ShowMessage(QWidget*, const QString&) override {}
    void ShowError(QWidget*, const QString&) override {}
};

// A main window on the off-screen platform, visible, so that every refresh really paints the window.
struct Table {
    explicit Table(bool animate, std::uint32_t seed = 11, bool visible = true) : form(dialogs, QString(), seed) {
        form.cfg.CfgSound = false;
        form.cfg.CfgAnimate = animate;
        if (!visible) return;
        form.show();
        QApplication::processEvents();
    }
    SilentDialogs dialogs;
    TForm1 form;
};

// Runs the game until a card flies between a hand and the table (or is dealt) and is far from its target.
bool FindFlight(Table& t, RandomSource& rng) {
    t.form.GameNewClick();
    autoplay::MousePlayer player(t.form, rng);
    for (int guard = 0; guard < 100000; ++guard) {
        const GameState& s = t.form.state;
        if (t.form.timer1().IsActive() && (s.Animation == kAnimFlight || s.Animation == kAnimDeal) &&
            (std::abs(s.FlightX - s.FlightTargetX) > 100 || std::abs(s.FlightY - s.FlightTargetY) > 100))
            return true;
        if (t.form.timer1().IsActive()) t.form.game().Timer1Timer();
        else if (!player.PlayOneChoice()) t.form.GameNewClick();
    }
    return false;
}

// The window resized so that the table is shown at the given scale (the height sets it).
void ShowAtScale(Table& t, double scale) {
    const int bars = t.form.height() - t.form.table().height();
    t.form.resize(int(std::ceil(TableWidget::kClientWidth * scale)) + 8,
                  int(std::lround(TableWidget::kClientHeight * scale)) + bars);
    QApplication::processEvents();
}

void BM_FlightStep(benchmark::State& bench) {
    const double scale = bench.range(0) / 100.0;
    Table t(true);
    if (scale != 1) ShowAtScale(t, scale);
    if (t.form.view().Scale() != scale) {
        bench.SkipWithError("the window did not take the scale");
        return;
    }
    SeededRandom rng(3);
    if (!FindFlight(t, rng)) {
        bench.SkipWithError("no flight found");
        return;
    }
    GameState& s = t.form.state;
    const int startX = s.FlightX, startY = s.FlightY;
    for (auto _ : bench) {
        t.form.game().Timer1Timer();  // restore, move, save, shadow, card, copy to the window
        // Keep the card in the air: back to its start before it could land.
        if (std::abs(s.FlightX - s.FlightTargetX) < 4 * t.form.cfg.CfgFrames &&
            std::abs(s.FlightY - s.FlightTargetY) < 4 * t.form.cfg.CfgFrames) {
            bench.PauseTiming();
            t.form.view().RestoreFlightBackground();
            s.FlightX = startX;
            s.FlightY = startY;
            t.form.view().SaveFlightBackground();
            bench.ResumeTiming();
        }
    }
}
BENCHMARK(BM_FlightStep)->Arg(100)->Arg(200)->ArgName("scale%")->Unit(benchmark::kMicrosecond);

// From the table at its own size to a 3840 x 2160 screen (full screen, or maximised under a panel):
// the first complete table at the new size, its artwork drawn for it. Each round asks for a size
// never shown before, so no picture comes from the cache.
void BM_ResizeTo4K(benchmark::State& bench) {
    Table t(false);
    SeededRandom rng(4);
    t.form.GameNewClick();
    autoplay::MousePlayer player(t.form, rng);
    for (int i = 0; i < 3; ++i) player.PlayOneChoice();  // a table with cards on it
    int round = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        t.form.resize(TableWidget::kClientWidth, TableWidget::kClientHeight);
        QApplication::processEvents();
        const int shorter = 2 * (round++ % 200);
        bench.ResumeTiming();
        t.form.resize(3840, 2160 - shorter);
        QApplication::processEvents();
    }
    if (t.form.view().Scale() < 4) bench.SkipWithError("the window did not grow");
}
BENCHMARK(BM_ResizeTo4K)->Unit(benchmark::kMillisecond);

// The copy alone: the back buffer to the window (the last part of every step).
void BM_WindowCopy(benchmark::State& bench) {
    Table t(false);
    t.form.GameNewClick();
    for (auto _ : bench) t.form.view().FRefresh();
}
BENCHMARK(BM_WindowCopy)->Unit(benchmark::kMicrosecond);

void BM_FullRepaint(benchmark::State& bench) {
    Table t(false);
    SeededRandom rng(4);
    t.form.GameNewClick();
    autoplay::MousePlayer player(t.form, rng);
    for (int i = 0; i < 3; ++i) player.PlayOneChoice();  // a table with cards on it
    for (auto _ : bench) t.form.view().FullRepaint();
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMicrosecond);

void BM_HeadlessGame(benchmark::State& bench) {
    Table t(false);
    SeededRandom rng(5);
    long games = 0;
    for (auto _ : bench) {
        const autoplay::PlayStats stats = autoplay::PlayOneGame(t.form, rng);
        if (!stats.ended) {
            bench.SkipWithError("a game did not end");
            break;
        }
        ++games;
    }
    bench.SetItemsProcessed(games);  // items/s = games per second
}
BENCHMARK(BM_HeadlessGame)->Unit(benchmark::kMillisecond);

// The same with the human's moves handed straight to the engine, no window shown: the cost of the
// rules, the computer and the painting of the back buffer alone.
void BM_HeadlessEngineGame(benchmark::State& bench) {
    Table t(false, 11, false);
    SeededRandom rng(5);
    long games = 0;
    t.form.GameNewClick();  // every later game starts by itself when the one before ends
    for (auto _ : bench) {
        const int before = t.form.score.ScoreGames;
        for (int guard = 0; t.form.score.ScoreGames == before; ++guard) {
            if (guard > 100000) {
                bench.SkipWithError("a game did not end");
                return;
            }
            if (t.form.timer1().IsActive()) {
                t.form.game().Timer1Timer();
                continue;
            }
            const auto choices = autoplay::LegalChoices(t.form.state, false);
            if (choices.empty()) {
                bench.SkipWithError("the human is stuck");
                return;
            }
            PlayHumanChoice(t.form.game(), choices[rng.Below(static_cast<int>(choices.size()))]);
        }
        ++games;
    }
    bench.SetItemsProcessed(games);
}
BENCHMARK(BM_HeadlessEngineGame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

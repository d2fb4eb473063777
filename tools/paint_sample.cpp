// SPDX-License-Identifier: GPL-3.0-or-later
// Paints a sample mid-game table into a PNG file (for the README's screenshot), in Russian or in
// the language of a catalogue given (durak_en.qm from the build folder).
#include <QGuiApplication>
#include <QTranslator>
#include <cstdio>

#include "game/layout.h"
#include "game/hand_sort.h"
#include "view/qt_table_view.h"

namespace {

// A timer that never ticks: the sample is a still picture.
class IdleTimer : public durak::Timer {
public:
    // Only records that it was started, so the view can ask for the state while nothing ever
    // fires.
    void Start() override { active_ = true; }
    void Stop() override { active_ = false; }
    bool IsActive() const override { return active_; }
    void SetInterval(int ms) override { interval_ = ms; }
    int Interval() const override { return interval_; }

private:
    bool active_ = false;
    int interval_ = 0;
};

}  // namespace

// Sets up a game state by hand, without running any game logic for the moves, and lets the real
// view paint it. Returns 2 for missing arguments and 1 when loading, painting or saving fails.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: paint_sample <out.png> [catalogue.qm]\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    QTranslator catalogue;
    if (argc > 2) {
        if (!catalogue.load(QString::fromLocal8Bit(argv[2]))) {
            std::fprintf(stderr, "cannot read the catalogue %s\n", argv[2]);
            return 1;
        }
        // Qt keeps only a pointer, so the catalogue has to live as long as the painting. It is
        // installed before the pictures and the view are made.
        QCoreApplication::installTranslator(&catalogue);
    }
    using namespace durak;
    try {
        Pictures pictures;
        GameState s;
        Settings cfg;
        IdleTimer blink, banner;
        QImage shown;
        // Keeps the latest image the view hands over; shown is captured by reference and so is
        // declared before the view.
        QtTableView view(s, cfg, pictures, blink, banner, [&](const QImage& buffer) { shown = buffer; });

        // Trump hearts; the computer attacks, the human has covered two of its three cards.
        constexpr int kSpades = 0, kHearts = 1, kDiamonds = 2, kClubs = 3;
        s.Stock[0] = MakeCard(kHearts, 9);
        // Eleven is only a count here: no stock card but the first is given a value.
        s.StockCount = 11;
        const CardCode human[] = {MakeCard(kClubs, 14), MakeCard(kHearts, 6), MakeCard(kSpades, 7),
                                  MakeCard(kDiamonds, 12), MakeCard(kSpades, 13), MakeCard(kHearts, 11),
                                  MakeCard(kDiamonds, 8)};
        s.HumanCount = 0;
        // HumanCount serves as the index and ends as the count, 7.
        for (CardCode c : human) s.HumanHand[s.HumanCount++] = c;
        s.ComputerCount = 5;
        // In slot order, attack and cover by turns: the 10 covers the 8 of spades, the jack the 9
        // of diamonds, and the 8 of clubs lies open.
        const CardCode table[] = {MakeCard(kSpades, 8), MakeCard(kSpades, 10), MakeCard(kDiamonds, 9),
                                  MakeCard(kDiamonds, 11), MakeCard(kClubs, 8)};
        for (int k = 1; k <= kTableSlots; ++k) {
            const Point p = SlotPosition(k);
            s.SlotX[k] = p.x;
            s.SlotY[k] = p.y;
        }
        // Table slots count from 1, so the five cards go to slots 1 to 5.
        for (int k = 0; k < 5; ++k) s.Table[k + 1] = table[k];
        // The slot of the open 8 of clubs.
        s.AttackSlot = 5;
        s.Attacker = kComputer;
        s.TrumpShown = true;
        s.ButtonMode = kButtonTake;
        s.ButtonShown = true;

        view.BuildTrumpImage(s.TrumpCard());
        // Sorted before the hand is laid out, so that the positions are worked out for the final
        // order.
        SortHumanHand(s, cfg);
        view.ClearTable();
        view.LayoutComputerHand();
        view.DrawComputerCards();
        view.LayoutHumanHand();
        view.FullRepaint();
        // Saving also fails if the view never handed over an image, because Qt does not write a
        // null QImage.
        if (!shown.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", argv[1]);
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// A new scale while a card is in the air (the window resized or filling the screen mid-flight):
// the table painted again shows the flying card once, in flight, and neither in the hand it leaves
// nor where it will land; for every kind of flight, to a larger scale and back.
#include <cmath>
#include <map>
#include <set>

#include "tests/input/form_fixture.h"

namespace durak::testing {
namespace {

enum class FlightKind { HumanLays, ComputerLays, HumanTakes, ComputerTakes, DealToHuman, DealToComputer };

const char* Name(FlightKind k) {
    static const char* const kNames[] = {"the human lays", "the computer lays", "the human takes",
                                         "the computer takes", "a deal to the human", "a deal to the computer"};
    return kNames[static_cast<int>(k)];
}

FlightKind KindOf(const GameState& s) {
    const bool toHuman = s.FlightTargetY == s.HandTop, toComputer = s.FlightTargetY == kComputerCardsY;
    if (s.Animation == kAnimDeal) return toHuman ? FlightKind::DealToHuman : FlightKind::DealToComputer;
    if (s.FlightSource == kFromHuman) return FlightKind::HumanLays;
    return toHuman ? FlightKind::HumanTakes : toComputer ? FlightKind::ComputerTakes : FlightKind::ComputerLays;
}

// Where picture shows whole in image, its top left corners; only its left columns when strip > 0.
std::vector<QPoint> PlacesShown(const QImage& image, const QImage& picture, int strip = 0) {
    const int w = strip > 0 ? strip : picture.width(), h = picture.height();
    std::vector<QPoint> found;
    const QRgb first = picture.pixel(0, 0) & 0xFFFFFFu;
    for (int y = 0; y + h <= image.height(); ++y)
        for (int x = 0; x + w <= image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFFu) == first && AreaShows(image, x, y, picture, w, h))
                found.emplace_back(x, y);
    return found;
}

// What is wrong with the table painted at scale (empty: nothing) while the card flies.
std::string FaultsOfCardInAir(const GameState& s, const QImage& buffer, const Pictures& pictures, double scale) {
    auto device = [scale](int v) { return int(std::lround(v * scale)); };
    const QImage& flying = pictures.Card(IsCard(s.FlightCard) ? s.FlightCard : 0);
    const QImage& back = pictures.Card(0);
    const QPoint at(device(s.FlightX), device(s.FlightY)), target(device(s.FlightTargetX), device(s.FlightTargetY));
    std::string faults;
    if (!Shows(buffer, at.x(), at.y(), flying)) faults += " not shown in flight;";
    if (Shows(buffer, target.x(), target.y(), flying) || Shows(buffer, target.x(), target.y(), back))
        faults += " already shown where it lands;";
    if (IsCard(s.FlightCard)) {
        // The card's left edge with its rank and suit: also a covered card of a hand shows it.
        const std::vector<QPoint> places = PlacesShown(buffer, flying, device(10));
        if (places.size() != 1) faults += " shown " + std::to_string(places.size()) + " times;";
    }
    return faults;
}

TEST(FlightRescale, EveryKindOfFlightShowsItsCardOnceAtTheNewScaleAndBack) {
    constexpr double kLarger = 2;
    Pictures larger;
    larger.SetScale(kLarger);
    const Pictures& own = Faces();

    std::map<FlightKind, std::string> faults;  // by kind, checked once each
    AnsweringDialogs dialogs;
    QTemporaryDir folder;
    for (std::uint32_t seed = 1; seed <= 20 && faults.size() < 6; ++seed) {
        TForm1 form(dialogs, folder.path(), seed);
        form.cfg.CfgSound = false;
        form.cfg.CfgAnimate = true;
        form.state.TransferVariant = seed % 2 == 0;
        std::array<int, 4> lastFlight{};
        int ticks = 0;
        autoplay::PlayOptions options;
        options.noise = false;
        options.afterEvent = [&](const char* event) {
            const GameState& s = form.state;
            if (std::string_view(event) != "tick" || !form.timer1().IsActive()) return;
            if (s.Animation != kAnimFlight && s.Animation != kAnimDeal) return;
            // Half way, clear of both ends.
            const std::array<int, 4> flight{s.Animation, s.FlightCard, s.FlightTargetX, s.FlightTargetY};
            ticks = flight == lastFlight ? ticks + 1 : 1;
            lastFlight = flight;
            const FlightKind kind = KindOf(s);
            const bool overTarget =
                std::abs(s.FlightX - s.FlightTargetX) < kCardW && std::abs(s.FlightY - s.FlightTargetY) < kCardH;
            if (faults.count(kind) || ticks != form.cfg.CfgFrames / 2 || overTarget) return;
            form.view().SetScale(kLarger, true);
            std::string f = FaultsOfCardInAir(s, form.view().BackBuffer(), larger, kLarger);
            if (!f.empty()) f = " at scale 2:" + f;
            form.view().SetScale(1, true);
            const std::string back = FaultsOfCardInAir(s, form.view().BackBuffer(), own, 1);
            if (!back.empty()) f += " back at scale 1:" + back;
            faults[kind] = f;
        };
        SeededRandom player(seed * 31u);
        autoplay::PlayOneGame(form, player, options);
    }
    for (FlightKind kind : {FlightKind::HumanLays, FlightKind::ComputerLays, FlightKind::HumanTakes,
                            FlightKind::ComputerTakes, FlightKind::DealToHuman, FlightKind::DealToComputer}) {
        ASSERT_TRUE(faults.count(kind)) << Name(kind) << ": no such flight in the games played";
        EXPECT_EQ(faults[kind], "") << Name(kind);
    }
}

}  // namespace
}  // namespace durak::testing

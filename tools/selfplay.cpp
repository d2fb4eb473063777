// SPDX-License-Identifier: GPL-3.0-or-later
// Self-play: plays many whole games headless through the real engine, table view and mouse
// handlers, the human's side by the random mouse player (or, with --keys, the random key player);
// checks the state after every event and keeps each game's move record.
//   durak-selfplay --games N [--seed S] [--variant transfer|throwin] [--animate] [--keys] [--records DIR]
//                  [--level normal|strong|easy] [--fair-deal]
#include <QApplication>
#include <QDialog>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/dialogs.h"
#include "files/ini_file.h"
#include "app/main_window.h"
#include "files/settings_store.h"
#include "game/invariant.h"
#include "game/random.h"
#include "tools/autoplay/key_player.h"
#include "tools/autoplay/mouse_player.h"

namespace {

using namespace durak;

// Plays whole games on one form built for the entire run, so each game starts from the table the
// last one left. Two callbacks hook into the play: one runs the invariant check after every event,
// the other writes the move record when the end-of-game message comes up. Both share main's
// counters, and since played goes up only after a game has returned, they name the current game as
// played + 1. A game that does not end stops the run; an invariant fault is counted and play goes
// on.
struct Options {
    // -1 stands for "not given", which ParseArgs refuses at the end; 0 is accepted and plays
    // nothing.
    long games = -1;
    std::uint32_t seed = 0;
    bool seedGiven = false;
    bool transfer = true;
    bool animate = false;
    bool keys = false;  // the human plays by keys instead of the mouse
    std::string records;  // empty: no records
    int level = kLevelNormal;
    bool fairDeal = false;
};

const char* const kUsage =
    "usage: durak-selfplay --games N [--seed S] [--variant transfer|throwin] [--animate] [--keys] "
    "[--records DIR] [--level normal|strong|easy] [--fair-deal]\n";

// Takes plain decimal digits only, so a sign or a space fails. The check against max after each
// digit keeps out from wrapping: "4294967296" with max 0xFFFFFFFF stands at 429496729 after nine
// digits, and the tenth takes it past max. On failure out may hold a partial value.
bool ParseNumber(const std::string& text, unsigned long long max, unsigned long long& out) {
    if (text.empty() || text.size() > 20) return false;
    out = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        out = out * 10 + static_cast<unsigned>(c - '0');
        if (out > max) return false;
    }
    return true;
}

std::optional<Options> ParseArgs(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Steps i onto the option's value, so the loop's own ++i then moves past it. Whatever
        // follows counts as the value, even another option: "--records --keys" names a directory
        // "--keys".
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        unsigned long long n = 0;
        if (a == "--games") {
            const auto v = value();
            if (!v || !ParseNumber(*v, 100000000, n)) return std::nullopt;
            o.games = static_cast<long>(n);
        } else if (a == "--seed") {
            const auto v = value();
            if (!v || !ParseNumber(*v, 0xFFFFFFFFull, n)) return std::nullopt;
            o.seed = static_cast<std::uint32_t>(n);
            o.seedGiven = true;
        } else if (a == "--variant") {
            const auto v = value();
            if (!v || (*v != "transfer" && *v != "throwin")) return std::nullopt;
            o.transfer = *v == "transfer";
        } else if (a == "--animate") {
            o.animate = true;
        } else if (a == "--level") {
            const auto v = value();
            if (!v || (*v != "normal" && *v != "strong" && *v != "easy")) return std::nullopt;
            o.level = *v == "strong" ? kLevelStrong : *v == "easy" ? kLevelEasy : kLevelNormal;
        } else if (a == "--fair-deal") {
            o.fairDeal = true;
        } else if (a == "--keys") {
            o.keys = true;
        } else if (a == "--records") {
            const auto v = value();
            if (!v || v->empty()) return std::nullopt;
            o.records = *v;
        } else {
            return std::nullopt;
        }
    }
    if (o.games < 0) return std::nullopt;
    return o;
}

// Boxes answered at once: every question Yes, every dialog OK. The end-of-game box hands over
// the finished game's move record, which is complete at that moment.
class AnsweringDialogs : public Dialogs {
public:
    // Empty until main sets it, hence the test before the call in ShowMessage.
    std::function<void()> onGameEnd;

    // Returns without running the dialog, so no nested event loop waits for a user who is not
    // there.
    int ShowModal(QDialog&) override { return kResultYes; }
    void ShowMessage(QWidget*, const QString& text) override {
        // The end of a game is known only by its message text, so these three must stay the texts
        // the form shows; other messages pass silently.
        const std::string t = text.toStdString();
        if ((t == texts::kDraw || t == texts::kComputerWon || t == texts::kYouWon) && onGameEnd) onGameEnd();
    }
    void ShowError(QWidget*, const QString& text) override {
        std::fprintf(stderr, "error box: %s\n", text.toStdString().c_str());
        ++errors;
    }
    int errors = 0;
};

std::string RecordPath(const std::string& dir, long game) {
    char name[32];
    // The width is a minimum: game 7 gives game00007.LOG, and the largest count ParseArgs allows,
    // nine digits, still fits the buffer.
    std::snprintf(name, sizeof name, "game%05ld.LOG", game);
    return (std::filesystem::path(dir) / name).string();
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> parsed = ParseArgs(argc, argv);
    if (!parsed) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const Options opt = *parsed;
    // Must come before QApplication, which loads the platform plugin as it is constructed. A
    // platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    if (!opt.records.empty()) {
        std::error_code ec;
        // A directory that exists already is no error here.
        std::filesystem::create_directories(opt.records, ec);
        if (ec) {
            std::fprintf(stderr, "cannot create %s: %s\n", opt.records.c_str(), ec.message().c_str());
            return 2;
        }
    }

    // seedGiven, not a zero test, decides, so --seed 0 is a seed like any other.
    const std::uint32_t seed =
        opt.seedGiven ? opt.seed
                      : static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // Declared before the form that is handed it, so it is destroyed after the form.
    AnsweringDialogs dialogs;
    TForm1 form(dialogs, QApplication::applicationDirPath(), seed);
    form.cfg.CfgSound = false;
    form.cfg.CfgAnimate = opt.animate;
    form.cfg.Level = opt.level;
    form.cfg.FairDeal = opt.fairDeal;
    form.state.TransferVariant = opt.transfer;
    form.SyncVariantChecks();
    form.show();  // the table widget copies the back buffer at every refresh, as on screen
    // The XOR gives the player a seed that differs from the form's, yet follows from it, so one
    // --seed repeats both. The stream runs on through all games: a later game's moves depend on
    // the draws of the earlier ones.
    SeededRandom playerRng(seed ^ 0x9E3779B9u);

    long played = 0, humanWins = 0, computerWins = 0, draws = 0, events = 0, violations = 0, unfinished = 0;
    long deliveryFailures = 0;
    std::string recordError;
    dialogs.onGameEnd = [&] {
        // The first failed write ends the recording but not the play; the kept message makes the
        // exit status 1.
        if (opt.records.empty() || !recordError.empty()) return;
        try {
            WriteHistory(RecordPath(opt.records, played + 1), form.state.MoveHistory);
        } catch (const IniWriteError& e) {
            recordError = e.what();
        }
    };

    autoplay::PlayOptions play;
    // Bounds a single game; one that reaches it comes back as not ended and is reported with
    // "event limit".
    play.maxEvents = 200000;
    play.afterEvent = [&](const char*) {
        ++events;
        const std::string fault = CheckInvariant(form.state);
        if (!fault.empty()) {
            // Only the first ten faults are printed with their history; the count goes on, so one
            // broken game cannot flood standard error.
            if (violations < 10)
                std::fprintf(stderr, "game %ld: invariant: %s | history %s\n", played + 1, fault.c_str(),
                             form.state.MoveHistory.c_str());
            ++violations;
        }
    };

    const auto start = std::chrono::steady_clock::now();
    for (long g = 0; g < opt.games; ++g) {
        const autoplay::PlayStats stats = opt.keys ? autoplay::PlayOneGameByKeys(form, playerRng, play)
                                                   : autoplay::PlayOneGame(form, playerRng, play);
        deliveryFailures += stats.failures;
        for (const std::string& note : stats.notes) std::fprintf(stderr, "game %ld: %s\n", g + 1, note.c_str());
        if (!stats.ended) {
            std::fprintf(stderr, "game %ld did not end (%s) | history %s\n", g + 1,
                         stats.stuck ? "the human had nothing to do" : "event limit", form.state.MoveHistory.c_str());
            ++unfinished;
            break;  // the table is in an unknown state: no further game would mean much
        }
        ++played;
        switch (stats.outcome) {
        case 0: ++draws; break;
        case 1: ++humanWins; break;
        default: ++computerWins; break;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    // The summary alone goes to standard output, everything else to standard error. The rate
    // counts finished games over the whole loop, with the checks and record writing included.
    std::printf(
        "games %ld, human wins %ld, computer wins %ld, draws %ld, events %ld, invariant violations %ld, "
        "games/s %.1f\n",
        played, humanWins, computerWins, draws, events, violations, seconds > 0 ? played / seconds : 0.0);
    if (deliveryFailures)
        std::fprintf(stderr, "%s deliveries that did not do their move: %ld\n", opt.keys ? "key" : "mouse",
                     deliveryFailures);
    if (!recordError.empty()) std::fprintf(stderr, "records: %s\n", recordError.c_str());
    if (dialogs.errors) std::fprintf(stderr, "error boxes: %d\n", dialogs.errors);
    // Failed deliveries are reported above but leave the status at 0; the four conditions named
    // here make it 1. Status 2 is kept for bad arguments or a records directory that cannot be
    // created.
    return violations || unfinished || !recordError.empty() || dialogs.errors ? 1 : 0;
}

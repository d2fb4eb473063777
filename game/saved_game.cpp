// SPDX-License-Identifier: GPL-3.0-or-later
// The game in progress as checked text: writing it, and reading it back field by field.
#include "game/saved_game.h"
#include "game/seen_cards.h"

#include <map>
#include <vector>

#include "game/invariant.h"
#include "game/layout.h"
#include "game/move_history.h"
#include "game/state_text.h"

namespace durak {

namespace {

constexpr std::string_view kMagic = "durak saved game";
constexpr std::size_t kMaxHistory = 4096;  // a whole game's record is a few hundred characters

std::optional<GameState> Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return std::nullopt;
}

// The characters the move record is made of: cards and counts (value + 48), bars, brackets, h and c.
bool IsHistoryChar(char ch) {
    return (ch >= HistoryChar(0) && ch <= HistoryChar(kCardsInDeck)) || ch == '|' || ch == '[' || ch == ']' ||
           ch == 'h' || ch == 'c';
}

int HighestUsedSlot(const GameState& s) {
    for (int k = kTableSlots; k >= 1; --k)
        if (s.Table[k] != kNoCard) return k;
    return 0;
}

// The fields a game at rest holds that its text does not: slot positions, hand layouts,
// the trump shown, nothing selected or flying.
void LayOut(GameState& s) {
    s.GameInProgress = true;
    s.Animation = kAnimNone;
    s.FlightSource = kOtherFlight;
    s.InitialDeal = false;
    s.NewGamePending = false;
    s.TrumpShown = true;
    s.StockLeft = kStockLeftAtRest;
    s.SelectedIndex = kNone;
    s.TargetChoice = false;
    s.HoverChoice = kNone;
    s.ChoiceCount = 0;
    ComputeRestingLayout(s);
}

}  // namespace

std::string FormatSavedGame(const GameState& s) {
    std::string out(kMagic);
    out += "\nformat=" + std::to_string(kSavedGameFormat);
    out += "\nstate=" + FormatState(s);
    out += "\nlastoutcome=" + std::to_string(s.LastOutcome);
    out += std::string("\nbutton=") + (s.ButtonShown ? "1" : "0");
    out += "\nhistory=" + s.MoveHistory;
    out += '\n';
    return out;
}

std::optional<GameState> ParseSavedGame(std::string_view text, std::string* error) {
    // Lines; the last one ends in a newline like every other.
    if (text.empty() || text.back() != '\n') return Fail(error, "the text does not end with a whole line");
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (lines.empty() || lines[0] != kMagic) return Fail(error, "not a saved game");

    std::map<std::string, std::string_view, std::less<>> values;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::size_t eq = lines[i].find('=');
        if (eq == std::string_view::npos) return Fail(error, "line " + std::to_string(i + 1) + " has no '='");
        const std::string key(lines[i].substr(0, eq));
        if (!values.emplace(key, lines[i].substr(eq + 1)).second) return Fail(error, "key given twice: " + key);
    }
    // The format first: a newer one is refused before its other keys are judged.
    const auto format = values.find("format");
    if (format == values.end()) return Fail(error, "no format");
    if (format->second != std::to_string(kSavedGameFormat))
        return Fail(error, "format " + std::string(format->second) + " is not " + std::to_string(kSavedGameFormat));
    for (const char* key : {"state", "lastoutcome", "button", "history"})
        if (!values.count(key)) return Fail(error, std::string("no ") + key);
    if (values.size() != 5) return Fail(error, "unknown keys");

    std::string reason;
    std::optional<GameState> parsed = ParseState(values.find("state")->second, &reason);
    if (!parsed) return Fail(error, "state: " + reason);
    GameState s = *parsed;

    const std::string_view outcome = values.find("lastoutcome")->second;
    if (outcome != "0" && outcome != "1" && outcome != "2") return Fail(error, "bad lastoutcome");
    s.LastOutcome = outcome[0] - '0';
    const std::string_view button = values.find("button")->second;
    if (button != "0" && button != "1") return Fail(error, "bad button");
    s.ButtonShown = button == "1";
    s.ButtonIdle = s.ButtonShown;
    s.ButtonPressed = false;

    const std::string_view history = values.find("history")->second;
    if (history.size() > kMaxHistory) return Fail(error, "history too long");
    for (char ch : history)
        if (!IsHistoryChar(ch)) return Fail(error, "bad character in history");
    // The first deal is complete in a game at rest, so the record opens with the trump card.
    const std::string opening{'|', HistoryChar(s.Stock[0]), '|'};
    if (history.substr(0, 3) != opening) return Fail(error, "history does not open with the trump card");
    s.MoveHistory = std::string(history);
    RebuildSeenCards(s);

    // Fields the engine indexes by: each in its range and consistent with the others.
    if (s.Attacker != kHuman && s.Attacker != kComputer) return Fail(error, "nobody attacks");
    if (s.PlanIndex + s.ComputerPlanCount > static_cast<int>(s.ComputerPlan.size()))
        return Fail(error, "plan runs past its end");
    // The next throw-in to a taker may go to the cover position after the last card.
    const int highest = HighestUsedSlot(s);
    if (s.AttackSlot < highest || s.AttackSlot > highest + 1) return Fail(error, "slot does not match the table");
    if (s.HumanCount + s.ComputerCount == 0) return Fail(error, "both hands are empty");

    LayOut(s);
    if (const std::string fault = CheckInvariant(s); !fault.empty()) return Fail(error, fault);
    return s;
}

}  // namespace durak

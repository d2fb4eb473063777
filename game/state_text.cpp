// SPDX-License-Identifier: GPL-3.0-or-later
// The readable text form of the game state and its parser.
#include "game/state_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <map>
#include <stdexcept>
#include <vector>

namespace durak {

namespace {

// Turns a GameState into one line of key=value words and back. Reading has two stages: Parser::Run
// cuts the text into a map and rejects repeated or unknown keys, then Build fills a fresh state in
// a fixed order, cards first, then trump and stock, then the bout fields, some of whose defaults
// are worked out from the table. FormatState goes the other way and leaves out some fields at
// their default, which reading has to put back. Both directions rely on CardText, ParseCard and
// FillStock agreeing, so a change to a default or to the fill order must suit both.
constexpr char kRankChars[] = "6789TJQKA";
// The position of a letter is the suit number, and in the rank string it is the rank less 6.
// CardText and ParseCard both count on this order.
constexpr char kSuitChars[] = "SHDC";
// Both the highest throwin= accepted and the value FormatState leaves out, so a fresh GameState
// must start with ThrowInLeft at 255 for the field to come back.
constexpr int kMaxThrowIn = 255;

// The parts are views into text, which must outlive them. Nothing is dropped: empty text gives one
// empty part and "7H," gives "7H" and "", so a stray comma reaches ParseCard and is refused there.
std::vector<std::string_view> Split(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(sep, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}

std::string JoinCards(const CardCode* cards, int count) {
    // An empty list still needs a visible value; Cards reads "-" back as no cards.
    if (count == 0) return "-";
    std::string out;
    for (int i = 0; i < count; ++i) {
        if (i > 0) out += ',';
        out += CardText(cards[i]);
    }
    return out;
}

const char* SideName(int side) {
    switch (side) {
        case kHuman: return "human";
        case kComputer: return "computer";
        default: return "none";
    }
}

const char* ButtonName(int mode) {
    switch (mode) {
        case kButtonTake: return "take";
        case kButtonGive: return "give";
        default: return "bito";
    }
}

// Attack cards lie in the odd slots 1 to 11, each with its cover in the slot after it. Returns 0
// when no attack card is open, which callers use as false.
int LowestOpenAttackSlot(const GameState& s) {
    for (int slot = 1; slot <= 11; slot += 2) {
        if (s.Table[slot] != kNoCard && s.Table[slot + 1] == kNoCard) return slot;
    }
    return 0;
}

bool AnyCover(const GameState& s) {
    for (int slot = 2; slot <= kTableSlots; slot += 2) {
        if (s.Table[slot] != kNoCard) return true;
    }
    return false;
}

int HighestUsedSlot(const GameState& s) {
    for (int slot = kTableSlots; slot >= 1; --slot) {
        if (s.Table[slot] != kNoCard) return slot;
    }
    return 0;
}

// Needs AttackSlot to be set already. With 7H/9H on the table AttackSlot is 2 and the next attack
// slot is 3; an odd AttackSlot such as 3 steps over its cover slot to 5.
int DefaultDefenceSlot(const GameState& s) {
    if (int open = LowestOpenAttackSlot(s)) return open;
    if (s.AttackSlot == 0) return 1;
    const int next = (s.AttackSlot % 2 == 0) ? s.AttackSlot + 1 : s.AttackSlot + 2;
    // AttackSlot 12 would give 13, so the result stops at 11, the last attack slot.
    return next > 11 ? 11 : next;
}

// Stock[1..count-1] filled with the lowest cards that are nowhere else; false if there are too few.
bool FillStock(GameState& s, int count) {
    // Indexed by card code, hence one element more than the deck; element 0 stays unused.
    std::array<bool, kCardsInDeck + 1> used{};
    auto mark = [&used](CardCode c) {
        if (IsCard(c)) used[c] = true;
    };
    for (int i = 0; i < s.HumanCount; ++i) mark(s.HumanHand[i]);
    for (int i = 0; i < s.ComputerCount; ++i) mark(s.ComputerHand[i]);
    for (int slot = 1; slot <= kTableSlots; ++slot) mark(s.Table[slot]);
    for (int i = 0; i < s.HumanKnownCount; ++i) mark(s.HumanKnown[i]);
    // The trump card must be in Stock[0] before the call. It is marked like the rest, so it is not
    // dealt a second time further up the stock.
    mark(s.Stock[0]);
    // Filling starts above the trump card, so a count of 0 or 1 adds nothing.
    int filled = 1;
    for (int c = 1; c <= kCardsInDeck && filled < count; ++c) {
        if (!used[c]) s.Stock[filled++] = static_cast<CardCode>(c);
    }
    // On failure the free cards are already written to Stock while StockCount is unchanged, so the
    // caller must give up the state.
    if (filled < count) return false;
    for (int i = count; i < static_cast<int>(s.Stock.size()); ++i) {
        // Index 0 is passed over because the trump card stays in Stock[0] even when the stock is
        // empty.
        if (i > 0) s.Stock[i] = kNoCard;
    }
    s.StockCount = count;
    return true;
}

// Tells FormatState whether a bare count is enough. It refills a copy from the same hands, table,
// known cards and trump that Build will have, then compares card by card, so the same cards in
// another order are still written as a list.
bool StockIsAutoFilled(const GameState& s) {
    if (s.StockCount == 0) return true;
    GameState copy = s;
    if (!FillStock(copy, s.StockCount)) return false;
    for (int i = 0; i < s.StockCount; ++i) {
        if (copy.Stock[i] != s.Stock[i]) return false;
    }
    return true;
}

class Parser {
public:
    explicit Parser(std::string* error) : error_(error) {}

    std::optional<GameState> Run(std::string_view text) {
        // The values are views into the caller's text, so they are good only while Run is working.
        // Gathering them first is what lets the words come in any order.
        std::map<std::string, std::string_view> values;
        std::size_t pos = 0;
        while (pos < text.size()) {
            while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
            if (pos >= text.size()) break;
            std::size_t end = pos;
            while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
            const std::string_view word = text.substr(pos, end - pos);
            pos = end;
            // The word is cut at its first '=', so a further one stays in the value and is left
            // for the value's own check.
            const std::size_t eq = word.find('=');
            if (eq == std::string_view::npos) return Fail("no '=' in \"" + std::string(word) + "\"");
            std::string key(word.substr(0, eq));
            if (values.count(key)) return Fail("key given twice: " + key);
            values[key] = word.substr(eq + 1);
        }
        // Runs only once the whole text has been cut up, so a word without '=' or a repeated key
        // is reported first. Of several unknown keys the first in alphabetical order is named.
        for (const auto& [key, value] : values) {
            if (!IsKnownKey(key)) return Fail("unknown key: " + key);
        }
        return Build(values);
    }

private:
    // A new key has to be added to this list as well as to Build; otherwise Run turns it away
    // before Build sees it.
    static bool IsKnownKey(const std::string& key) {
        static const char* const kKeys[] = {"trump",      "stock",         "human",     "computer", "table",
                                            "known",      "attacker",      "turn",      "slot",     "defence",
                                            "transfer",   "variant",       "throwin",   "allowance", "humantakes",
                                            "computertakes", "button",     "drawfirst", "plan",     "plancount",
                                            "planindex"};
        for (const char* k : kKeys) {
            if (key == k) return true;
        }
        return false;
    }

    // Returns the empty result so that callers can report and leave in one statement. The caller
    // of ParseState may pass no error string, hence the null check.
    std::optional<GameState> Fail(const std::string& why) {
        if (error_) *error_ = why;
        return std::nullopt;
    }

    // A card list; "-" inside a list only where gaps are allowed (the plan keeps laid entries).
    bool Cards(std::string_view text, std::vector<CardCode>& out, const char* what, bool gaps = false) {
        out.clear();
        // A lone "-" is an empty list even where gaps are allowed; a gap counts only next to other
        // entries, as in "7S,-,8S".
        if (text.empty() || text == "-") return true;
        for (std::string_view part : Split(text, ',')) {
            const auto c = ParseCard(part);
            if (!c || (*c == kNoCard && !gaps)) {
                reason_ = std::string("bad card \"") + std::string(part) + "\" in " + what;
                return false;
            }
            // Every list fills an array of at most one deck; a longer one is damaged text.
            if (out.size() == kCardsInDeck) {
                reason_ = std::string("more than ") + std::to_string(kCardsInDeck) + " cards in " + what;
                return false;
            }
            out.push_back(*c);
        }
        return true;
    }

    // On failure out keeps its old value and reason_ holds the message. The range lo to hi
    // includes both ends.
    bool Number(std::string_view text, int lo, int hi, int& out, const char* what) {
        int v = 0;
        const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        // from_chars stops at the first character that is not part of the number, so "12a" is
        // caught by the ptr test; empty text and numbers too large for int are caught by ec.
        if (ec != std::errc() || ptr != text.data() + text.size() || v < lo || v > hi) {
            reason_ = std::string("bad number \"") + std::string(text) + "\" for " + what;
            return false;
        }
        out = v;
        return true;
    }

    // The match is exact and case matters here, unlike in card texts. When nothing matches, out is
    // left as it was.
    bool Choice(std::string_view text, std::initializer_list<std::pair<const char*, int>> names, int& out,
                const char* what) {
        for (const auto& [name, value] : names) {
            if (text == name) {
                out = value;
                return true;
            }
        }
        reason_ = std::string("bad value \"") + std::string(text) + "\" for " + what;
        return false;
    }

    // The order of the steps matters: hands, known cards and table come before the stock is filled
    // around them, and AttackSlot comes before DefenceSlot, whose default is worked out from it.
    std::optional<GameState> Build(const std::map<std::string, std::string_view>& v) {
        GameState s;
        auto has = [&v](const char* k) { return v.count(k) > 0; };
        auto get = [&v](const char* k) { return v.at(k); };
        std::vector<CardCode> cards;

        if (has("human")) {
            if (!Cards(get("human"), cards, "human")) return Fail(reason_);
            s.HumanCount = static_cast<int>(cards.size());
            std::copy(cards.begin(), cards.end(), s.HumanHand.begin());
        }
        if (has("computer")) {
            if (!Cards(get("computer"), cards, "computer")) return Fail(reason_);
            s.ComputerCount = static_cast<int>(cards.size());
            std::copy(cards.begin(), cards.end(), s.ComputerHand.begin());
        }
        if (has("known")) {
            if (!Cards(get("known"), cards, "known")) return Fail(reason_);
            s.HumanKnownCount = static_cast<int>(cards.size());
            std::copy(cards.begin(), cards.end(), s.HumanKnown.begin());
        }
        if (has("table")) {
            const std::string_view t = get("table");
            if (!t.empty() && t != "-") {
                const auto pairs = Split(t, ',');
                if (pairs.size() > 6) return Fail("more than six pairs on the table");
                for (std::size_t p = 0; p < pairs.size(); ++p) {
                    const auto halves = Split(pairs[p], '/');
                    if (halves.size() > 2) return Fail("bad pair \"" + std::string(pairs[p]) + "\"");
                    const auto attack = ParseCard(halves[0]);
                    const auto cover = halves.size() == 2 ? ParseCard(halves[1]) : std::optional<CardCode>(kNoCard);
                    if (!attack || !cover) return Fail("bad pair \"" + std::string(pairs[p]) + "\"");
                    // "-/-" is let through: an empty pair keeps its place, so the pairs after it
                    // land in their own slots.
                    if (*attack == kNoCard && *cover != kNoCard) return Fail("a cover without its attack card");
                    // Pair p counts from 0, so in "7H/-,8S/9S" the second pair has p = 1 and fills
                    // slots 3 and 4.
                    s.Table[2 * p + 1] = *attack;
                    s.Table[2 * p + 2] = *cover;
                }
            }
        }

        // Trump and stock.
        bool stockListed = false;
        int stockCount = 0;
        if (has("stock")) {
            const std::string_view st = get("stock");
            // Only digits means a count. No card list looks like that, since a card needs a suit
            // letter. An empty value goes to the list branch and gives an empty stock.
            if (!st.empty() && std::all_of(st.begin(), st.end(), [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)); })) {
                if (!Number(st, 0, kCardsInDeck, stockCount, "stock")) return Fail(reason_);
            } else {
                if (!Cards(st, cards, "stock")) return Fail(reason_);
                stockListed = true;
                stockCount = static_cast<int>(cards.size());
                std::copy(cards.begin(), cards.end(), s.Stock.begin());
            }
        }
        if (has("trump")) {
            const auto t = ParseCard(get("trump"));
            if (!t || *t == kNoCard) return Fail("bad trump card");
            // FormatState writes trump= beside a listed stock as well, so both may be given, but
            // they must name the same card.
            if (stockListed && stockCount > 0 && s.Stock[0] != *t) return Fail("trump= differs from the stock's bottom card");
            s.Stock[0] = *t;
        } else if (!(stockListed && stockCount > 0)) {
            return Fail("no trump card (give trump= or list the stock)");
        }
        if (stockListed) {
            s.StockCount = stockCount;
        } else if (!FillStock(s, stockCount)) {
            return Fail("too few free cards for stock=" + std::to_string(stockCount));
        }
        // Only the first StockCount stock cards are looked at, so with stock=0 the trump card in
        // Stock[0] may also be in a hand.
        if (auto dup = Duplicate(s)) return Fail("card " + CardText(*dup) + " is in two places");

        // Bout fields: derived from the table unless given.
        s.AttackSlot = HighestUsedSlot(s);
        if (has("slot") && !Number(get("slot"), 0, kTableSlots, s.AttackSlot, "slot")) return Fail(reason_);
        s.DefenceSlot = DefaultDefenceSlot(s);
        if (has("defence") && !Number(get("defence"), 1, 11, s.DefenceSlot, "defence")) return Fail(reason_);
        // Choice writes to an int, so flag carries the default in and the answer out before it is
        // turned into the field's own type. An empty table has no open card and gives the attack
        // turn.
        int flag = LowestOpenAttackSlot(s) == 0;
        if (has("turn") && !Choice(get("turn"), {{"attack", 1}, {"defend", 0}}, flag, "turn")) return Fail(reason_);
        s.AttackTurn = flag != 0;
        flag = !AnyCover(s);
        if (has("transfer") && !Choice(get("transfer"), {{"open", 1}, {"closed", 0}}, flag, "transfer"))
            return Fail(reason_);
        s.TransferOpen = flag != 0;
        flag = 1;
        if (has("variant") && !Choice(get("variant"), {{"transfer", 1}, {"throwin", 0}}, flag, "variant"))
            return Fail(reason_);
        s.TransferVariant = flag != 0;
        if (has("attacker") &&
            !Choice(get("attacker"),
                    {{"human", kHuman}, {"computer", kComputer}, {"none", kNobody}, {"1", 1}, {"2", 2}, {"0", 0}},
                    s.Attacker, "attacker"))
            return Fail(reason_);
        if (has("throwin") && !Number(get("throwin"), 0, kMaxThrowIn, s.ThrowInLeft, "throwin")) return Fail(reason_);
        if (has("allowance") && !Number(get("allowance"), 0, 6, s.TakeAllowance, "allowance")) return Fail(reason_);
        flag = 0;
        if (has("humantakes") && !Choice(get("humantakes"), {{"1", 1}, {"0", 0}}, flag, "humantakes"))
            return Fail(reason_);
        s.HumanTakes = flag != 0;
        flag = 0;
        if (has("computertakes") && !Choice(get("computertakes"), {{"1", 1}, {"0", 0}}, flag, "computertakes"))
            return Fail(reason_);
        s.ComputerTakes = flag != 0;
        flag = kButtonBito;
        if (has("button") &&
            !Choice(get("button"), {{"bito", kButtonBito}, {"take", kButtonTake}, {"give", kButtonGive}}, flag,
                    "button"))
            return Fail(reason_);
        s.ButtonMode = static_cast<std::uint8_t>(flag);
        flag = kHuman;
        if (has("drawfirst") &&
            !Choice(get("drawfirst"), {{"human", kHuman}, {"computer", kComputer}, {"1", 1}, {"2", 2}}, flag,
                    "drawfirst"))
            return Fail(reason_);
        s.DrawFirst = static_cast<std::uint8_t>(flag);
        if (has("plan")) {
            if (!Cards(get("plan"), cards, "plan", true)) return Fail(reason_);
            // Cards accepts up to a whole deck, so the plan needs this tighter limit before the
            // copy.
            if (cards.size() > s.ComputerPlan.size()) return Fail("more than six cards in the plan");
            std::copy(cards.begin(), cards.end(), s.ComputerPlan.begin());
            s.ComputerPlanCount = static_cast<int>(cards.size());
        }
        // Read after plan= so that it overrides the list's length, which differs when the last
        // entries of the plan are gaps.
        if (has("plancount") && !Number(get("plancount"), 0, 6, s.ComputerPlanCount, "plancount")) return Fail(reason_);
        if (has("planindex") && !Number(get("planindex"), 0, 5, s.PlanIndex, "planindex")) return Fail(reason_);
        return s;
    }

    // The first card found in two places among the stock, the hands and the table.
    static std::optional<CardCode> Duplicate(const GameState& s) {
        std::array<bool, kCardsInDeck + 1> seen{};
        std::optional<CardCode> dup;
        auto see = [&](CardCode c) {
            if (!IsCard(c) || dup) return;
            if (seen[c]) dup = c;
            seen[c] = true;
        };
        for (int i = 0; i < s.StockCount; ++i) see(s.Stock[i]);
        for (int i = 0; i < s.HumanCount; ++i) see(s.HumanHand[i]);
        for (int i = 0; i < s.ComputerCount; ++i) see(s.ComputerHand[i]);
        for (int slot = 1; slot <= kTableSlots; ++slot) see(s.Table[slot]);
        return dup;
    }

    std::string* error_;
    // Set by Cards, Number and Choice when they return false; Build then hands it to Fail.
    std::string reason_;
};

}  // namespace

std::string CardText(CardCode c) {
    if (!IsCard(c)) return "-";
    // Rank 6 is at index 0 and the ace, rank 14, at index 8. The braces build a string of exactly
    // these two characters.
    return std::string{kRankChars[Rank(c) - 6], kSuitChars[Suit(c)]};
}

std::optional<CardCode> ParseCard(std::string_view text) {
    if (text == "-") return kNoCard;
    std::string_view rankPart;
    char suitChar = 0;
    // "10" is the only rank of two characters; it is turned into T so that one lookup serves both
    // spellings.
    if (text.size() == 3 && text.substr(0, 2) == "10") {
        rankPart = "T";
        suitChar = text[2];
    } else if (text.size() == 2) {
        rankPart = text.substr(0, 1);
        suitChar = text[1];
    } else {
        return std::nullopt;
    }
    const char r = static_cast<char>(std::toupper(static_cast<unsigned char>(rankPart[0])));
    const char su = static_cast<char>(std::toupper(static_cast<unsigned char>(suitChar)));
    int rank = -1;
    int suit = -1;
    // For "td" the letter T is at index 4, giving rank 10, and D is at index 2 of the suits. A
    // letter not found leaves -1, which is refused below.
    for (int i = 0; i < 9; ++i) {
        if (kRankChars[i] == r) rank = i + 6;
    }
    for (int i = 0; i < 4; ++i) {
        if (kSuitChars[i] == su) suit = i;
    }
    if (rank < 0 || suit < 0) return std::nullopt;
    return MakeCard(suit, rank);
}

std::string FormatState(const GameState& s) {
    std::string out = "trump=" + CardText(s.Stock[0]);
    out += " stock=";
    out += StockIsAutoFilled(s) ? std::to_string(s.StockCount) : JoinCards(s.Stock.data(), s.StockCount);
    out += " human=" + JoinCards(s.HumanHand.data(), s.HumanCount);
    out += " computer=" + JoinCards(s.ComputerHand.data(), s.ComputerCount);
    out += " table=";
    // Rounds up to whole pairs: highest slot 3 or 4 gives 2 pairs, and an empty table gives 0.
    const int lastPair = (HighestUsedSlot(s) + 1) / 2;
    if (lastPair == 0) out += '-';
    for (int p = 1; p <= lastPair; ++p) {
        if (p > 1) out += ',';
        out += CardText(s.Table[2 * p - 1]) + "/" + CardText(s.Table[2 * p]);
    }
    out += " known=" + JoinCards(s.HumanKnown.data(), s.HumanKnownCount);
    out += std::string(" attacker=") + SideName(s.Attacker);
    out += std::string(" turn=") + (s.AttackTurn ? "attack" : "defend");
    out += " slot=" + std::to_string(s.AttackSlot);
    out += " defence=" + std::to_string(s.DefenceSlot);
    out += std::string(" transfer=") + (s.TransferOpen ? "open" : "closed");
    out += std::string(" variant=") + (s.TransferVariant ? "transfer" : "throwin");
    if (s.ThrowInLeft != kMaxThrowIn) out += " throwin=" + std::to_string(s.ThrowInLeft);
    if (s.TakeAllowance != 0) out += " allowance=" + std::to_string(s.TakeAllowance);
    if (s.HumanTakes) out += " humantakes=1";
    if (s.ComputerTakes) out += " computertakes=1";
    if (s.ButtonMode != kButtonBito) out += std::string(" button=") + ButtonName(s.ButtonMode);
    if (s.DrawFirst != kHuman) out += std::string(" drawfirst=") + SideName(s.DrawFirst);
    // The length runs to the last card still in the plan, whatever ComputerPlanCount says. With
    // 7S, a gap and a count of 2 it is 1, so the text gets plan=7S plancount=2.
    int planLen = 0;
    for (int i = 0; i < static_cast<int>(s.ComputerPlan.size()); ++i) {
        if (s.ComputerPlan[i] != kNoCard) planLen = i + 1;
    }
    if (planLen > 0 || s.ComputerPlanCount != 0) {
        out += " plan=" + JoinCards(s.ComputerPlan.data(), planLen);
        if (s.ComputerPlanCount != planLen) out += " plancount=" + std::to_string(s.ComputerPlanCount);
    }
    if (s.PlanIndex != 0) out += " planindex=" + std::to_string(s.PlanIndex);
    return out;
}

// Each call has a Parser of its own, so no reason is carried over from an earlier text. On success
// *error is not touched.
std::optional<GameState> ParseState(std::string_view text, std::string* error) {
    return Parser(error).Run(text);
}

GameState StateFromText(std::string_view text) {
    std::string error;
    auto s = ParseState(text, &error);
    if (!s) throw std::invalid_argument("bad state text: " + error + " in \"" + std::string(text) + "\"");
    return *s;
}

}  // namespace durak

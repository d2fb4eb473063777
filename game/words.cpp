// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/words.h"

#include <algorithm>
#include <vector>

namespace durak {

namespace {

// Null selects the built-in Russian texts in both Tr and TrN.
Translator gTranslator = nullptr;

std::string ReplaceCount(std::string text, int n) {
    const std::string number = std::to_string(n);
    // The search resumes behind the inserted digits: for "%n карт" and 25 it goes on at position
    // 2.
    for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at + number.size()))
        text.replace(at, 2, number);
    return text;
}

// Russian: 1, 21, 31 … take the first form; 2–4, 22–24 … the second; the rest the third.
std::string RussianForm(const char* source, int n) {
    // Starts with one empty form, so back() is valid before the first bar.
    std::vector<std::string> forms(1);
    for (const char* p = source; *p; ++p) {
        if (*p == '|') forms.emplace_back();
        else forms.back() += *p;
    }
    // The last two digits catch the teens: 21 takes the first form and 22 the second, but 11 and
    // 112 the third.
    const int tens = n % 100, ones = n % 10;
    std::size_t form = 2;
    if (ones == 1 && tens != 11) form = 0;
    else if (ones >= 2 && ones <= 4 && (tens < 12 || tens > 14)) form = 1;
    // A source with fewer forms falls back to its last one.
    return ReplaceCount(forms[std::min(form, forms.size() - 1)], n);
}

}  // namespace

void SetTranslator(Translator translator) { gTranslator = translator; }
bool Translating() { return gTranslator != nullptr; }

std::string Tr(const char* context, const char* source) {
    return gTranslator ? gTranslator(context, source, -1) : std::string(source);
}

std::string TrN(const char* context, const char* source, int n) {
    // The translator gets the source whole, bars included, as its key.
    return gTranslator ? gTranslator(context, source, n) : RussianForm(source, n);
}

// Goes over the pattern once, so a "%1" inside an argument is not replaced again.
std::string Arg(const std::string& pattern, std::initializer_list<std::string> args) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const std::size_t index = static_cast<std::size_t>(next - '1');
        // A place-holder without an argument stays as written, as does a final '%'.
        if (pattern[i] == '%' && next >= '1' && next <= '9' && index < args.size()) {
            out += *(args.begin() + index);
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

}  // namespace durak

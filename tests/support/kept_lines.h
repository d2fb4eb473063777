// SPDX-License-Identifier: GPL-3.0-or-later
// Compares a settings or history file before and after the program wrote it: every line the
// program does not write must still be there, in order, byte for byte.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace durak::testing {

inline std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(pos, end - pos));
        pos = end + 1;
    }
    return lines;
}

inline std::string LowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The key of a "key=value" line, blanks trimmed and lower-cased; empty for any other line.
inline std::string KeyOfLine(std::string_view line) {
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos || line.substr(0, 1) == "[") return "";
    std::string_view key = line.substr(0, eq);
    while (!key.empty() && (key.front() == ' ' || key.front() == '\t')) key.remove_prefix(1);
    while (!key.empty() && (key.back() == ' ' || key.back() == '\t')) key.remove_suffix(1);
    return LowerAscii(key);
}

// A line the program may write: a blank, one of its section headers or one of its keys, in
// UTF-8 without control characters.
inline bool IsProgramLine(std::string line) {
    static const std::vector<std::string> kSections = {
        "[game]", "[score]", "[main]", "[adv]", "[resume]", "[window]", "[statistics]",
        "[this file contain players history, please attach it to letter when mailing]"};
    static const std::vector<std::string> kKeys = {
        "version", "path",    "user",    "company", "winver",        "wins",    "loses",
        "games",   "sort",    "toright", "toleft",  "mast",          "dost",    "showstatistic",
        "animate", "hint",    "mode",    "qstart",  "sound",         "timeanimation", "frames",
        "cursor",  "cursortime", "history", "continue", "width", "height", "maximized", "fullscreen"};
    if (!line.empty() && line.back() == '\r') line.pop_back();
    for (std::size_t i = 0; i < line.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        if (c < 0x20 || c == 0x7F) return false;
        if (c < 0x80) continue;
        const int n = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC2 ? 1 : -1;
        if (n < 0 || i + n >= line.size()) return false;
        for (int k = 1; k <= n; ++k)
            if ((static_cast<unsigned char>(line[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    if (line.empty()) return true;
    if (line.front() == '[') return std::find(kSections.begin(), kSections.end(), LowerAscii(line)) != kSections.end();
    std::string key = KeyOfLine(line);
    // The statistics keys: one set per variant and for both together.
    for (const char* prefix : {"transfer", "throwin", "all"})
        if (key.rfind(prefix, 0) == 0) {
            const std::string rest = key.substr(std::string(prefix).size());
            for (const char* k : {"games", "wins", "losses", "draws", "streak", "longestwins", "longestlosses", "lastgame"})
                if (rest == k) return true;
        }
    return std::find(kKeys.begin(), kKeys.end(), key) != kKeys.end();
}

// Empty when `after` is `before` with only program lines replaced or added; otherwise what went
// wrong. A program line replaces a line of `before` only when both hold the same key.
inline std::string LinesNotKept(const std::string& before, const std::string& after) {
    const std::vector<std::string> old = SplitLines(before), now = SplitLines(after);
    std::size_t i = 0, j = 0;
    while (i < old.size() || j < now.size()) {
        if (i < old.size() && j < now.size() && old[i] == now[j]) {
            ++i, ++j;
        } else if (j < now.size() && IsProgramLine(now[j])) {
            const bool replaces = i < old.size() && !KeyOfLine(now[j]).empty() && KeyOfLine(old[i]) == KeyOfLine(now[j]);
            if (replaces) ++i;
            ++j;
        } else if (i < old.size()) {
            return "line " + std::to_string(i + 1) + " lost or changed: " + old[i].substr(0, 80);
        } else {
            return "a line the program does not write was added: " + now[j].substr(0, 80);
        }
    }
    return "";
}

}  // namespace durak::testing

// Reader and writer of the initialisation-file format the settings and history files use.
#include "app/ini_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace durak {

namespace {

// Keeps an initialisation file in memory as ordered sections of key and value pairs and writes it
// back whole. The constructor loads the file through Parse, which passes over lines it cannot use;
// a file that does not open leaves the set empty. Reads go through Find and fall back on the
// caller's default. Writes clean the value and change memory only: nothing reaches the disk until
// Save puts the rendered text into a temporary file and renames it over the old one.
std::string FullPath(const std::string& path) {
    std::error_code ec;
    auto abs = std::filesystem::absolute(path, ec);
    return ec ? path : abs.lexically_normal().string();
}

// Folds only the letters A to Z, whatever the locale; other bytes must match exactly, so Cyrillic
// names differing in case are different names.
bool SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

std::string Trim(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    return s.substr(b, e - b);
}

// Length of the UTF-8 sequence starting at s[i], or 0 when it is not a valid one.
std::size_t Utf8Length(const std::string& s, std::size_t i) {
    auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = at(i);
    std::size_t n;
    std::uint32_t cp;
    if (c < 0x80) return 1;
    // C0 and C1 are left out because they could only begin overlong forms; a stray continuation
    // byte (80 to BF) ends in the 0 below too.
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the string is refused before its missing bytes are read.
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((at(i + k) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: D0 94 starts with 0x10 and becomes 0x10 * 64 +
        // 0x14 = 0x414.
        cp = (cp << 6) | (at(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not text.
    if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}

// A line is text when it is valid UTF-8 without control characters other than tab.
bool IsTextLine(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if ((c < 0x20 && c != '\t') || c == 0x7F) return false;
        std::size_t n = Utf8Length(s, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

// Makes a value safe to stand on one line and to read back unchanged where possible:
// control characters become blanks, bytes that are not UTF-8 become '?'.
std::string CleanValue(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x20 || c == 0x7F) {
            out += ' ';
            ++i;
            continue;
        }
        std::size_t n = Utf8Length(s, i);
        // Only the one bad byte is passed over, so a good character right after it survives: D0
        // followed by 'A' gives "?A".
        if (n == 0) {
            out += '?';
            ++i;
            continue;
        }
        out.append(s, i, n);
        i += n;
    }
    // Parse trims values as well, so memory holds what a later load would give.
    return Trim(out);
}

// The first max characters (code points) of valid UTF-8 text.
std::string FirstChars(const std::string& s, std::size_t max) {
    std::size_t i = 0, count = 0;
    while (i < s.size() && count < max) {
        std::size_t n = Utf8Length(s, i);
        // An invalid byte counts as one character, which also keeps the loop moving.
        i += n ? n : 1;
        ++count;
    }
    return s.substr(0, i);
}

}  // namespace

IniWriteError::IniWriteError(const std::string& fullPath) : std::runtime_error("Unable to write to " + fullPath) {}

bool ParseIniInteger(const std::string& text, int& out) {
    // A bare "0x" is too short for this branch and fails below at the 'x'.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        std::uint64_t v = 0;
        for (std::size_t i = 2; i < text.size(); ++i) {
            char c = text[i];
            int d;
            if (c >= '0' && c <= '9') d = c - '0';
            else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
            else return false;
            v = v * 16 + static_cast<std::uint64_t>(d);
            // Checked at each digit, so v * 16 cannot overflow 64 bits however long the text is.
            if (v > 0xFFFFFFFFull) return false;
        }
        // Hexadecimal gives the 32-bit pattern: 0xFFFFFFFF is -1.
        out = static_cast<int>(static_cast<std::uint32_t>(v));
        return true;
    }
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Empty text and a lone sign are not numbers.
    if (i == text.size()) return false;
    std::int64_t v = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        v = v * 10 + (text[i] - '0');
        // Lets 2147483648 through for the sake of "-2147483648"; without the minus it is refused
        // after the loop. Stopping here also keeps v within 64 bits.
        if (v > static_cast<std::int64_t>(INT_MAX) + 1) return false;
    }
    if (negative) v = -v;
    if (v > INT_MAX || v < INT_MIN) return false;
    out = static_cast<int>(v);
    return true;
}

IniFile::IniFile(std::string path) : path_(std::move(path)) {
    std::ifstream in(path_, std::ios::binary);
    if (!in) return;
    std::ostringstream text;
    text << in.rdbuf();
    Parse(text.str());
}

void IniFile::Parse(const std::string& text) {
    // Points into sections_, whose growth may move the elements, so it is taken anew after each
    // push_back.
    Section* current = nullptr;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!IsTextLine(line)) continue;
        line = Trim(line);
        if (line.empty()) continue;
        if (line[0] == '[') {
            std::size_t close = line.find(']');
            // Text after the bracket is ignored: "[ Game ] x" opens "Game".
            std::string name = close == std::string::npos ? "" : Trim(line.substr(1, close - 1));
            current = nullptr;
            if (name.empty()) continue;  // keys under a broken header belong nowhere
            // A repeated header continues the section already there, so Find meets each name once.
            for (auto& s : sections_)
                if (SameName(s.name, name)) current = &s;
            if (!current) {
                sections_.push_back({name, {}});
                current = &sections_.back();
            }
            continue;
        }
        // The first '=' divides the line: "a=b=c" is key "a" with value "b=c". Lines without one,
        // or ahead of a usable header, are not kept and so are gone after the next Save.
        std::size_t eq = line.find('=');
        if (!current || eq == std::string::npos) continue;
        std::string key = Trim(line.substr(0, eq));
        if (key.empty()) continue;
        bool known = false;
        // Of repeated keys in a section the first one wins.
        for (auto& kv : current->keys) known = known || SameName(kv.first, key);
        if (!known) current->keys.emplace_back(key, Trim(line.substr(eq + 1)));
    }
}

// The pointer leads into sections_ and holds only until the next write.
const std::string* IniFile::Find(const std::string& section, const std::string& key) const {
    for (const auto& s : sections_) {
        if (!SameName(s.name, section)) continue;
        for (const auto& kv : s.keys)
            if (SameName(kv.first, key)) return &kv.second;
    }
    return nullptr;
}

std::string IniFile::ReadString(const std::string& section, const std::string& key, const std::string& def) const {
    const std::string* v = Find(section, key);
    // The limit counts characters, not bytes, and cuts the default as well.
    return FirstChars(v ? *v : def, kMaxText);
}

int IniFile::ReadInteger(const std::string& section, const std::string& key, int def) const {
    const std::string* v = Find(section, key);
    // Stays unset unless parsing succeeds, so it is read only after a true result; a value that is
    // no number gives the default.
    int out;
    if (v && ParseIniInteger(*v, out)) return out;
    return def;
}

bool IniFile::ReadBool(const std::string& section, const std::string& key, bool def) const {
    // Any number but 0 is true; a word such as "yes" is no number and gives the default.
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void IniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
    std::string clean = CleanValue(value);
    Section* target = nullptr;
    for (auto& s : sections_)
        if (SameName(s.name, section)) target = &s;
    if (!target) {
        sections_.push_back({CleanValue(section), {}});
        target = &sections_.back();
    }
    bool replaced = false;
    for (auto& kv : target->keys) {
        if (SameName(kv.first, key)) {
            // An existing key keeps its place and its spelling; only the value changes.
            kv.second = clean;
            replaced = true;
            break;
        }
    }
    if (!replaced) target->keys.emplace_back(CleanValue(key), clean);
}

void IniFile::WriteInteger(const std::string& section, const std::string& key, int value) {
    WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

std::string IniFile::Text() const {
    std::string out;
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        if (i > 0) out += '\n';
        out += '[' + sections_[i].name + "]\n";
        for (const auto& kv : sections_[i].keys) out += kv.first + '=' + kv.second + '\n';
    }
    return out;
}

void IniFile::Save() const {
    const std::string text = Text();
    // Stands in the same folder as the target, since rename cannot cross file systems; mkstemp
    // fills in the X's.
    std::string tmp = path_ + ".XXXXXX";
    int fd = ::mkstemp(tmp.data());
    if (fd < 0) throw IniWriteError(FullPath(path_));

    struct stat old {};
    // mkstemp creates the file for its owner alone, so the old file's permissions are carried
    // over, or 0644 set when there is none.
    mode_t mode = ::stat(path_.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    bool ok = ::fchmod(fd, mode) == 0;
    for (std::size_t done = 0; ok && done < text.size();) {
        // May take only part of the text; the loop goes on from done, and a call broken off by a
        // signal is repeated.
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ok = false;
        else done += static_cast<std::size_t>(n);
    }
    // The data must be on the disk before the rename, or a crash could leave the new name on an
    // incomplete file.
    ok = ok && ::fsync(fd) == 0;
    // close stands first so that the descriptor is released even after an earlier failure.
    ok = (::close(fd) == 0) && ok;
    // The rename replaces the old file in one step: a reader finds either the old text or the new,
    // and after any failure the old file still stands.
    ok = ok && ::rename(tmp.c_str(), path_.c_str()) == 0;
    if (!ok) {
        ::unlink(tmp.c_str());
        throw IniWriteError(FullPath(path_));
    }
}

}  // namespace durak

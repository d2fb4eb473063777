// SPDX-License-Identifier: GPL-3.0-or-later
// Reader and writer of the initialisation-file format the settings and history files use.
#include "files/ini_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>

#include "files/bounded_read.h"
#include "files/temp_files.h"
#include "game/words.h"

namespace durak {

namespace {

std::string FullPath(const std::string& path) {
    std::error_code ec;
    auto abs = std::filesystem::absolute(path, ec);
    return ec ? path : abs.lexically_normal().string();
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = Lower(c);
    return out;
}

std::string_view Trim(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    return s.substr(b, e - b);
}

// Length of the UTF-8 sequence starting at s[i], or 0 when it is not a valid one.
std::size_t Utf8Length(std::string_view s, std::size_t i) {
    auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = at(i);
    std::size_t n;
    std::uint32_t cp;
    if (c < 0x80) return 1;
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
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((at(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (at(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not text.
    if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}

bool IsControl(unsigned char c) { return (c < 0x20 && c != '\t') || c == 0x7F; }

bool HasControl(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return IsControl(static_cast<unsigned char>(c)); });
}

bool IsUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        std::size_t n = Utf8Length(s, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Text of the Windows code page the game's files come from when carried over from Windows.
std::string FromWindows1251(std::string_view s) {
    static constexpr std::uint16_t kHigh[64] = {
        0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
        0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0xFFFD, 0x2122,
        0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
        0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
        0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    };
    std::string out;
    out.reserve(s.size() * 2);
    for (char ch : s) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x80) out += ch;
        else if (c < 0xC0) AppendUtf8(out, kHigh[c - 0x80]);
        else AppendUtf8(out, 0x0410 + (c - 0xC0));  // А..я in order
    }
    return out;
}

// Makes a value safe to stand on one line and to read back unchanged where possible:
// control characters become blanks, bytes that are not UTF-8 become '?'.
std::string CleanValue(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (IsControl(c)) {
            out += ' ';
            ++i;
            continue;
        }
        std::size_t n = Utf8Length(s, i);
        if (n == 0) {
            out += '?';
            ++i;
            continue;
        }
        out.append(s, i, n);
        i += n;
    }
    return std::string(Trim(out));
}

// The first max characters (code points) of valid UTF-8 text.
std::string FirstChars(std::string_view s, std::size_t max) {
    std::size_t i = 0, count = 0;
    while (i < s.size() && count < max) {
        std::size_t n = Utf8Length(s, i);
        i += n ? n : 1;
        ++count;
    }
    return std::string(s.substr(0, i));
}

std::string Reason(int error) { return std::strerror(error); }

// Whether text ends with a whole line: in LF, or in CR when that is the file's own ending (a
// CR before an added LF would otherwise just become a CR LF ending).
bool EndsLine(const std::string& text, const std::string& ending) {
    return text.empty() || text.back() == '\n' || (ending == "\r" && text.back() == '\r');
}

std::size_t KeyHash(std::uint32_t section, std::string_view name) {
    std::size_t h = 1469598103934665603ull ^ section;
    for (char c : name) h = (h ^ static_cast<unsigned char>(Lower(c))) * 1099511628211ull;
    return h ^ (h >> 29);
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// The file a path names, symbolic links followed; a dangling link gives the file it would name.
// Fails (ELOOP) on a loop of links.
bool ResolveLinks(const std::string& path, std::string& out) {
    namespace fs = std::filesystem;
    fs::path p(path);
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            out = p.string();
            return true;
        }
        std::error_code ec;
        const fs::path target = fs::read_symlink(p, ec);
        if (ec) {
            out = p.string();
            return true;
        }
        p = target.is_absolute() ? target : p.parent_path() / target;
    }
    return false;
}

bool InGroup(gid_t gid) {
    if (gid == ::getegid()) return true;
    const int n = ::getgroups(0, nullptr);
    if (n <= 0) return false;
    std::vector<gid_t> groups(static_cast<std::size_t>(n));
    const int got = ::getgroups(n, groups.data());
    return got > 0 && std::find(groups.begin(), groups.begin() + got, gid) != groups.begin() + got;
}

// Whether the file's own permission bits let this user write it. Root writes anything, so a
// file that root finds with no write bit at all counts as read-only: the player made it so.
bool WritableByItsBits(const struct stat& st) {
    const uid_t uid = ::geteuid();
    if (uid == 0) return (st.st_mode & 0222) != 0;
    if (st.st_uid == uid) return (st.st_mode & S_IWUSR) != 0;
    if (InGroup(st.st_gid)) return (st.st_mode & S_IWGRP) != 0;
    return (st.st_mode & S_IWOTH) != 0;
}

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

IniWriteError::IniWriteError(const std::string& fullPath, const std::string& reason)
    : IniWriteError(fullPath, reason, Arg(Tr("FileErrors", "Не удалось записать файл %1\n%2"), {fullPath, reason})) {}

IniWriteError::IniWriteError(const std::string& fullPath, const std::string& reason, const std::string& message)
    : std::runtime_error(message), fullPath_(fullPath), reason_(reason) {}

bool ParseIniInteger(const std::string& text, int& out) {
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
            if (v > 0xFFFFFFFFull) return false;
        }
        // Hexadecimal gives the 32-bit pattern: 0xFFFFFFFF is -1.
        out = static_cast<int>(static_cast<std::uint32_t>(v));
        return true;
    }
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == text.size()) return false;
    std::int64_t v = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        v = v * 10 + (text[i] - '0');
        if (v > static_cast<std::int64_t>(INT_MAX) + 1) return false;
    }
    if (negative) v = -v;
    if (v > INT_MAX || v < INT_MIN) return false;
    out = static_cast<int>(v);
    return true;
}

IniFile::IniFile(std::string path) : IniFile(path, path) {}

IniFile::IniFile(std::string path, const std::string& readFrom) : path_(std::move(path)) {
    FileBytes read = ReadBoundedFile(readFrom);
    if (read.bytes) *text_ = std::move(*read.bytes);
    // A regular file that could not be read (too big, unreadable) must not be replaced by the
    // few keys the game would write; a pipe or a device is refused by Save on its own.
    struct stat st {};
    if (!read.bytes && readFrom == path_ && ::stat(readFrom.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        unreadable_ = read.reason;
    Parse();
}

IniFile::IniFile(const IniFile& other)
    : path_(other.path_), text_(std::make_unique<std::string>(other.Bytes())), unreadable_(other.unreadable_) {
    Parse();
    for (const Write& w : other.writes_) WriteString(w.section, w.key, w.value);
}

IniFile& IniFile::operator=(const IniFile& other) {
    if (this != &other) *this = IniFile(other);
    return *this;
}

const std::string& IniFile::Bytes() const {
    static const std::string kNothing;
    return text_ ? *text_ : kNothing;  // a moved-from file holds nothing
}

std::string_view IniFile::Keep(std::string text) { return owned_.emplace_back(std::move(text)); }

std::uint32_t IniFile::FindKey(std::uint32_t section, std::string_view name, std::size_t hash) const {
    if (slots_.empty()) return kNone;
    const std::size_t mask = slots_.size() - 1;
    const auto tag = static_cast<std::uint32_t>(hash >> 32);
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const auto [k, slotTag] = slots_[i];
        if (k == kNone) return kNone;
        if (slotTag != tag) continue;
        const Entry& e = keys_[k];
        if (e.hash == hash && e.section == section && SameName(e.name, name)) return k;
    }
}

void IniFile::AddKey(Entry entry) {
    keys_.push_back(entry);
    // Linear probing, kept at most half full.
    auto place = [this](std::uint32_t k) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = keys_[k].hash & mask;
        while (slots_[i].first != kNone) i = (i + 1) & mask;
        slots_[i] = {k, static_cast<std::uint32_t>(keys_[k].hash >> 32)};
    };
    if (keys_.size() * 2 > slots_.size()) {
        std::size_t size = 16;
        while (size < keys_.size() * 2) size *= 2;
        size *= 2;
        slots_.assign(size, {kNone, 0});
        for (std::uint32_t k = 0; k + 1 < keys_.size(); ++k) place(k);
    }
    place(static_cast<std::uint32_t>(keys_.size() - 1));
}

void IniFile::Parse() {
    const std::string_view all(Bytes());
    std::uint32_t current = kNone;
    bool firstCopy = false;
    // New lines take the file's own ending: that of its first LF, or a lone CR in a file without any.
    const std::size_t firstLf = all.find('\n');
    lineEnding_ = firstLf == std::string_view::npos ? (all.find('\r') == std::string_view::npos ? "\n" : "\r")
                  : firstLf > 0 && all[firstLf - 1] == '\r' ? "\r\n"
                                                             : "\n";
    // Room for a key on every line of an ordinary file, so that reading it never moves or
    // rehashes the keys; a file of millions of lines grows the room as its keys come.
    const std::size_t lines = static_cast<std::size_t>(
                                  std::count_if(all.begin(), all.end(), [](char c) { return c == '\n' || c == '\r'; })) +
                              1;
    const std::size_t room = std::min<std::size_t>(lines, 1 << 20);
    keys_.reserve(room);
    std::size_t size = 16;
    while (size < room * 2) size *= 2;
    slots_.assign(size, {kNone, 0});
    for (std::size_t pos = 0; pos < all.size();) {
        // A line ends in LF, CR LF or a lone CR (an old Mac file).
        const std::size_t brk = all.find_first_of("\r\n", pos);
        std::size_t begin = pos, end = brk == std::string_view::npos ? all.size() : brk;
        std::size_t next = end;
        if (brk != std::string_view::npos) next = all.substr(brk, 2) == "\r\n" ? brk + 2 : brk + 1;
        if (pos == 0 && all.substr(0, 3) == "\xEF\xBB\xBF") begin = std::min<std::size_t>(3, end);
        pos = next;

        std::string_view line = all.substr(begin, end - begin);
        if (HasControl(line)) continue;
        if (!IsUtf8(line)) line = Keep(FromWindows1251(line));
        line = Trim(line);
        if (line.empty()) continue;
        if (line[0] == '[') {
            const std::size_t close = line.find(']');
            const std::string_view name = close == std::string_view::npos ? "" : Trim(line.substr(1, close - 1));
            current = kNone;
            if (name.empty()) continue;  // keys under a broken header belong nowhere
            const auto [it, fresh] = sectionIndex_.try_emplace(Lower(name), static_cast<std::uint32_t>(sections_.size()));
            if (fresh) sections_.push_back({name, next, {}});
            current = it->second;
            firstCopy = fresh;
            continue;
        }
        const std::size_t eq = line.find('=');
        if (current == kNone || eq == std::string_view::npos) continue;
        const std::string_view key = Trim(line.substr(0, eq));
        if (key.empty()) continue;
        if (firstCopy) sections_[current].insertAt = next;
        const std::size_t hash = KeyHash(current, key);
        if (FindKey(current, key, hash) != kNone) continue;  // of a repeated key the first counts
        Entry entry;
        entry.section = current;
        entry.name = key;
        entry.hash = hash;
        entry.begin = begin;
        entry.end = end;
        entry.value = Trim(line.substr(eq + 1));
        AddKey(entry);
    }
}

std::uint32_t IniFile::SectionIndex(std::string_view name) const {
    const auto it = sectionIndex_.find(Lower(name));
    return it == sectionIndex_.end() ? kNone : it->second;
}

const IniFile::Entry* IniFile::Find(const std::string& section, const std::string& key) const {
    const std::uint32_t s = SectionIndex(section);
    if (s == kNone) return nullptr;
    const std::uint32_t k = FindKey(s, key, KeyHash(s, key));
    return k == kNone ? nullptr : &keys_[k];
}

std::string IniFile::ReadString(const std::string& section, const std::string& key, const std::string& def) const {
    const Entry* e = Find(section, key);
    if (!e) return FirstChars(def, kMaxText);
    return FirstChars(e->written ? std::string_view(*e->written) : e->value, kMaxText);
}

int IniFile::ReadInteger(const std::string& section, const std::string& key, int def) const {
    const Entry* e = Find(section, key);
    int out;
    if (e && ParseIniInteger(e->written ? *e->written : std::string(e->value), out)) return out;
    return def;
}

bool IniFile::ReadBool(const std::string& section, const std::string& key, bool def) const {
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void IniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
    writes_.push_back({section, key, value});
    const std::string sectionName = CleanValue(section);
    std::uint32_t s = SectionIndex(sectionName);
    if (s == kNone) {
        s = static_cast<std::uint32_t>(sections_.size());
        sections_.push_back({Keep(sectionName), kAdded, {}});
        sectionIndex_.emplace(Lower(sectionName), s);
    }
    const std::string keyName = CleanValue(key);
    const std::size_t hash = KeyHash(s, keyName);
    std::uint32_t k = FindKey(s, keyName, hash);
    if (k == kNone) {
        Entry entry;
        entry.section = s;
        entry.name = Keep(keyName);
        entry.hash = hash;
        AddKey(entry);
        k = static_cast<std::uint32_t>(keys_.size() - 1);
        sections_[s].added.push_back(k);
    } else if (keys_[k].begin != kAdded && !keys_[k].written) {
        replaced_.push_back(k);
    }
    keys_[k].written = &owned_.emplace_back(CleanValue(value));
}

void IniFile::WriteInteger(const std::string& section, const std::string& key, int value) {
    WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

std::string IniFile::Text() const {
    // Changes to the text as read: a key's line replaced, or new keys inserted after a line.
    struct Patch {
        std::size_t begin, end;
        std::string text;
    };
    std::vector<Patch> patches;
    std::size_t extra = 0;
    for (const std::uint32_t k : replaced_) {
        const Entry& e = keys_[k];
        patches.push_back({e.begin, e.end, std::string(e.name) + '=' + *e.written});
        extra += patches.back().text.size();
    }
    for (const Section& s : sections_) {
        if (s.insertAt == kAdded || s.added.empty()) continue;
        std::string lines;
        for (const std::uint32_t k : s.added) lines.append(keys_[k].name).append("=").append(*keys_[k].written).append(lineEnding_);
        extra += lines.size();
        patches.push_back({s.insertAt, s.insertAt, std::move(lines)});
    }
    // Insertions go before a replacement at the same place; there is none in practice.
    std::stable_sort(patches.begin(), patches.end(), [](const Patch& a, const Patch& b) {
        return a.begin != b.begin ? a.begin < b.begin : (a.end == a.begin && b.end != b.begin);
    });

    std::string out;
    const std::string& text = Bytes();
    out.reserve(text.size() + extra + 64);
    std::size_t copied = 0;
    for (const Patch& p : patches) {
        out.append(text, copied, p.begin - copied);
        if (p.begin == p.end && p.begin == text.size() && !EndsLine(text, lineEnding_)) out += lineEnding_;
        out += p.text;
        copied = p.end;
    }
    out.append(text, copied, std::string::npos);

    for (const Section& s : sections_) {
        if (s.insertAt != kAdded) continue;
        if (!out.empty()) {
            if (!EndsLine(out, lineEnding_)) out += lineEnding_;
            out += lineEnding_;  // a blank line between sections
        }
        out.append("[").append(s.name).append("]").append(lineEnding_);
        for (const std::uint32_t k : s.added) out.append(keys_[k].name).append("=").append(*keys_[k].written).append(lineEnding_);
    }
    return out;
}

void ReplaceFileWhole(const std::string& path, const std::string& text) {
    const std::string shown = FullPath(path);
    std::string target;
    if (!ResolveLinks(path, target)) throw IniWriteError(shown, Reason(ELOOP));

    struct stat old {};
    bool exists = false;
    if (::lstat(target.c_str(), &old) == 0) {
        if (S_ISDIR(old.st_mode)) throw IniWriteError(shown, Reason(EISDIR));
        if (!S_ISREG(old.st_mode)) throw IniWriteError(shown, Tr("FileErrors", "это не обычный файл"));
        if (!WritableByItsBits(old)) throw IniWriteError(shown, Reason(EACCES));
        exists = true;
    } else if (errno != ENOENT) {
        throw IniWriteError(shown, Reason(errno));
    }

    // Locked until the file is in place, so that a start-up cleaning leftovers passes it by.
    const TempFile temp = CreateTempFileFor(target);
    if (temp.fd < 0) throw IniWriteError(shown, Reason(errno));
    const int fd = temp.fd;
    const std::string& tmp = temp.path;

    int error = 0;
    auto check = [&error](bool ok) {
        if (!ok && error == 0) error = errno ? errno : EIO;
    };
    if (exists) {
        // The replacement keeps the owner and the read and write bits, never setuid or execution.
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) errno = 0;  // only root may, and need not
        check(::fchmod(fd, old.st_mode & 0666) == 0);
    } else {
        check(::fchmod(fd, NewFileMode()) == 0);
    }
    for (std::size_t done = 0; error == 0 && done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = ENOSPC;
        check(n > 0);
        if (n > 0) done += static_cast<std::size_t>(n);
    }
    if (error == 0) check(::fsync(fd) == 0);
    if (error == 0) check(::rename(tmp.c_str(), target.c_str()) == 0);
    ::close(fd);
    if (error != 0) {
        ::unlink(tmp.c_str());
        throw IniWriteError(shown, Reason(error));
    }
}

void IniFile::Save() const {
    if (!unreadable_.empty()) throw IniWriteError(FullPath(path_), unreadable_);
    ReplaceFileWhole(path_, Text());
}

void IniFile::RemoveLeftovers(const std::string& path) {
    RemoveTempLeftovers(path);
    std::string target;
    if (ResolveLinks(path, target) && target != path) RemoveTempLeftovers(target);
}

}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// Reader and writer of the initialisation-file format the settings and history files use.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace durak {

// Raised when a file cannot be written. The message, in Russian, names the file's full path on
// its first line and gives the system's reason on the second.
class IniWriteError : public std::runtime_error {
public:
    IniWriteError(const std::string& fullPath, const std::string& reason);

    const std::string& FullPath() const { return fullPath_; }
    const std::string& Reason() const { return reason_; }

protected:
    // With a message of its own (several failures told together).
    IniWriteError(const std::string& fullPath, const std::string& reason, const std::string& message);

private:
    std::string fullPath_;
    std::string reason_;
};

// Puts text in place of the file at path, whole or not at all: a temporary file beside it, flushed,
// then renamed over it. Symbolic links are followed and stay links; a file made read-only, a folder
// or a device is not replaced; the replacement keeps the owner and the read and write bits.
// Throws IniWriteError.
void ReplaceFileWhole(const std::string& path, const std::string& text);

// One file of sections ("[Name]") holding "key=value" lines, read once when constructed.
// Section and key names compare without regard to ASCII case. Lines that are not a section
// header or a key inside a section are not read; a repeated section is read as if its keys
// followed the first one's, and of a repeated key the first one counts. A byte-order mark is
// skipped and a line that is not UTF-8 is read as Windows-1251. Lines end in LF, CR LF or a
// lone CR alike; new lines take the ending of the file's first LF (CR LF or LF), or a lone CR in
// a file that has no LF at all (an old Mac file).
//
// Writes change only the lines they write: every other line (comments, junk, repeated keys,
// lines of another encoding, the byte-order mark) stays in place byte for byte. Save puts the
// whole file on disk at once (a temporary file in the same folder, then a rename), so the file
// on disk is never half-written.
//
// Only regular files are read and replaced (read through ReadBoundedFile): a device, a pipe or
// a folder reads as an empty file and cannot be saved; a regular file too big or unreadable to
// read cannot be saved either, so that it is never replaced by the few keys written. A symbolic link is followed: its target is read and replaced and
// the link stays a link.
class IniFile {
public:
    explicit IniFile(std::string path);
    // Reads readFrom but saves to path (a file that has moved and not been written yet).
    IniFile(std::string path, const std::string& readFrom);

    // A copy reads the same text and repeats the writes made so far.
    IniFile(const IniFile& other);
    IniFile& operator=(const IniFile& other);
    IniFile(IniFile&&) noexcept = default;
    IniFile& operator=(IniFile&&) noexcept = default;
    ~IniFile() = default;

    const std::string& Path() const { return path_; }

    // A text value trimmed of surrounding blanks, at most kMaxText characters.
    std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;
    // "0x"/"0X" and more: hexadecimal; otherwise decimal; missing or unreadable: def.
    int ReadInteger(const std::string& section, const std::string& key, int def) const;
    // An integer, nonzero meaning true.
    bool ReadBool(const std::string& section, const std::string& key, bool def) const;

    // Replaces the key's line in place, or adds the key after the last key of its section, or
    // the section at the end of the file.
    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& key, int value);
    void WriteBool(const std::string& section, const std::string& key, bool value);

    // Writes the whole file. Throws IniWriteError and leaves the old file as it was when the
    // file is not a regular one, when its own permission bits make it read-only, or when the
    // system refuses the write.
    void Save() const;

    // The text the file would hold after the writes so far.
    std::string Text() const;

    // Removes the temporary files that a write of path interrupted by a kill left behind (named
    // as files/temp_files.h says), unless a live write holds them.
    static void RemoveLeftovers(const std::string& path);

    static constexpr std::size_t kMaxText = 2047;

private:
    struct Entry {
        std::uint32_t section = 0;
        std::string_view name;
        std::size_t hash = 0;                      // of section and name, ASCII case folded
        std::size_t begin = kAdded, end = kAdded;  // the line's text in the file, its ending excluded
        std::string_view value;                    // as read, UTF-8
        const std::string* written = nullptr;      // the value written, if any
    };
    struct Section {
        std::string_view name;
        std::size_t insertAt = kAdded;       // where new keys go: after its first copy's last key line
        std::vector<std::uint32_t> added;    // keys written that it lacked, in writing order
    };
    static constexpr std::size_t kAdded = static_cast<std::size_t>(-1);

    void Parse();
    std::uint32_t SectionIndex(std::string_view name) const;
    // The entry of a key, or kNone; its hash is given.
    std::uint32_t FindKey(std::uint32_t section, std::string_view name, std::size_t hash) const;
    void AddKey(Entry entry);
    const Entry* Find(const std::string& section, const std::string& key) const;
    std::string_view Keep(std::string text);
    const std::string& Bytes() const;

    static constexpr std::uint32_t kNone = static_cast<std::uint32_t>(-1);

    std::string path_;
    struct Write {
        std::string section, key, value;
    };

    // The file's bytes as read, on the heap so that views into them survive a move.
    std::unique_ptr<std::string> text_ = std::make_unique<std::string>();
    std::vector<Write> writes_;  // in order, for a copy to repeat
    std::string lineEnding_;  // the file's own: "\n", "\r\n", or "\r" for a file without any LF
    std::string unreadable_;  // why a regular file at path could not be read: Save then refuses
    std::deque<std::string> owned_;  // decoded lines, written names and values: stable storage
    std::vector<Section> sections_;
    std::unordered_map<std::string, std::uint32_t> sectionIndex_;  // by lower-case name
    std::vector<Entry> keys_;            // the first of each key, then the keys written that were not there
    // Open-addressing index into keys_: an index (kNone: empty) with its hash's upper half.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> slots_;
    std::vector<std::uint32_t> replaced_;  // keys of the file that were written, in writing order
};

// Parses a whole value as the integer reader does; false when it is not a number.
bool ParseIniInteger(const std::string& text, int& out);

}  // namespace durak

// Reader and writer of the initialisation-file format the settings and history files use.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace durak {

// Raised when a file cannot be written; the message names the file's full path.
class IniWriteError : public std::runtime_error {
public:
    explicit IniWriteError(const std::string& fullPath);
};

// One file of sections ("[Name]") holding "key=value" lines, read once when constructed.
// Section and key names compare without regard to ASCII case. Lines that are not a section
// header or a key inside a section are ignored; a repeated section is read as if its keys
// followed the first one's, and of a repeated key the first one counts. Writes change the
// text in memory; Save puts the whole file on disk at once (a temporary file in the same
// folder, then a rename), so the file on disk is never half-written.
class IniFile {
public:
    explicit IniFile(std::string path);

    const std::string& Path() const { return path_; }

    // A text value trimmed of surrounding blanks, at most kMaxText characters.
    std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;
    // "0x"/"0X" and more: hexadecimal; otherwise decimal; missing or unreadable: def.
    int ReadInteger(const std::string& section, const std::string& key, int def) const;
    // An integer, nonzero meaning true.
    bool ReadBool(const std::string& section, const std::string& key, bool def) const;

    // Replaces the key's value in place, or adds the key at the end of its section, or the
    // section at the end of the file.
    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& key, int value);
    void WriteBool(const std::string& section, const std::string& key, bool value);

    // Writes the whole file. Throws IniWriteError and leaves the old file as it was.
    void Save() const;

    // The text the file would hold after the writes so far.
    std::string Text() const;

    static constexpr std::size_t kMaxText = 2047;

private:
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> keys;
    };

    void Parse(const std::string& text);
    const std::string* Find(const std::string& section, const std::string& key) const;

    std::string path_;
    std::vector<Section> sections_;
};

// Parses a whole value as the integer reader does; false when it is not a number.
bool ParseIniInteger(const std::string& text, int& out);

}  // namespace durak

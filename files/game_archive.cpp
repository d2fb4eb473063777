// SPDX-License-Identifier: GPL-3.0-or-later
// The archive of finished games: checked lines, appended under the settings lock, put in place
// by a rename.
#include "files/game_archive.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDate>
#include <QString>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "files/game_statistics.h"
#include "files/history_file.h"
#include "files/ini_file.h"
#include "files/shared_settings.h"
#include "game/replay.h"
#include "game/words.h"

namespace durak {

namespace {

// A thousand games of a few hundred characters each, and room to spare.
constexpr std::size_t kMaxArchiveSize = 16 * 1024 * 1024;
// No real game's record comes near this.
constexpr std::size_t kMaxLine = 8192;

constexpr std::array<const char*, 3> kLevelWords = {"normal", "strong", "easy"};  // by ComputerLevel
constexpr std::array<const char*, 3> kResultWords = {"draw", "win", "loss"};      // by outcome
constexpr const char* kHeader =
    "# durak: finished games, the oldest first: date, variant, level, result (yours), move record\n";

int WordIndex(std::string_view word, const std::array<const char*, 3>& words) {
    for (std::size_t i = 0; i < words.size(); ++i)
        if (word == words[i]) return static_cast<int>(i);
    return -1;
}

// The next field up to a single space; the rest stays in line.
std::string_view NextField(std::string_view& line) {
    const std::size_t space = line.find(' ');
    const std::string_view field = line.substr(0, space);
    line = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    return field;
}

bool IsDate(const std::string& text) {
    return IsStatisticsDate(text) && QDate::fromString(QString::fromStdString(text), Qt::ISODate).isValid();
}

int WinnerOutcome(int winner) { return winner == kHuman ? 1 : winner == kComputer ? 2 : 0; }

std::string FullPath(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(path, ec);
    return ec ? path : full.string();
}

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return lines;
}

// The whole text into the file at once, then the folder flushed too, so the rename outlives a crash.
void WriteAtomically(const std::string& path, const std::string& text) {
    ReplaceFileWhole(path, text);
    std::string target = path;
    std::error_code ec;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec)))
        target = std::filesystem::weakly_canonical(path, ec).string();
    const std::string folder = std::filesystem::path(target).parent_path().string();
    if (const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

}  // namespace

std::string FormatArchiveLine(const ArchivedGame& game) {
    const auto word = [](const std::array<const char*, 3>& words, int i) {
        return std::string(words[static_cast<std::size_t>(i >= 0 && i < 3 ? i : 0)]);
    };
    return game.date + " " + (game.transferVariant ? "transfer" : "throwin") + " " + word(kLevelWords, game.level) +
           " " + word(kResultWords, game.outcome) + " " + game.record;
}

// The fields of a line, the record only looked at for its characters.
static std::optional<ArchivedGame> ParseArchiveFields(std::string_view line) {
    if (line.size() > kMaxLine) return std::nullopt;
    ArchivedGame game;
    game.date = std::string(NextField(line));
    const std::string_view variant = NextField(line);
    game.level = WordIndex(NextField(line), kLevelWords);
    game.outcome = WordIndex(NextField(line), kResultWords);
    if (!IsDate(game.date) || (variant != "transfer" && variant != "throwin") || game.level < 0 ||
        game.outcome < 0 || line.empty() || std::any_of(line.begin(), line.end(), [](char c) { return c <= ' ' || c > '~'; }))
        return std::nullopt;
    game.transferVariant = variant == "transfer";
    game.record = std::string(line);
    return game;
}

std::optional<ArchivedGame> ParseArchiveLine(std::string_view line) {
    std::optional<ArchivedGame> game = ParseArchiveFields(line);
    if (!game) return std::nullopt;
    const Replay replay = ReadReplay(game->record);
    if (!replay.error.empty() || !replay.finished || replay.steps.empty() ||
        WinnerOutcome(replay.steps.back().side) != game->outcome)
        return std::nullopt;
    return game;
}

// The games of the file; returns the errno that kept it from being read, or 0.
// fullCheck: every record read to its end (for showing); otherwise the fields only, for a write
// that passes the lines on, at a game's end, where reading a thousand records would be felt.
static int ReadArchive(const std::string& path, std::vector<ArchivedGame>& games, bool fullCheck) {
    std::string text;
    if (const int error = ReadWholeFile(path, kMaxArchiveSize, text)) return error;
    for (const std::string_view line : Lines(text)) {
        if (line.empty() || line.front() == '#') continue;
        if (auto game = fullCheck ? ParseArchiveLine(line) : ParseArchiveFields(line)) games.push_back(std::move(*game));
    }
    return 0;
}

std::vector<ArchivedGame> ReadGameArchive(const std::string& path) {
    std::vector<ArchivedGame> games;
    ReadArchive(path, games, true);
    return games;
}

void AppendToGameArchive(const std::string& settingsFile, const std::string& archivePath,
                         const std::vector<ArchivedGame>& games) {
    if (games.empty()) return;
    SettingsLock lock(settingsFile);
    if (lock.Busy()) throw IniWriteError(FullPath(archivePath), Tr("FileErrors", kSettingsBusyReason));
    std::vector<ArchivedGame> all;
    // A file that is there but cannot be read is not written over with the new games alone.
    if (const int error = ReadArchive(archivePath, all, false); error != 0 && error != ENOENT)
        throw IniWriteError(FullPath(archivePath), std::strerror(error));
    all.insert(all.end(), games.begin(), games.end());
    const std::size_t from = all.size() > kArchiveLimit ? all.size() - kArchiveLimit : 0;
    std::string text = kHeader;
    for (std::size_t i = from; i < all.size(); ++i) text += FormatArchiveLine(all[i]) + "\n";
    WriteAtomically(archivePath, text);
}

}  // namespace durak

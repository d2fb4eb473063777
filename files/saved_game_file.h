// SPDX-License-Identifier: GPL-3.0-or-later
// The file that keeps a game left unfinished at exit, beside the settings file: written
// atomically, read back through every check, and set aside when it cannot be trusted.
#pragma once

#include <optional>
#include <string>

#include "game/game_state.h"

namespace durak {

// Writes the game at rest (temporary file, flushed to disk, then renamed over the old one).
// False when it could not be written, or something other than a regular file stands in its
// place; the old file is then left as it was, and *reason says why in words for the player.
bool WriteSavedGame(const std::string& path, const GameState& s, std::string* reason = nullptr);

// The game kept in the file, or nothing when there is none (a pipe or a device in its place
// counts as none). A regular file that is unreadable, of another format or not a sound game
// the human can play on is renamed to "<path>.bad" (replacing an older one), *error says why,
// and nothing is returned; *error is left alone otherwise.
std::optional<GameState> LoadSavedGame(const std::string& path, std::string* error = nullptr);

// Removes the file; nothing happens when there is none.
void RemoveSavedGame(const std::string& path);

}  // namespace durak

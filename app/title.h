// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's caption: the variant, the score and who leads.
#pragma once

#include <string>

#include "game/settings.h"

namespace durak {

// The caption as UpdateTitle writes it (UTF-8).
std::string BuildTitle(bool transfer, const Score& score, const std::string& user);

}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// The table for screen readers: an accessible interface whose name is the latest news of the game
// and whose description is the whole table in words.
#pragma once

namespace durak {

// Installs the interface factory for the table widget, once per program.
void InstallTableAccessibility();

}  // namespace durak

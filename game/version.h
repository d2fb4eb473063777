// SPDX-License-Identifier: GPL-3.0-or-later
// The program's version text: the About box, the banner, the settings file and --version.
#pragma once

namespace durak {

inline constexpr const char* kVersionText = "2.00.11 BETA";
// Where players send error reports: the About box and the banner.
inline constexpr const char* kContactAddress = "durak2000@example.org";

}  // namespace durak

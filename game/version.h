// SPDX-License-Identifier: GPL-3.0-or-later
// The program's version text: the About box, the banner, the settings file and --version.
#pragma once

namespace durak {

inline constexpr const char* kVersionText = "2.00.11 BETA";
// The version alone, as the build, the package, the metainfo's releases and the changelog spell it
// (a test holds them to it): --version prints it.
inline constexpr const char* kVersion = "2.00.11";
// Where players send error reports: the About box and the banner.
inline constexpr const char* kContactAddress = "durak2000@example.org";

}  // namespace durak

// The program's version text: the About box, the banner, the settings file and --version.
#pragma once

namespace durak {

inline constexpr const char* kVersionText = "2.00.11 BETA";

}  // namespace durak

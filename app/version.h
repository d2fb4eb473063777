// The program's version text, shown in the About box and written to the settings file.
#pragma once

namespace durak {

inline constexpr const char* kVersionText = "2.00.11 BETA";

}  // namespace durak

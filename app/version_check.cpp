// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up test that calls this version outdated and reveals the About box's link.
#include "app/version_check.h"

#include <ctime>

namespace durak {

bool IsVersionOutdated(const CalendarDate& today) {
    return today.year > 2000 || today.month > 10;
}

CalendarDate Today() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace durak

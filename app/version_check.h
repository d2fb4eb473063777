// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up test that calls this version outdated and reveals the About box's link.
#pragma once

namespace durak {

struct CalendarDate {
    int year;
    int month;  // 1..12
    int day;
};

// True after 2000, and in November and December of any year.
bool IsVersionOutdated(const CalendarDate& today);

// Today's date from the system clock, local time.
CalendarDate Today();

}  // namespace durak

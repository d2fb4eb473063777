// SPDX-License-Identifier: GPL-3.0-or-later
// The outdated-version test and the identity texts.
#include <gtest/gtest.h>

#include <ctime>

#include "files/identity.h"
#include "app/version_check.h"

namespace durak {
namespace {

// Checks the outdated-version rule on fixed dates and on the real current date, and the texts that
// name the owner and the system. The two parsers get their input as strings, so their cases do not
// depend on the machine. Today and ReadIdentity read the real environment, so only loose facts are
// expected of them.
struct DateCase {
    CalendarDate date;
    bool outdated;
};

TEST(VersionCheck, AfterTheYear2000OrInNovemberAndDecember) {
    // The month counts only up to the year 2000: 15 November 1999 is outdated while the later 15
    // October 2000 is not.
    for (const DateCase& c : std::vector<DateCase>{
             {{1999, 11, 15}, true},
             {{2000, 10, 15}, false},
             {{2000, 1, 1}, false},
             {{1999, 12, 31}, true},
             {{2001, 1, 1}, true},
         })
        EXPECT_EQ(IsVersionOutdated(c.date), c.outdated) << c.date.year << '-' << c.date.month;
}

TEST(VersionCheck, TodayIsLongPastTheYear2000) {
    CalendarDate today = Today();
    EXPECT_GT(today.year, 2000);
    EXPECT_GE(today.month, 1);
    EXPECT_LE(today.month, 12);
    EXPECT_TRUE(IsVersionOutdated(today));
}

// The full name ends at the first comma; with ",,," nothing stands before it, so the login is
// used.
TEST(Identity, OwnerIsTheFullNameOrElseTheLogin) {
    EXPECT_EQ(OwnerFromGecos("Иван Петров,room 5,123", "ivan"), "Иван Петров");
    EXPECT_EQ(OwnerFromGecos("", "ivan"), "ivan");
    EXPECT_EQ(OwnerFromGecos(",,,", "ivan"), "ivan");
}

TEST(Identity, VersionIsThePrettyName) {
    EXPECT_EQ(PrettyNameFromOsRelease("NAME=\"Debian\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"),
              "Debian GNU/Linux 12 (bookworm)");
    // The value may also stand without quotes; a text without the key gives an empty string.
    EXPECT_EQ(PrettyNameFromOsRelease("PRETTY_NAME=Plain\n"), "Plain");
    EXPECT_EQ(PrettyNameFromOsRelease("NAME=x\n"), "");
    Identity id = ReadIdentity();
    EXPECT_TRUE(id.organisation.empty());
    EXPECT_FALSE(id.version.empty());
}

}  // namespace
}  // namespace durak

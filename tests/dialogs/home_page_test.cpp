// SPDX-License-Identifier: GPL-3.0-or-later
// The home page opens only web addresses, handed to the desktop as they stand.
#include <gtest/gtest.h>

#include "dialogs/home_page.h"

namespace durak {
namespace {

// Runs OpenHomePage over a table of addresses with an opener that just counts and records, so no
// browser starts. An accepted address must return true and reach the opener exactly once; a
// refused one must return false without the opener having been called.
TEST(HomePage, OnlyWebAddressesAreOpened) {
    struct Row {
        const char* address;
        bool opened;
    };
    for (const Row& r : std::vector<Row>{
             {kDefaultHomePage, true},
             {"http://example.org/a?b=c", true},
             {"HTTPS://EXAMPLE.ORG", true},
             {"file:///etc/passwd", false},
             {"javascript:alert(1)", false},
             {"ftp://example.org/", false},
             {"--help", false},
             {"example.org", false},
             {"https://", false},
             {"", false},
             {"https://example.org/; rm -rf ~", false},
         }) {
        QUrl opened;
        int calls = 0;
        bool result = OpenHomePage(QString::fromUtf8(r.address), [&](const QUrl& url) {
            ++calls;
            opened = url;
            return true;
        });
        EXPECT_EQ(result, r.opened) << r.address;
        EXPECT_EQ(calls, r.opened ? 1 : 0) << r.address;
        if (r.opened) {
            // QUrl lowercases the scheme and host as it parses, on both sides, so the upper-case
            // row compares equal.
            EXPECT_EQ(opened, QUrl(QString::fromUtf8(r.address), QUrl::StrictMode)) << r.address;
        }
    }
}

}  // namespace
}  // namespace durak

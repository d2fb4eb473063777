// The home page opens only web addresses, with xdg-open and the address as its only argument.
#include <gtest/gtest.h>

#include "app/home_page.h"

namespace durak {
namespace {

// Runs a table of addresses through OpenHomePage with a lambda in place of the launcher, so no
// browser starts. The lambda counts its calls and keeps the program and arguments it was given.
// Each row then checks the result, the number of calls and, for an accepted address, the exact
// command.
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
        QString program;
        QStringList args;
        int calls = 0;
        bool result = OpenHomePage(QString::fromUtf8(r.address), [&](const QString& p, const QStringList& a) {
            ++calls;
            program = p;
            args = a;
            return true;
        });
        EXPECT_EQ(result, r.opened) << r.address;
        // A refused address must not reach the launcher at all; returning false after a launch
        // would still fail here.
        EXPECT_EQ(calls, r.opened ? 1 : 0) << r.address;
        if (r.opened) {
            EXPECT_EQ(program, "xdg-open");
            EXPECT_EQ(args, QStringList{QString::fromUtf8(r.address)});
        }
    }
}

}  // namespace
}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// The two notices at start under the player's control: the outdated version's About box and the
// banner, each on by default as they have always been, and each kept quiet once switched off.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "app/application.h"
#include "app/main_window.h"
#include "dialogs/about.h"
#include "tests/support/fake_dialogs.h"
#include "tests/support/temp_folder.h"

namespace durak::testing {
namespace {

constexpr int kBannerFirstPassMs = 120000;

StartOptions OutdatedIn(const TempFolder& folder) {
    StartOptions o;
    o.exePath = folder.Path("durak");
    o.programFolder = QString::fromStdString(folder.Root());
    o.today = {2026, 12, 16};
    o.seed = 3;
    o.fallbackDir = folder.Path("config");
    return o;
}

struct NoticeCase {
    const char* interface;  // the section's lines, or none
    bool aboutAtStart;
    bool banner;
};

TEST(StartNotices, EachSwitchedOffStaysQuietAndTheDefaultsAreAsAlways) {
    for (const NoticeCase& c : std::vector<NoticeCase>{
             {"", true, true},
             {"[Interface]\nOutdatedNotice=1\nBanner=1\n", true, true},
             {"[Interface]\nOutdatedNotice=0\n", false, true},
             {"[Interface]\nBanner=0\n", true, false},
             {"[Interface]\nOutdatedNotice=0\nBanner=0\n", false, false},
             {"[Interface]\nOutdatedNotice=off\nBanner=no\n", true, true},  // unknown values: on
         }) {
        SCOPED_TRACE(c.interface);
        TempFolder folder;
        WriteFile(folder.Path("durak.INI"), std::string("[Main]\nQStart=1\n") + c.interface);
        FakeDialogs dialogs;
        bool aboutShown = false;
        dialogs.answer = [&](QDialog& d) {
            aboutShown = aboutShown || qobject_cast<TAbout*>(&d) != nullptr;
            return kResultOk;
        };
        Application app(OutdatedIn(folder), dialogs);
        app.Start();
        TForm1& form = app.Form();
        EXPECT_EQ(aboutShown, c.aboutAtStart);
        EXPECT_EQ(dialogs.shown, c.aboutAtStart ? 1 : 0);
        EXPECT_EQ(form.timer2().IsActive(), c.banner);
        if (c.banner) {
            EXPECT_EQ(form.timer2().Interval(), kBannerFirstPassMs);
        }

        // The menu still opens the box, with its link to a fresh version.
        form.HelpAboutClick();
        EXPECT_TRUE(form.about().LinkShown());
        EXPECT_EQ(dialogs.shown, c.aboutAtStart ? 2 : 1);
        form.close();
        EXPECT_FALSE(form.timer2().IsActive());
    }
}

TEST(StartNotices, TheBannerFollowsTheOptionWhileTheProgramRuns) {
    TempFolder folder;
    FakeDialogs dialogs;
    Application app(OutdatedIn(folder), dialogs);
    app.Start();
    TForm1& form = app.Form();
    ASSERT_TRUE(form.timer2().IsActive());
    form.cfg.Banner = false;
    form.ApplyBanner();
    EXPECT_FALSE(form.timer2().IsActive()) << "no pass was under way";
    form.cfg.Banner = true;
    form.ApplyBanner();
    EXPECT_TRUE(form.timer2().IsActive());
    EXPECT_EQ(form.timer2().Interval(), kBannerFirstPassMs) << "the first pass waits as at start";

    // Switched off during a pass, the pass ends (the strip is wiped) and no other starts.
    form.state.BannerRunning = true;
    form.state.BannerX = -1000000;  // the next step is the pass's last
    form.cfg.Banner = false;
    form.ApplyBanner();
    ASSERT_TRUE(form.timer2().IsActive());
    form.timer2().SetInterval(0);
    QElapsedTimer waited;
    waited.start();
    while (form.timer2().IsActive() && waited.elapsed() < 5000) QCoreApplication::processEvents();
    EXPECT_FALSE(form.state.BannerRunning);
    EXPECT_FALSE(form.timer2().IsActive());
    form.close();
}

}  // namespace
}  // namespace durak::testing

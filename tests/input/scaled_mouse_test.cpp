// SPDX-License-Identifier: GPL-3.0-or-later
// The table shown larger than its own size: real mouse events at the window's scale still pick the
// right card, mark and button, and whole games by mouse events keep the game sound.
#include <QApplication>
#include <cmath>

#include "game/invariant.h"
#include "tests/input/form_fixture.h"

namespace durak::testing {
namespace {

// Shows the window with the table at the given scale: the table's area is exactly 416 * scale
// high and wider than the table needs, so the height sets the scale and a band is left beside it.
void ShowAtScale(TForm1& form, double scale) {
    form.show();
    QApplication::processEvents();
    const int bars = form.height() - form.table().height();
    form.resize(int(std::ceil(TableWidget::kClientWidth * scale)) + 40,
                int(std::lround(TableWidget::kClientHeight * scale)) + bars);
    QApplication::processEvents();
    ASSERT_DOUBLE_EQ(form.table().Scale(), scale);
    ASSERT_DOUBLE_EQ(form.view().Scale(), scale);
}

// As in the mouse tests: 9D transfers, 9C covers (slot 2) and transfers (slot 3).
constexpr const char* kDefend =
    "trump=6C stock=10 human=6S,TH,9D,9C,QC computer=7D,8D,JS,KS,AS,7H table=9H/- attacker=computer "
    "variant=transfer button=take";

class ScaledMouse : public FormTest, public ::testing::WithParamInterface<double> {};

TEST_P(ScaledMouse, EdgesOfCardsMarksAndTheButtonMapToTheTablesOwnPixels) {
    ShowAtScale(*form, GetParam());
    Load(kDefend, true);
    const int y = S().HandTop + kCardH / 2;
    const int nineClubs = IndexOf(C("9C")), nineDiamonds = IndexOf(C("9D"));
    ASSERT_EQ(nineDiamonds + 1, nineClubs);
    const int edge = S().HumanCardX[nineClubs];
    Move({edge - 1, y});
    EXPECT_EQ(S().SelectedIndex, nineDiamonds);
    Move({edge, y});
    EXPECT_EQ(S().SelectedIndex, nineClubs);

    Click({edge, y});
    ASSERT_TRUE(S().TargetChoice);
    ASSERT_EQ(S().ChoiceCount, 2);
    const int markX = S().ChoiceX[1], markY = S().ChoiceY[1] + kCardH / 2;  // the cover of slot 1
    Move({markX - 1, markY});
    EXPECT_EQ(S().HoverChoice, kNone);
    Move({markX, markY});
    EXPECT_EQ(S().HoverChoice, 1);
    Click({markX, markY});
    EXPECT_EQ(S().Table[2], C("9C"));
    Settle();

    // The button's zone ends at x = 99.
    Load(kDefend, true);
    Move({100, S().ButtonY + 5});
    EXPECT_TRUE(S().ButtonIdle);
    Move({99, S().ButtonY + 5});
    EXPECT_FALSE(S().ButtonIdle);
    Click({99, S().ButtonY + 5});
    EXPECT_TRUE(S().HumanTakes);
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledMouse, ::testing::Values(1.25, 1.5, 2.0, 3.0));

TEST(ScaledWholeGames, GamesByMouseAtAFractionalScaleEndSound) {
    for (std::uint32_t seed = 1; seed <= 2; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        AnsweringDialogs dialogs;
        QTemporaryDir folder;
        TForm1 form(dialogs, folder.path(), seed);
        form.cfg.CfgSound = false;
        form.cfg.CfgAnimate = seed == 1;  // flights at this scale too
        ShowAtScale(form, 1.5);
        std::string fault;
        autoplay::PlayOptions options;
        options.afterEvent = [&](const char* event) {
            if (!fault.empty()) return;
            const std::string f = CheckInvariant(form.state);
            if (!f.empty()) fault = std::string("after ") + event + ": " + f;
        };
        SeededRandom player(seed * 7919u);
        const autoplay::PlayStats stats = autoplay::PlayOneGame(form, player, options);
        ASSERT_TRUE(stats.ended) << form.state.MoveHistory;
        EXPECT_EQ(fault, "");
        EXPECT_EQ(stats.failures, 0) << (stats.notes.empty() ? "" : stats.notes.front());
        EXPECT_GT(stats.moves, 0);
    }
}

}  // namespace
}  // namespace durak::testing

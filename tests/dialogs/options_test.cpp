// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog: its controls, its rules and the settings' round trip through it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include "dialogs/options.h"
#include "dialogs/options_exchange.h"
#include "dialogs/spin_edit.h"
#include "tests/support/fake_dialogs.h"

#include <QAccessible>

namespace durak {
namespace {

using testing::FakeDialogs;

// Checks the options dialog both as a set of widgets and as an editor of the settings. Tests of
// layout and enabling rules look at dlg directly, often after FillFrom; tests of the round trip go
// through Run, where a fake performs the player's actions and returns the closing result to
// RunOptionsDialog. That call fills the dialog first and takes the values back on kResultOk. The
// dialog, settings, score and user name are shared by all Runs of one test, so what one showing
// leaves behind can be seen in the next.
class OptionsTest : public ::testing::Test {
protected:
    QRadioButton* Radio(const char* name) { return dlg.Control<QRadioButton>(name); }
    QCheckBox* Check(const char* name) { return dlg.Control<QCheckBox>(name); }
    QWidget* Widget(const char* name) { return dlg.Control<QWidget>(name); }
    // Runs the exchange with the player's actions done while the dialog is up.
    bool Run(std::function<void()> actions, int result) {
        // The actions are copied but the result is held by reference, so this answer serves the
        // call below and must not be used after Run returns. Every Run installs a fresh one.
        dialogs.answer = [&, actions](QDialog&) {
            if (actions) actions();
            return result;
        };
        return RunOptionsDialog(dlg, dialogs, cfg, score, user);
    }

    TOptions dlg;
    FakeDialogs dialogs;
    Settings cfg;
    // Wins, losses and games. All three are nonzero so that a reset to zero can be told from a
    // score left alone.
    Score score{4, 2, 7};
    std::string user = "Игрок";
};

TEST_F(OptionsTest, WindowControlsAndTexts) {
    EXPECT_EQ(dlg.windowTitle(), "Опции");
    EXPECT_EQ(dlg.size(), QSize(495, 212));
    auto* tabs = dlg.Control<QTabWidget>("Prp");
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabText(0), "Основные");
    EXPECT_EQ(tabs->tabText(1), "Дополнительные");
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(Check("CanSort")->text(), "&Сортировать карты ");
    EXPECT_EQ(dlg.Control<QGroupBox>("GB2")->title(), " Вид сортировки ");
    EXPECT_EQ(dlg.Control<QGroupBox>("GB3")->title(), " Козыря располагать ");
    EXPECT_EQ(Radio("ByDost")->text(), "По &достоинству");
    EXPECT_EQ(Check("Sound")->text(), "&Звук при движении карт");
    EXPECT_EQ(dlg.Control<QPushButton>("ResetResult")->toolTip(), "Установить счет игры 0:0");
    EXPECT_EQ(dlg.Control<QPushButton>("Cancel")->toolTip(), "Закрыть окно, не сохраняя текущую конфигурацию");
    EXPECT_EQ(dlg.Control<QLabel>("LAnimation")->text(), "Время анимации (в мсек)");
    EXPECT_EQ(Widget("CanSort")->geometry(), QRect(7, 0, 130, 14));
    EXPECT_EQ(Widget("OK")->geometry(), QRect(189, 182, 91, 27));
    EXPECT_EQ(Widget("CanSort")->cursor().shape(), Qt::PointingHandCursor);

    struct SpinRow {
        const char* name;
        int min, max, step;
    };
    // The ranges are the dialog's own limits on what can be entered; the typing test further down
    // relies on the same maximums of 25 and 10000.
    for (const SpinRow& r : std::vector<SpinRow>{{"AnimationTime", 10, 10000, 1}, {"FramesCount", 5, 25, 1},
                                                 {"CursorTime", 100, 10000, 100}}) {
        auto* spin = dlg.Control<QSpinBox>(r.name);
        ASSERT_NE(spin, nullptr) << r.name;
        EXPECT_EQ(spin->minimum(), r.min) << r.name;
        EXPECT_EQ(spin->maximum(), r.max) << r.name;
        EXPECT_EQ(spin->singleStep(), r.step) << r.name;
    }
    EXPECT_EQ(dlg.Control<QLineEdit>("UserName")->maxLength(), 30);
    // FillFrom has not run here, so this is the state straight after construction. Even a toggle
    // that the default settings turn on, such as CanSort, is still unchecked.
    for (const char* name : {"CanSort", "ByMast", "ByDost", "CRight", "CLeft", "Animate", "MyCursor"})
        EXPECT_FALSE(dlg.Control<QAbstractButton>(name)->isChecked()) << name;
}

TEST_F(OptionsTest, EachFieldIsNamedByItsLabelForScreenReaders) {
    const std::pair<const char*, const char*> fields[] = {{"AnimationTime", "Время анимации (в мсек)"},
                                                          {"FramesCount", "Количество фаз"},
                                                          {"CursorTime", "Время задержки"},
                                                          {"UserName", "Имя пользователя"}};
    // The accessible name is what a reader speaks, while the Label relation ties the field to
    // another widget. They are separate mechanisms, so both are checked.
    for (const auto& [name, words] : fields) {
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(Widget(name));
        ASSERT_NE(field, nullptr) << name;
        EXPECT_EQ(field->text(QAccessible::Name).toStdString(), words) << name;
        // The label points at its field, so a screen reader can tie the two.
        bool labelled = false;
        // Compares the first five characters, not bytes, because left() runs on the decoded
        // string. Both time fields shorten to "Время", so it is the exact name check above that
        // tells them apart.
        for (const auto& [label, relation] : field->relations(QAccessible::Label))
            labelled = labelled || label->text(QAccessible::Name).startsWith(QString::fromUtf8(words).left(5));
        EXPECT_TRUE(labelled) << name;
    }
}

TEST_F(OptionsTest, SortButtonsFollowTheSortRules) {
    dlg.FillFrom(cfg, user);
    // The default settings sort by suit, which is the one state where both button groups are
    // usable.
    EXPECT_TRUE(Radio("ByMast")->isEnabled() && Radio("CRight")->isEnabled());

    Check("CanSort")->click();  // off
    for (const char* name : {"ByMast", "ByDost", "CRight", "CLeft"}) EXPECT_FALSE(Radio(name)->isEnabled()) << name;
    // The group boxes themselves stay enabled while their buttons are disabled one by one.
    // Disabling a QGroupBox would disable its children too, and the separate rules for the two
    // groups could not be seen.
    EXPECT_TRUE(Widget("GB2")->isEnabled());
    EXPECT_TRUE(Widget("GB3")->isEnabled());

    Check("CanSort")->click();  // on again
    Radio("ByDost")->click();
    EXPECT_TRUE(Radio("ByMast")->isEnabled() && Radio("ByDost")->isEnabled());
    // The side on which trumps are placed can be chosen only while ByMast is selected; with ByDost
    // both of its buttons rest.
    EXPECT_FALSE(Radio("CRight")->isEnabled());
    EXPECT_FALSE(Radio("CLeft")->isEnabled());

    Radio("ByMast")->click();
    EXPECT_TRUE(Radio("CRight")->isEnabled() && Radio("CLeft")->isEnabled());
}

TEST_F(OptionsTest, AnimationGroupFollowsAnimateButBlinkingStaysEditable) {
    // Both flags are off, so the blinking controls staying enabled below shows that they depend
    // neither on Animate nor on their own check box.
    cfg.CfgAnimate = false;
    cfg.CfgCursor = false;
    dlg.FillFrom(cfg, user);
    for (const char* name : {"GB4", "LAnimation", "LFrames", "AnimationTime", "FramesCount"})
        EXPECT_FALSE(Widget(name)->isEnabled()) << name;
    for (const char* name : {"MyCursor", "L1", "CursorTime"}) EXPECT_TRUE(Widget(name)->isEnabled()) << name;
    Check("Animate")->click();
    for (const char* name : {"GB4", "LAnimation", "LFrames", "AnimationTime", "FramesCount"})
        EXPECT_TRUE(Widget(name)->isEnabled()) << name;
}

TEST_F(OptionsTest, ResetThenCancelKeepsTheScore) {
    // The reset button merely records a request. The score is touched when the dialog closes with
    // OK, so Cancel drops the request.
    EXPECT_FALSE(Run([&] { dlg.Control<QPushButton>("ResetResult")->click(); }, kResultCancel));
    EXPECT_EQ(score.ScoreWins, 4);
    EXPECT_EQ(score.ScoreLoses, 2);
    EXPECT_EQ(score.ScoreGames, 7);
}

TEST_F(OptionsTest, ResetThenOkZeroesTheScore) {
    EXPECT_TRUE(Run([&] { dlg.Control<QPushButton>("ResetResult")->click(); }, kResultOk));
    EXPECT_EQ(score.ScoreWins, 0);
    EXPECT_EQ(score.ScoreLoses, 0);
    EXPECT_EQ(score.ScoreGames, 0);
}

TEST_F(OptionsTest, AResetRequestLastsOneShowing) {
    // Leaves a reset that was asked for and then cancelled. If the request outlived this showing,
    // the plain OK on the next line would zero the score and ScoreGames would be 0 instead of 7.
    Run([&] { dlg.Control<QPushButton>("ResetResult")->click(); }, kResultCancel);
    EXPECT_TRUE(Run(nullptr, kResultOk));
    EXPECT_EQ(score.ScoreGames, 7);
}

TEST_F(OptionsTest, BothSortFlagsTrueShowByDostCheckedAndOkTakesTheButtons) {
    // A state the buttons cannot express: both sort orders at once and no side for the trumps. The
    // fill has to settle on one order and leave both side buttons unchecked.
    cfg.CfgMast = cfg.CfgDost = true;
    cfg.CfgToRight = cfg.CfgToLeft = false;
    EXPECT_TRUE(Run(
        [&] {
            EXPECT_TRUE(Radio("ByDost")->isChecked());
            EXPECT_FALSE(Radio("ByMast")->isChecked());
            EXPECT_FALSE(Radio("CRight")->isChecked());
            EXPECT_FALSE(Radio("CLeft")->isChecked());
        },
        kResultOk));
    // OK writes what the buttons show and not what was loaded, so CfgMast goes from true to false.
    // The side flags stay false because neither button was checked.
    EXPECT_FALSE(cfg.CfgMast);
    EXPECT_TRUE(cfg.CfgDost);
    EXPECT_FALSE(cfg.CfgToRight);
    EXPECT_FALSE(cfg.CfgToLeft);
}

TEST_F(OptionsTest, OkTakesEveryControlBackAndCancelChangesNothing) {
    auto change = [&] {
        // click() toggles, so this depends on the state the fill has set. Sorting starts on and
        // the cancelled run turns it off; without a refill, the second run would turn it on again
        // and CfgSort would end up true.
        Check("CanSort")->click();
        Check("Statist")->click();
        Check("Sound")->click();
        Check("MyCursor")->click();
        dlg.Control<QSpinBox>("AnimationTime")->setValue(200);
        dlg.Control<QSpinBox>("FramesCount")->setValue(12);
        dlg.Control<QSpinBox>("CursorTime")->setValue(900);
        dlg.Control<QLineEdit>("UserName")->setText("Петя");
    };
    Settings before = cfg;
    EXPECT_FALSE(Run(change, kResultCancel));
    EXPECT_EQ(cfg.CfgTimeAnimation, before.CfgTimeAnimation);
    EXPECT_EQ(user, "Игрок");

    EXPECT_TRUE(Run(change, kResultOk));  // the fill has undone the cancelled changes first
    EXPECT_FALSE(cfg.CfgSort);
    EXPECT_FALSE(cfg.CfgShowStatistic);
    EXPECT_FALSE(cfg.CfgSound);
    EXPECT_FALSE(cfg.CfgCursor);
    // Options that the actions did not touch must come back from their controls unchanged.
    EXPECT_TRUE(cfg.CfgAnimate && cfg.CfgHint && cfg.CfgQStart);
    EXPECT_EQ(cfg.CfgTimeAnimation, 200);
    EXPECT_EQ(cfg.CfgFrames, 12);
    EXPECT_EQ(cfg.CursorTime, 900);
    EXPECT_EQ(user, "Петя");
    EXPECT_EQ(score.ScoreGames, 7);
}

TEST_F(OptionsTest, ALongNameFromTheFileSurvivesIfLeftAlone) {
    // The field takes at most 30 characters. Writing its text back blindly would cut these 40 to
    // 30, so a name that was not edited has to keep its stored value.
    user = std::string(40, 'z');
    EXPECT_TRUE(Run(nullptr, kResultOk));
    EXPECT_EQ(user, std::string(40, 'z'));
}

TEST_F(OptionsTest, HelpOpensTheTopicOfThePageShown) {
    std::vector<QString> topics;
    // The handler replaces the help window with a list, which records the topics in the order they
    // were asked for.
    dlg.SetHelpHandler([&](const QString& t) { topics.push_back(t); });
    Run(
        [&] {
            dlg.Control<QPushButton>("Help")->click();
            dlg.Control<QTabWidget>("Prp")->setCurrentIndex(1);
            dlg.Control<QPushButton>("Help")->click();
        },
        kResultCancel);
    EXPECT_EQ(topics, (std::vector<QString>{"IDH_Options1", "IDH_Options2"}));
    EXPECT_EQ(dlg.Control<QTabWidget>("Prp")->currentIndex(), 1);  // the last page viewed stays
}

TEST_F(OptionsTest, TheToggleUnderThePointerTurnsBlue) {
    // The event goes straight to the widget with no button held, so the test needs neither a real
    // pointer nor a visible dialog.
    auto move = [](QWidget* w) {
        QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    // The Active group is named explicitly because the dialog is not shown here, and the palette's
    // current group might otherwise be another one.
    auto color = [](QWidget* w) { return w->palette().color(QPalette::Active, QPalette::WindowText); };
    move(Check("Sound"));
    EXPECT_EQ(color(Check("Sound")), QColor(0, 0, 255));
    move(Radio("ByMast"));
    EXPECT_EQ(color(Radio("ByMast")), QColor(0, 0, 255));
    // The highlight moves rather than adds up: entering a second toggle must give the first its
    // black back.
    EXPECT_EQ(color(Check("Sound")), QColor(Qt::black));
    // OK is not a toggle, yet moving onto it must also clear the last highlight.
    move(Widget("OK"));
    EXPECT_EQ(color(Radio("ByMast")), QColor(Qt::black));
}

TEST_F(OptionsTest, NumberFieldsTakeTheFocusBringTypedNumbersToTheMaximumAndShowThemWhole) {
    struct Row {
        const char* name;
        const char* typed;
        int value;
        bool narrowed;  // only where the dialog's face is too wide for the number
    };
    dlg.FillFrom(cfg, user);
    dlg.show();
    // The number fields are on the second page, and a widget on a hidden page cannot take the
    // keyboard focus.
    dlg.Control<QTabWidget>("Prp")->setCurrentIndex(1);
    // Each typed number lies above its maximum, for example 99 against 25. Two fields end at
    // 10000, but only AnimationTime is too small to show it in the usual font, so only that row
    // expects a narrowed one.
    for (const Row& r : {Row{"FramesCount", "99", 25, false}, Row{"AnimationTime", "123456", 10000, true},
                         Row{"CursorTime", "20000", 10000, false}}) {
        SCOPED_TRACE(r.name);
        auto* spin = dlg.Control<SpinEdit>(r.name);
        ASSERT_NE(spin, nullptr);
        QLineEdit* field = spin->Field();
        EXPECT_EQ(field->font(), dlg.font()) << "the usual face for the usual values";
        // The pointer on the digits, not on the arrows.
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), field->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(field, &move);
        // Moving the pointer over the field is enough to focus it; no click has been sent.
        EXPECT_EQ(dlg.focusWidget(), spin);

        // With everything selected, the first digit replaces the old value instead of being added
        // to it.
        field->selectAll();
        for (const char* c = r.typed; *c; ++c) {
            // One key press per digit, since the field checks its text as it is typed. The digit's
            // distance from '0' picks the key: '9' gives Qt::Key_0 + 9, which is Qt::Key_9.
            QKeyEvent key(QEvent::KeyPress, Qt::Key_0 + (*c - '0'), Qt::NoModifier, QString(QChar(*c)));
            QApplication::sendEvent(field, &key);
        }
        // The limit must apply during typing, as neither Enter nor a change of focus has been
        // sent.
        EXPECT_EQ(spin->value(), r.value);
        EXPECT_EQ(spin->text(), QString::number(r.value));

        const QFontMetrics digits(field->font());
        // The number has to fit with 5 pixels to spare inside the field, so a text that barely
        // touches the edge fails.
        EXPECT_LE(digits.horizontalAdvance(spin->text()), field->contentsRect().width() - 5) << "shown whole";
        EXPECT_EQ(field->font() != dlg.font(), r.narrowed);
    }
}

TEST_F(OptionsTest, TheOpponentControlsFillTheFreeCornerOfThePageAndLeaveTheOthersWhereTheyWere) {
    dlg.FillFrom(cfg, user);
    dlg.show();
    auto* tabs = dlg.Control<QTabWidget>("Prp");
    tabs->setCurrentIndex(1);
    auto* level = dlg.Control<QComboBox>("Level");
    auto* label = dlg.Control<QLabel>("LLevel");
    ASSERT_NE(level, nullptr);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "&Уровень компьютера:");
    EXPECT_EQ(label->buddy(), level);
    EXPECT_EQ(Check("FairDeal")->text(), "&Честная раздача");
    ASSERT_EQ(level->count(), 3);
    EXPECT_EQ(level->itemText(0), "Лёгкий");
    EXPECT_EQ(level->itemText(1), "Обычный");
    EXPECT_EQ(level->itemText(2), "Сильный");
    EXPECT_EQ(level->currentText(), "Обычный");
    EXPECT_FALSE(Check("FairDeal")->isChecked());

    // Screen readers hear them by their labels: the check box by its text, the choice by its own
    // name and, as readers on this system take it, by the label it is tied to.
    EXPECT_EQ(level->accessibleName(), "Уровень компьютера");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Check("FairDeal"))->text(QAccessible::Name), "Честная раздача");
    bool labelled = false;
    // Compares the related object itself, not its text, so another label with the same words would
    // not pass.
    for (const auto& [other, relation] : QAccessible::queryAccessibleInterface(level)->relations(QAccessible::Label))
        labelled |= other->object() == label;
    EXPECT_TRUE(labelled);

    // The dialog and the controls it had keep their places; the new ones lie on the page, in
    // no other control's place, their captions whole.
    EXPECT_EQ(dlg.size(), QSize(495, 212));
    struct Place {
        const char* name;
        QRect rect;
    };
    // Positions are relative to each control's own parent. They pin the older controls, so making
    // room for the new ones by moving these would fail here.
    for (const Place& p : {Place{"GB4", {7, 13, 228, 72}}, Place{"C", {264, 13, 217, 73}},
                           Place{"L10", {8, 96, 99, 13}}, Place{"UserName", {8, 112, 225, 21}},
                           Place{"OK", {189, 182, 91, 27}}, Place{"Help", {397, 182, 91, 27}}})
        EXPECT_EQ(Widget(p.name)->geometry(), p.rect) << p.name;
    const QRect page = Widget("Adv")->rect();
    // The casts give the list a single element type; the label, the combo box and the plain widget
    // pointer would not deduce one otherwise.
    for (QWidget* added : {static_cast<QWidget*>(label), static_cast<QWidget*>(level), Widget("FairDeal")}) {
        SCOPED_TRACE(added->objectName().toStdString());
        EXPECT_TRUE(page.contains(added->geometry())) << "within the page " << page.height();
        for (const char* other : {"GB4", "C", "L10", "UserName"})
            EXPECT_FALSE(added->geometry().intersects(Widget(other)->geometry())) << other;
    }
    EXPECT_FALSE(label->geometry().intersects(level->geometry()));
    EXPECT_FALSE(level->geometry().intersects(Widget("FairDeal")->geometry()));
    const QFontMetrics metrics(label->font());
    EXPECT_LE(metrics.horizontalAdvance(QStringLiteral("Уровень компьютера:")), label->width());
    EXPECT_LE(QFontMetrics(level->font()).horizontalAdvance(QStringLiteral("Обычный")) + 24, level->width());

    // The keyboard reaches them after the user name, the level first.
    std::vector<QWidget*> order;
    // The focus chain is a ring that also holds widgets Tab skips, so those without tab focus,
    // hidden or disabled are passed over. The walk ends after two hits or on returning to
    // UserName; with fewer hits the list is short and the comparison fails. FairDeal is found
    // because the default level leaves it enabled.
    for (QWidget* w = Widget("UserName")->nextInFocusChain(); order.size() < 2 && w != Widget("UserName");
         w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&dlg) && w->isEnabled()) order.push_back(w);
    EXPECT_EQ(order, (std::vector<QWidget*>{level, Widget("FairDeal")}));
}

// A stored level and deal flag, with the text the level must show in the combo box.
struct OpponentRow {
    int level;
    bool fairDeal;
    const char* shown;
};

TEST_F(OptionsTest, TheLevelAndTheFairDealGoRoundTripAndCancelKeepsThem) {
    auto* level = dlg.Control<QComboBox>("Level");
    for (const OpponentRow& r : {OpponentRow{kLevelNormal, false, "Обычный"}, OpponentRow{kLevelStrong, true, "Сильный"},
                                 OpponentRow{kLevelEasy, false, "Лёгкий"}, OpponentRow{kLevelNormal, true, "Обычный"}}) {
        SCOPED_TRACE(r.shown);
        // Set in cfg directly rather than through the dialog, so this half tests the fill, and
        // then that an untouched OK writes the same values back.
        cfg.Level = r.level;
        cfg.FairDeal = r.fairDeal;
        EXPECT_TRUE(Run(
            [&] {
                EXPECT_EQ(level->currentText(), QString::fromUtf8(r.shown));
                EXPECT_EQ(Check("FairDeal")->isChecked(), r.fairDeal);
            },
            kResultOk));
        EXPECT_EQ(cfg.Level, r.level);
        EXPECT_EQ(cfg.FairDeal, r.fairDeal);
    }
    // Every choice is taken back; Cancel takes none.
    for (int index = 0; index < level->count(); ++index) {
        const Settings before = cfg;
        // Used for both closings. The deal flag is the opposite of the saved one, so a leak on
        // Cancel always shows. At index 0, the easy level, the box is disabled, but setChecked
        // still works from code and OK must store the flag all the same.
        auto choose = [&] {
            level->setCurrentIndex(index);
            Check("FairDeal")->setChecked(!before.FairDeal);
        };
        EXPECT_FALSE(Run(choose, kResultCancel));
        EXPECT_EQ(cfg.Level, before.Level);
        EXPECT_EQ(cfg.FairDeal, before.FairDeal);
        EXPECT_TRUE(Run(choose, kResultOk));
        // The saved level is the item's data, not its position in the list.
        EXPECT_EQ(cfg.Level, level->itemData(index).toInt());
        EXPECT_EQ(cfg.FairDeal, !before.FairDeal);
        EXPECT_EQ(score.ScoreGames, 7);
    }
    // A level that is none of the three shows, and is taken back as, the normal one.
    cfg.Level = 7;
    EXPECT_TRUE(Run([&] { EXPECT_EQ(level->currentText(), "Обычный"); }, kResultOk));
    EXPECT_EQ(cfg.Level, kLevelNormal);
}

TEST_F(OptionsTest, TheEasyLevelAlwaysDealsFairlySoTheBoxRestsButKeepsItsState) {
    cfg.FairDeal = false;
    cfg.Level = kLevelEasy;
    // The rule has to hold right after a fill, before the player has changed the level.
    dlg.FillFrom(cfg, user);
    EXPECT_FALSE(Check("FairDeal")->isEnabled());
    EXPECT_FALSE(Check("FairDeal")->isChecked());
    dlg.Control<QComboBox>("Level")->setCurrentText(QStringLiteral("Сильный"));
    EXPECT_TRUE(Check("FairDeal")->isEnabled());
    // click() does nothing on a disabled button, so this works only because the stronger level has
    // just enabled the box.
    Check("FairDeal")->click();
    dlg.Control<QComboBox>("Level")->setCurrentText(QStringLiteral("Лёгкий"));
    EXPECT_FALSE(Check("FairDeal")->isEnabled());
    EXPECT_TRUE(Check("FairDeal")->isChecked()) << "the player's choice waits for another level";
}

TEST_F(OptionsTest, EscapeDoesNotCloseTheDialog) {
    // Rises only if the actions ran and the dialog was still visible after the key. A final 1
    // therefore also proves that the check was reached.
    int escapes = 0;
    Run(
        [&] {
            // QDialog normally answers Escape by rejecting, which hides the window, so visibility
            // right after the event shows whether the key was swallowed.
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&dlg, &esc);
            if (dlg.isVisible()) ++escapes;
        },
        kResultCancel);
    EXPECT_EQ(escapes, 1);
}

}  // namespace
}  // namespace durak

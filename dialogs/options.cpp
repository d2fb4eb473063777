// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog "Опции": every setting but the variant, and the score reset.
#include "dialogs/options.h"
#include "dialogs/dialog_font.h"

#include <QKeyEvent>

#include "dialogs/centring.h"
#include "dialogs/dialogs.h"
#include "dialogs/spin_edit.h"
#include "files/interface_settings.h"
#include "ui_options.h"

namespace durak {

namespace {

constexpr QRgb kHighlight = 0x0000FF;

// The level choice's items, easiest first, each with the level it stands for.
struct LevelItem {
    const char* text;
    int level;
};
constexpr LevelItem kLevelItems[] = {{QT_TRANSLATE_NOOP("durak::TOptions", "Лёгкий"), kLevelEasy},
                                     {QT_TRANSLATE_NOOP("durak::TOptions", "Обычный"), kLevelNormal},
                                     {QT_TRANSLATE_NOOP("durak::TOptions", "Сильный"), kLevelStrong}};

// The names of the languages the choice offers; a language with a catalogue but no name here shows
// its code.
struct LanguageName {
    const char* code;
    const char* name;
};
constexpr LanguageName kLanguageNames[] = {{"ru", QT_TRANSLATE_NOOP("durak::TOptions", "Русский")},
                                           {"en", QT_TRANSLATE_NOOP("durak::TOptions", "English")}};

QString NameOfLanguage(const std::string& code) {
    for (const LanguageName& l : kLanguageNames)
        if (code == l.code) return TOptions::tr(l.name);
    return QString::fromStdString(code);
}

void SetCaptionColor(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Active, QPalette::WindowText, c);
    p.setColor(QPalette::Inactive, QPalette::WindowText, c);
    w->setPalette(p);
}

// Sets a radio pair as two separate assignments would: true twice leaves the second
// checked, false twice leaves both unchecked (which an exclusive pair would refuse).
void SetRadioPair(QAbstractButton* first, QAbstractButton* second, bool a, bool b) {
    first->setAutoExclusive(false);
    second->setAutoExclusive(false);
    first->setChecked(a && !b);
    second->setChecked(b);
    first->setAutoExclusive(true);
    second->setAutoExclusive(true);
}

}  // namespace

TOptions::TOptions(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowContextHelpButtonHint |
                          Qt::WindowStaysOnTopHint),
      ui_(std::make_unique<Ui::TOptions>()) {
    ui_->setupUi(this);
    setFont(DialogFont(10));
    setFixedSize(495, 212);
    ui_->Prp->setCurrentWidget(ui_->Main);
    for (const LevelItem& item : kLevelItems) ui_->Level->addItem(tr(item.text), item.level);
    for (const std::string& code : InterfaceLanguages())
        ui_->Language->addItem(NameOfLanguage(code), QString::fromStdString(code));
    // Each field is named by its visible label (a group box's title would name two of them alike).
    const std::pair<QLabel*, QWidget*> labelled[] = {{ui_->LAnimation, ui_->AnimationTime},
                                                     {ui_->LFrames, ui_->FramesCount},
                                                     {ui_->L1, ui_->CursorTime},
                                                     {ui_->L10, ui_->UserName}};
    for (const auto& [label, field] : labelled) {
        label->setBuddy(field);
        field->setAccessibleName(label->text().remove(QLatin1Char(':')).trimmed());
    }

    toggles_ = {ui_->CanSort, ui_->ByMast, ui_->ByDost, ui_->CRight,  ui_->CLeft,   ui_->Animate,
                ui_->MyHint,  ui_->Statist, ui_->QStart, ui_->Sound, ui_->MyCursor, ui_->Resume, ui_->FairDeal,
                ui_->OutdatedNotice, ui_->Banner};
    focusable_ = {ui_->ResetResult, ui_->UserName, ui_->AnimationTime, ui_->FramesCount, ui_->CursorTime,
                  ui_->Level,       ui_->Language, ui_->OK,       ui_->Cancel,        ui_->Help};
    for (QAbstractButton* b : toggles_) b->setChecked(false);
    std::vector<QWidget*> watched(toggles_.begin(), toggles_.end());
    watched.insert(watched.end(), focusable_.begin(), focusable_.end());
    // The pointer over a number field's digits (not only its arrows) counts as over the field.
    for (SpinEdit* spin : {ui_->AnimationTime, ui_->FramesCount, ui_->CursorTime}) watched.push_back(spin->Field());
    for (QWidget* w : watched) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }

    // The click handlers also run when the program changes a state, as the fill relies on.
    connect(ui_->CanSort, &QAbstractButton::toggled, this, &TOptions::ApplySortRules);
    connect(ui_->ByMast, &QAbstractButton::toggled, this, &TOptions::ApplySortRules);
    connect(ui_->ByDost, &QAbstractButton::toggled, this, &TOptions::ApplySortRules);
    connect(ui_->Animate, &QAbstractButton::toggled, this, &TOptions::ApplyAnimationRule);
    connect(ui_->Level, &QComboBox::currentIndexChanged, this, &TOptions::ApplyLevelRule);
    connect(ui_->ResetResult, &QPushButton::clicked, this, &TOptions::ResetResultClick);
    connect(ui_->OK, &QPushButton::clicked, this, &TOptions::OKClick);
    connect(ui_->Cancel, &QPushButton::clicked, this, &TOptions::OKClick);
    connect(ui_->Help, &QPushButton::clicked, this, &TOptions::HelpClick);
}

TOptions::~TOptions() = default;

void TOptions::FillFrom(const Settings& cfg, const std::string& user) {
    ui_->CanSort->setChecked(cfg.CfgSort);
    SetRadioPair(ui_->CRight, ui_->CLeft, cfg.CfgToRight, cfg.CfgToLeft);
    SetRadioPair(ui_->ByMast, ui_->ByDost, cfg.CfgMast, cfg.CfgDost);
    ui_->Statist->setChecked(cfg.CfgShowStatistic);
    ui_->Animate->setChecked(cfg.CfgAnimate);
    ui_->MyHint->setChecked(cfg.CfgHint);
    ui_->AnimationTime->setValue(cfg.CfgTimeAnimation);
    ui_->FramesCount->setValue(cfg.CfgFrames);
    ui_->QStart->setChecked(cfg.CfgQStart);
    ui_->Sound->setChecked(cfg.CfgSound);
    ui_->CursorTime->setValue(cfg.CursorTime);
    ui_->MyCursor->setChecked(cfg.CfgCursor);
    ui_->Resume->setChecked(cfg.CfgResume);
    const int level = ui_->Level->findData(cfg.Level);
    ui_->Level->setCurrentIndex(level >= 0 ? level : ui_->Level->findData(int(kLevelNormal)));
    ui_->FairDeal->setChecked(cfg.FairDeal);
    const int language = ui_->Language->findData(QString::fromStdString(cfg.Language));
    ui_->Language->setCurrentIndex(language >= 0 ? language : ui_->Language->findData(QStringLiteral("ru")));
    ui_->OutdatedNotice->setChecked(cfg.OutdatedNotice);
    ui_->Banner->setChecked(cfg.Banner);
    filledUser_ = user;
    ui_->UserName->setText(QString::fromStdString(user));
    // A changed state has already run the rules; an unchanged one may not have.
    ApplySortRules();
    ApplyAnimationRule();
    ApplyLevelRule();
}

void TOptions::TakeInto(Settings& cfg, std::string& user) const {
    cfg.CfgTimeAnimation = ui_->AnimationTime->value();
    cfg.CfgFrames = ui_->FramesCount->value();
    cfg.CfgSort = ui_->CanSort->isChecked();
    cfg.CfgToRight = ui_->CRight->isChecked();
    cfg.CfgToLeft = ui_->CLeft->isChecked();
    cfg.CfgMast = ui_->ByMast->isChecked();
    cfg.CfgDost = ui_->ByDost->isChecked();
    cfg.CfgShowStatistic = ui_->Statist->isChecked();
    cfg.CfgAnimate = ui_->Animate->isChecked();
    cfg.CfgHint = ui_->MyHint->isChecked();
    cfg.CfgQStart = ui_->QStart->isChecked();
    cfg.CfgSound = ui_->Sound->isChecked();
    cfg.CursorTime = ui_->CursorTime->value();
    cfg.CfgCursor = ui_->MyCursor->isChecked();
    cfg.CfgResume = ui_->Resume->isChecked();
    cfg.Level = ui_->Level->currentData().toInt();
    cfg.FairDeal = ui_->FairDeal->isChecked();
    cfg.Language = ui_->Language->currentData().toString().toStdString();
    cfg.OutdatedNotice = ui_->OutdatedNotice->isChecked();
    cfg.Banner = ui_->Banner->isChecked();
    // The field holds at most 30 characters; a longer name from the file that the player
    // left alone is kept whole.
    if (!ui_->UserName->isModified() && ui_->UserName->text() == QString::fromStdString(filledUser_).left(30))
        user = filledUser_;
    else
        user = ui_->UserName->text().toStdString();
}

void TOptions::ApplySortRules() {
    const bool sort = ui_->CanSort->isChecked();
    ui_->ByMast->setEnabled(sort);
    ui_->ByDost->setEnabled(sort);
    // Where the trumps go matters only when sorting by suit.
    const bool trumps = sort && !ui_->ByDost->isChecked();
    ui_->CRight->setEnabled(trumps);
    ui_->CLeft->setEnabled(trumps);
}

void TOptions::ApplyAnimationRule() {
    const bool on = ui_->Animate->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(ui_->GB4), static_cast<QWidget*>(ui_->LAnimation),
                       static_cast<QWidget*>(ui_->LFrames), static_cast<QWidget*>(ui_->AnimationTime),
                       static_cast<QWidget*>(ui_->FramesCount)})
        w->setEnabled(on);
}

void TOptions::ApplyLevelRule() { ui_->FairDeal->setEnabled(ui_->Level->currentData().toInt() != kLevelEasy); }

void TOptions::showEvent(QShowEvent* event) {
    // FormShow: placement, a fresh reset request, the sort rules.
    PlaceDialog(*this, main_);
    resetRequested_ = false;
    ApplySortRules();
    QDialog::showEvent(event);
}

void TOptions::keyPressEvent(QKeyEvent* event) {
    // Cancel is not bound to Escape.
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TOptions::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        // CanSortMouseMove / OKMouseMove: the toggle under the pointer turns blue,
        // a field or button under it takes the focus.
        ResetHighlight();
        QObject* control = watched;
        for (SpinEdit* spin : {ui_->AnimationTime, ui_->FramesCount, ui_->CursorTime})
            if (watched == spin->Field()) control = spin;
        for (QAbstractButton* b : toggles_)
            if (control == b) SetCaptionColor(b, QColor(kHighlight));
        for (QWidget* w : focusable_)
            if (control == w) w->setFocus();
    }
    return QDialog::eventFilter(watched, event);
}

void TOptions::ResetHighlight() {
    for (QAbstractButton* b : toggles_) SetCaptionColor(b, Qt::black);
}

void TOptions::reject() { done(kResultCancel); }

void TOptions::OKClick() { done(sender() == ui_->OK ? kResultOk : kResultCancel); }

void TOptions::HelpClick() {
    if (!help_) return;
    if (ui_->Prp->currentWidget() == ui_->Main) help_(QString::fromLatin1(kMainTopic));
    // The interface's page is told of with the further options.
    else if (ui_->Prp->currentWidget() == ui_->Adv || ui_->Prp->currentWidget() == ui_->Face)
        help_(QString::fromLatin1(kAdvTopic));
}

}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// The About box, which also carries the link to a fresh version when this one is outdated.
#include "dialogs/about.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "dialogs/centring.h"
#include "dialogs/dialogs.h"
#include "dialogs/dialog_font.h"
#include "game/version.h"
#include "ui_about.h"

namespace durak {

namespace {

// Fills in the box's texts, fonts and colours once, when it is built, and keeps the link hidden
// until ShowLink() is called. Mouse moves over the link are caught by an event filter on its
// label, which turns it blue, while moves over the bare dialog turn it navy again. A click on the
// link runs the homePage_ handler and leaves the box open; the OK button closes it through
// OKClick().
constexpr const char* kMakerNotice = QT_TRANSLATE_NOOP("durak::TAbout", "© 2000 авторы «Дурак 2000»");
constexpr const char* kCredit = QT_TRANSLATE_NOOP("durak::TAbout", "Программа и рисунки: команда «Дурак 2000»");

QFont PixelFont(const QFont&, int pixels, bool bold) { return DialogFont(pixels, bold); }

}  // namespace

TAbout::TAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui_(std::make_unique<Ui::TAbout>()) {
    // Creates the labels and the button, so it must come before any use of them through ui_.
    ui_->setupUi(this);
    setFont(PixelFont(font(), 13, false));
    setFixedSize(464, 194);
    // Without tracking Qt reports moves only while a button is held, and hovering would not
    // recolour the link. Tracking is set per widget, so the link's label gets its own call below.
    setMouseTracking(true);

    QFont title = PixelFont(font(), 30, true);
    // The second family is used where the first is not installed.
    title.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
    ui_->L1->setFont(title);

    // tr() looks words up under this class's name, so the context in the QT_TRANSLATE_NOOP marks
    // above must stay "durak::TAbout".
    ui_->L5->setText(QStringLiteral("Version %1,  %2").arg(QLatin1String(kVersionText), tr(kMakerNotice)));
    ui_->L2->setText(tr(kCredit));
    ui_->L4->setText(tr("При возникновении ошибок сообщите по адресу  %1").arg(QLatin1String(kContactAddress)));

    ui_->MyLink->setFont(PixelFont(font(), 15, true));
    ui_->MyLink->setMouseTracking(true);
    ui_->MyLink->installEventFilter(this);
    SetLinkColor(kLinkNavy);
    ui_->MyLink->hide();

    SetIcon(QApplication::windowIcon().pixmap(32, 32));
    connect(ui_->OK, &QPushButton::clicked, this, &TAbout::OKClick);
}

// Defined here because deleting ui_ needs the complete Ui::TAbout, which ui_about.h provides.
TAbout::~TAbout() = default;

void TAbout::SetIcon(const QPixmap& icon) { ui_->I1->setPixmap(icon); }

void TAbout::ShowLink() { ui_->MyLink->show(); }

// isVisible() would be false for as long as the box itself is not on screen; isHidden() tells
// whether the label was hidden itself.
bool TAbout::LinkShown() const { return !ui_->MyLink->isHidden(); }

QColor TAbout::LinkColor() const { return ui_->MyLink->palette().color(QPalette::Active, QPalette::WindowText); }

// Finds a label by its object name; nullptr when there is none.
QLabel* TAbout::Label(const char* name) const { return findChild<QLabel*>(QString::fromLatin1(name)); }

void TAbout::SetLinkColor(QRgb rgb) {
    QPalette p = ui_->MyLink->palette();
    // Both groups are set so that the link keeps its colour when the box loses the focus.
    // LinkColor() reads back the active one.
    p.setColor(QPalette::Active, QPalette::WindowText, QColor(rgb));
    p.setColor(QPalette::Inactive, QPalette::WindowText, QColor(rgb));
    ui_->MyLink->setPalette(p);
}

void TAbout::showEvent(QShowEvent* event) {
    // Placed at each show, before the base class handles the event.
    PlaceDialog(*this, main_);
    QDialog::showEvent(event);
}

void TAbout::keyPressEvent(QKeyEvent* event) {
    // No cancel button: Escape does not close the box.
    if (event->key() == Qt::Key_Escape) {
        // QDialog's own handler would reject the dialog on Escape, so the key must not reach it.
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TAbout::mouseMoveEvent(QMouseEvent* event) {
    // FormMouseMove: only the dialog's own background turns the link navy again.
    if (!childAt(event->position().toPoint())) SetLinkColor(kLinkNavy);
    QDialog::mouseMoveEvent(event);
}

bool TAbout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_->MyLink) {
        if (event->type() == QEvent::MouseMove) {
            SetLinkColor(kLinkBlue);  // MyLinkMouseMove
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* me = static_cast<QMouseEvent*>(event);
            // The position is in the label's own coordinates: a press on the link that is let go
            // outside it does not count as a click. With no handler set a click does nothing.
            if (me->button() == Qt::LeftButton && ui_->MyLink->rect().contains(me->position().toPoint()) && homePage_)
                homePage_();  // MyLinkClick: the box stays open
            return true;
        }
        // The press is swallowed, as the link acts on the release.
        if (event->type() == QEvent::MouseButtonPress) return true;
    }
    return QDialog::eventFilter(watched, event);
}

// done() closes the box with kResultOk as its result, where accept() would give Qt's own code.
void TAbout::OKClick() { done(kResultOk); }

}  // namespace durak

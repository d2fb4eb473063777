// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/table_widget.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>

#include "ai/play_refusal.h"
#include "app/table_accessible.h"
#include "game/settings.h"
#include "game/table_words.h"
#include "input/key_input.h"
#include "input/mouse_input.h"
#include "view/drawing.h"

namespace durak {

namespace {
// Any button other than right and middle, the side buttons included, counts as the left one.
MouseButton ButtonOf(const QMouseEvent* e) {
    switch (e->button()) {
    case Qt::RightButton:
        return MouseButton::Right;
    case Qt::MiddleButton:
        return MouseButton::Middle;
    default:
        return MouseButton::Left;
    }
}

// The sort key is the key that reads C in the Latin layouts and С in the Russian one.
constexpr int kCyrillicEs = 0x0421;
// The describe key, I, reads Ш in the Russian layout.
constexpr int kCyrillicSha = 0x0428;

bool IsDescribeKey(const QKeyEvent* e) {
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    return e->key() == TableWidget::kDescribeKey || e->key() == kCyrillicSha;
}

// The keys after which an unmoved selection is spoken again, see the end of keyPressEvent.
bool MovesSelection(TableKey key) {
    return key == TableKey::Left || key == TableKey::Right || key == TableKey::First || key == TableKey::Last;
}

std::optional<TableKey> TableKeyOf(const QKeyEvent* e) {
    // Keys with Ctrl, Alt or Meta belong to the menus and the desktop.
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return std::nullopt;
    switch (e->key()) {
    case Qt::Key_Left: return TableKey::Left;
    case Qt::Key_Right: return TableKey::Right;
    case Qt::Key_Home: return TableKey::First;
    case Qt::Key_End: return TableKey::Last;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Up: return TableKey::Play;
    case Qt::Key_Space:
    case Qt::Key_Down: return TableKey::Button;
    case Qt::Key_Escape: return TableKey::Cancel;
    case Qt::Key_C:
    case kCyrillicEs: return TableKey::SwapSort;
    default: return std::nullopt;
    }
}

// Moving keys repeat while held; the others act once per press.
bool Repeats(TableKey key) {
    return key == TableKey::Left || key == TableKey::Right;
}
}  // namespace

TableWidget::TableWidget(QWidget* parent) : QWidget(parent) {
    setMinimumSize(kClientWidth, kClientHeight);
    resize(kClientWidth, kClientHeight);
    // Moves arrive without a button held too, so that the input follows a hovering mouse.
    setMouseTracking(true);
    // Qt no longer clears the background, so paintEvent has to cover every pixel itself, the
    // borders around the table included.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    InstallTableAccessibility();
    // All contact with the accessibility system goes through these two functions, so replacing
    // them redirects every event and the check for a listener.
    readers_.listening = [] { return QAccessible::isActive(); };
    readers_.send = [](QAccessibleEvent& event) { QAccessible::updateAccessibility(&event); };
    announceTimer_.setSingleShot(true);
    announceTimer_.setInterval(300);
    connect(&announceTimer_, &QTimer::timeout, this, &TableWidget::FlushAnnouncements);
}

// Only the address is kept: the image must stay alive and in place until another one is shown,
// since any later paint reads it. During FollowSize the painting is posted with update(), because
// a repaint() would paint in the middle of the resize.
void TableWidget::ShowBuffer(const QImage& buffer) {
    buffer_ = &buffer;
    if (isVisible()) followingSize_ ? update() : repaint();
    TellScreenReaders();
}

// The changed rectangle is in buffer pixels, counted from the table's corner. Screen readers are
// told before the visibility check, so a hidden table still passes on its news.
void TableWidget::ShowBuffer(const QImage& buffer, const QRect& changed) {
    buffer_ = &buffer;
    TellScreenReaders();
    if (!isVisible()) return;
    if (followingSize_) {
        update();
        return;
    }
    // At one to one the whole widget is painted and the changed rectangle is not consulted, not
    // even when it is empty.
    if (scale_ == 1 && devicePixelRatio() == 1) {
        repaint();
        return;
    }
    if (changed.isEmpty()) return;
    const QRect table = TableRect();
    const QRect shown = changed.translated(table.topLeft()).intersected(table);
    const double dpr = devicePixelRatio();
    // Device pixels go back to widget units and are rounded outwards, so that no changed edge is
    // left out. At a density of 1.5, a strip from 10 to 20 becomes 6.67 to 13.33 and is repainted
    // from 6 to 14.
    repaint(QRectF(shown.x() / dpr, shown.y() / dpr, shown.width() / dpr, shown.height() / dpr).toAlignedRect());
}

double TableWidget::FittingScale() const { return FittingScale(size(), devicePixelRatio()); }

// The scale is in device pixels per table unit. The tighter side decides, and the fit does not go
// below 1 before the density is applied: a window 2 times as wide and 1.5 times as high at density
// 2 gives 1.5 * 2 = 3.
double TableWidget::FittingScale(QSize size, double devicePixelRatio) {
    const double fit = std::min(size.width() / double(kClientWidth), size.height() / double(kClientHeight));
    return std::max(1.0, fit) * devicePixelRatio;
}

// The table's place in device pixels, centred in the widget: a table 800 wide in an area of 1000
// starts at 100. ToTable, ToWidget and the painting all rest on this rectangle and have to agree
// on it.
QRect TableWidget::TableRect() const {
    const double dpr = devicePixelRatio();
    const int w = int(std::lround(kClientWidth * scale_)), h = int(std::lround(kClientHeight * scale_));
    const int areaW = int(std::lround(width() * dpr)), areaH = int(std::lround(height() * dpr));
    return QRect((areaW - w) / 2, (areaH - h) / 2, w, h);
}

// Widget position to table units. Rounding down rather than towards zero keeps points left of the
// table out of column 0: with the table at 100, scale 2 and density 1, position 99 gives -0.5 and
// so -1. Points on the surrounding cloth therefore come out below zero or beyond the client size.
QPoint TableWidget::ToTable(QPointF position) const {
    if (scale_ == 1 && devicePixelRatio() == 1 && width() == kClientWidth && height() == kClientHeight)
        return position.toPoint();
    const QRect table = TableRect();
    const double dpr = devicePixelRatio();
    return QPoint(int(std::floor((position.x() * dpr - table.x()) / scale_)),
                  int(std::floor((position.y() * dpr - table.y()) / scale_)));
}

// The reverse of ToTable, aimed at the middle of the table unit so that rounding cannot tip it
// into a neighbour: with the table at 100, scale 2 and density 1, column 10 gives 121, which
// ToTable turns back into 10.
QPointF TableWidget::ToWidget(QPoint tablePoint) const {
    if (scale_ == 1 && devicePixelRatio() == 1 && width() == kClientWidth && height() == kClientHeight)
        return QPointF(tablePoint);
    const QRect table = TableRect();
    const double dpr = devicePixelRatio();
    return QPointF((table.x() + (tablePoint.x() + 0.5) * scale_) / dpr, (table.y() + (tablePoint.y() + 0.5) * scale_) / dpr);
}

// The new scale is stored before the handler runs, so a ShowBuffer called from the handler already
// places the picture by it. The flag is up only for that call and makes such a ShowBuffer post its
// painting. An unchanged scale ends here without calling the handler.
void TableWidget::FollowSize() {
    const double fitting = FittingScale();
    if (fitting == scale_) return;
    scale_ = fitting;
    followingSize_ = true;
    if (scaleHandler_) scaleHandler_(scale_);
    followingSize_ = false;
}

void TableWidget::resizeEvent(QResizeEvent*) {
    if (topBar_) topBar_->resize(width(), topBar_->height());
    FollowSize();
}

bool TableWidget::event(QEvent* e) {
    // Moved to a screen of another pixel density: the same size needs another scale.
    if (e->type() == QEvent::ScreenChangeInternal) FollowSize();
    // While a target choice is open, Escape ends it here rather than working a shortcut of the
    // window (leaving the full screen); the next Escape does that.
    if (e->type() == QEvent::ShortcutOverride && keys_ && state_ && state_->TargetChoice &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        // An accepted ShortcutOverride makes Qt deliver the key as an ordinary press, so Escape
        // then reaches keyPressEvent and becomes Cancel.
        e->accept();
        return true;
    }
    return QWidget::event(e);
}

void TableWidget::paintEvent(QPaintEvent*) {
    if (!buffer_) return;
    QPainter p(this);
    // The plain case, drawn without any scaling; ToTable and ToWidget take their short way under
    // the same condition.
    if (scale_ == 1 && devicePixelRatio() == 1 && width() == kClientWidth && height() == kClientHeight) {
        p.drawImage(0, 0, *buffer_);
        return;
    }
    const double dpr = devicePixelRatio();
    const QRect table = TableRect();
    // The cloth around the table where the window's proportions differ from the table's.
    const QRectF shown(table.x() / dpr, table.y() / dpr, table.width() / dpr, table.height() / dpr);
    const QColor cloth(kGreen);
    // Top and bottom strips run the full width, the side strips only between them, so together
    // with the picture they cover the widget.
    p.fillRect(QRectF(0, 0, width(), shown.top()), cloth);
    p.fillRect(QRectF(0, shown.bottom(), width(), height() - shown.bottom()), cloth);
    p.fillRect(QRectF(0, shown.top(), shown.left(), shown.height()), cloth);
    p.fillRect(QRectF(shown.right(), shown.top(), width() - shown.right(), shown.height()), cloth);
    // The source is measured in buffer pixels at the table's scaled size, so the buffer has to be
    // drawn at scale_ already: each of its pixels then lands on one device pixel.
    p.drawImage(shown, *buffer_, QRectF(0, 0, table.width(), table.height()));
}

void TableWidget::mouseMoveEvent(QMouseEvent* e) {
    const QPoint at = ToTable(e->position());
    if (input_) input_->FormMouseMove(at.x(), at.y());
}

void TableWidget::mousePressEvent(QMouseEvent* e) {
    const QPoint at = ToTable(e->position());
    if (input_) input_->FormMouseDown(ButtonOf(e), at.x(), at.y());
}

void TableWidget::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint at = ToTable(e->position());
    if (input_) input_->FormMouseUp(ButtonOf(e), at.x(), at.y());
}

// The describe key is handled first, then the table's keys. What a key did is judged by comparing
// the state before and after KeyDown, so the values needed are copied beforehand. Keys that mean
// nothing here go to QWidget, and so on to the parent.
void TableWidget::keyPressEvent(QKeyEvent* e) {
    if (IsDescribeKey(e) && state_) {
        e->accept();
        // A repeat is swallowed, not passed on: holding the key would otherwise speak the whole
        // table over and over.
        if (e->isAutoRepeat()) return;
        QString words = AccessibleDescription();
        if (score_) words += QLatin1Char(' ') + QString::fromStdString(ScoreWords(*score_));
        Announce(words, true);
        return;
    }
    const std::optional<TableKey> key = TableKeyOf(e);
    if (!key || !keys_) {
        QWidget::keyPressEvent(e);
        return;
    }
    // Accepted before the repeat check, so that a held Enter does not travel on to the window.
    e->accept();
    if (e->isAutoRepeat() && !Repeats(*key)) return;
    // Enter on a card that stays where it was, with no choice of place opened: it was refused.
    const bool onCard = *key == TableKey::Play && state_ && !state_->TargetChoice && state_->SelectedIndex >= 0 &&
                        state_->SelectedIndex < state_->HumanCount;
    // Copied by value because KeyDown may change the hand; the index alone would then point at
    // another card.
    const CardCode card = onCard ? state_->HumanHand[state_->SelectedIndex] : kNoCard;
    const int handCount = state_ ? state_->HumanCount : 0;
    const bool choiceBefore = state_ && state_->TargetChoice;
    const auto focusBefore = focusedPart_;
    keys_->KeyDown(*key);
    if (onCard && !state_->TargetChoice && state_->HumanCount == handCount &&
        state_->SelectedIndex < state_->HumanCount && state_->HumanHand[state_->SelectedIndex] == card &&
        std::find(state_->Table.begin(), state_->Table.end(), card) == state_->Table.end())
        ExplainRefusal();
    // Comparing with the state before the key keeps a Play that picks a place in an open choice
    // from announcing the choice again.
    const bool choiceOpened = *key == TableKey::Play && !choiceBefore && state_ && state_->TargetChoice;
    // Said before FollowSelection moves the focus, so the question is sent ahead of the first
    // place's name.
    if (choiceOpened) Announce(QString::fromStdString(ChoiceWords(*state_)), true);
    // A key that leaves the focus where it was (the end of the hand) says the selection again.
    FollowSelection(false);
    // If the first call already sent a focus event, focusedPart_ has changed and nothing is
    // repeated. Right on the last card leaves it equal, and the card's words are announced once
    // more.
    if ((MovesSelection(*key) || *key == TableKey::Cancel) && focusedPart_ == focusBefore) FollowSelection(true);
}

void TableWidget::keyReleaseEvent(QKeyEvent* e) {
    const std::optional<TableKey> key = TableKeyOf(e);
    if (!key || !keys_) {
        QWidget::keyReleaseEvent(e);
        return;
    }
    e->accept();
    // The release events that come with a held key are dropped; KeyUp hears only of the real one.
    if (e->isAutoRepeat()) return;
    keys_->KeyUp(*key);
}

void TableWidget::focusInEvent(QFocusEvent* e) {
    // The window's focus lands on the table itself; the next key moves it on to a card.
    focusedPart_.reset();
    QWidget::focusInEvent(e);
}

void TableWidget::focusOutEvent(QFocusEvent* e) {
    // The release of a key still held goes to whichever widget has the focus next, so KeyUp would
    // not come for it.
    if (keys_) keys_->FocusLost();
    QWidget::focusOutEvent(e);
}

int TableWidget::HandCount() const { return state_ ? state_->HumanCount : 0; }

// Places exist only while a target choice is open; otherwise the table's children end with the
// last card.
int TableWidget::PlaceCount() const { return state_ && state_->TargetChoice ? state_->ChoiceCount : 0; }

QString TableWidget::PartName(Part part, int index) const {
    if (!state_) return {};
    switch (part) {
    // The text stays until the announcer's turn comes round again, so a reader that asks late
    // still gets the words of its own event.
    case Part::Announcer: return index >= 0 && index < kAnnouncers ? announcements_[index] : QString();
    case Part::Card:
        if (index < 0 || index >= state_->HumanCount) return {};
        // The words for a card include why it cannot be played now, so the player hears it while
        // moving through the hand, before trying.
        return QString::fromStdString(
            SelectedCardWords(state_->HumanHand[index], WhyNotPlayable(*state_, state_->HumanHand[index])));
    case Part::Place: return QString::fromStdString(PlaceWords(*state_, index));
    }
    return {};
}

std::optional<std::pair<TableWidget::Part, int>> TableWidget::SelectedPart() const {
    if (!state_) return std::nullopt;
    const GameState& s = *state_;
    // An open choice hides the hand's selection entirely: with no place picked the answer is none,
    // not the card being played.
    if (s.TargetChoice) {
        if (s.HoverChoice >= 0 && s.HoverChoice < s.ChoiceCount) return std::pair{Part::Place, s.HoverChoice};
        return std::nullopt;
    }
    // A selected index counts only while KeySelection is set and it lies within the hand.
    if (!s.KeySelection || s.SelectedIndex < 0 || s.SelectedIndex >= s.HumanCount) return std::nullopt;
    // A card laid keeps its place in the hand until it lands; it is no longer a selection.
    if (std::find(s.Table.begin(), s.Table.end(), s.HumanHand[s.SelectedIndex]) != s.Table.end()) return std::nullopt;
    return std::pair{Part::Card, s.SelectedIndex};
}

// Numbers the children as TableAccessible::child reads them back: with six cards, place 1 is 8 + 6
// + 1 = 15. Place numbers shift with the size of the hand, so they hold only for the moment.
int TableWidget::ChildIndex(Part part, int index) const {
    switch (part) {
    case Part::Announcer: return index;
    case Part::Card: return kAnnouncers + index;
    case Part::Place: return kAnnouncers + HandCount() + index;
    }
    return -1;
}

// Words join whatever is still waiting, so an urgent text also brings out the earlier news, in
// order. Without now, each call restarts the timer: with 300 ms, news at 0 and at 200 is spoken
// together at 500. An interval of 0 turns the waiting off.
void TableWidget::Announce(const QString& words, bool now) {
    if (words.isEmpty()) return;
    if (!pendingAnnouncement_.isEmpty()) pendingAnnouncement_ += QLatin1Char(' ');
    pendingAnnouncement_ += words;
    if (now || announceTimer_.interval() == 0) {
        FlushAnnouncements();
        return;
    }
    // One move's news arrives over a few refreshes: it is said once they stop.
    announceTimer_.start();
}

void TableWidget::FlushAnnouncements() {
    announceTimer_.stop();
    if (pendingAnnouncement_.isEmpty()) return;
    // The announcers take turns, 7 being followed by 0.
    lastAnnouncer_ = (lastAnnouncer_ + 1) % kAnnouncers;
    announcements_[lastAnnouncer_] = pendingAnnouncement_;
    pendingAnnouncement_.clear();
    // The text is stored and the queue emptied first, so LastAnnouncement is right even when
    // nobody listens and old news does not pile up.
    if (!readers_.listening()) return;
    // A notification coming into view is read out by screen readers that do not read name changes.
    QAccessibleEvent event(this, QAccessible::ObjectShow);
    // The announcers are the first children, so the number of the announcer is also its child
    // index.
    event.setChild(lastAnnouncer_);
    readers_.send(event);
}

// A negative number means that nothing has been announced yet.
QString TableWidget::LastAnnouncement() const {
    return lastAnnouncer_ < 0 ? QString() : announcements_[lastAnnouncer_];
}

// Sends a focus event only when the selection differs from the last one sent, which focusedPart_
// remembers. With keyPressed set, an unchanged selection is spoken as an announcement instead.
// With no listener or no selection, focusedPart_ stays as it was.
void TableWidget::FollowSelection(bool keyPressed) {
    if (!readers_.listening()) return;
    const auto selected = SelectedPart();
    if (!selected) return;
    if (selected != focusedPart_) {
        focusedPart_ = selected;
        // Whatever waits to be said goes first: the focus is spoken at once.
        FlushAnnouncements();
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(ChildIndex(selected->first, selected->second));
        readers_.send(event);
    } else if (keyPressed) {
        // The same object again: a screen reader would not speak its focus twice.
        Announce(PartName(selected->first, selected->second), true);
    }
}

// Reads the state and the selected card unchecked; keyPressEvent calls it only after making sure
// of both.
void TableWidget::ExplainRefusal() {
    const CardCode card = state_->HumanHand[state_->SelectedIndex];
    const PlayRefusal why = WhyNotPlayable(*state_, card);
    // The rules have no objection to the card, so there is no reason to give.
    if (why == PlayRefusal::None) return;
    Announce(QString::fromStdString(RefusalWords(why)), true);
}

// The result comes before the advice, and the advice before the plain name. Both hold only while
// the table's name is the one they were given for, so a move that changes the name retires them
// without anyone clearing them here.
QString TableWidget::AccessibleName() const {
    if (!state_) return tr("Стол");
    const QString name = QString::fromStdString(TableName(*state_));
    if (!result_.isEmpty() && name == resultName_) return result_;
    if (!advice_.isEmpty() && name == adviceName_) return advice_ + QLatin1Char(' ') + name;
    return name;
}

QString TableWidget::AccessibleDescription() const {
    return state_ ? QString::fromStdString(TableDescription(*state_, viewOnly_)) : QString();
}

void TableWidget::AnnounceResult(int outcome) {
    result_ = QString::fromStdString(GameResultWords(outcome));
    // Noted before TellScreenReaders, which drops a result whose table name does not match.
    resultName_ = state_ ? QString::fromStdString(TableName(*state_)) : QString();
    TellScreenReaders();
    // Spoken at once, together with any news of the last move still waiting, which comes first.
    Announce(result_, true);
}

// The advice is not announced: it reaches readers through the name change that TellScreenReaders
// sends.
void TableWidget::AnnounceAdvice(const QString& words) {
    advice_ = words;
    adviceName_ = state_ ? QString::fromStdString(TableName(*state_)) : QString();
    TellScreenReaders();
}

// Called with every buffer shown, so it has to be cheap when nobody listens and silent when
// nothing changed. The news is queued before the selection is followed, because a focus that moves
// flushes the queue and the news is then heard first.
void TableWidget::TellScreenReaders() {
    // The result stays the name only until the table moves on, never to come back in a later game.
    if (!result_.isEmpty() && (!state_ || QString::fromStdString(TableName(*state_)) != resultName_)) result_.clear();
    // Words are built only while an assistive technology listens.
    if (!readers_.listening()) return;
    if (viewOnly_) return;
    if (state_) Announce(QString::fromStdString(news_.Since(*state_)));
    FollowSelection(false);
    const QString name = AccessibleName();
    // The last name sent is kept so that a mere redraw raises no event; the description below is
    // handled the same way.
    if (name != sentName_) {
        sentName_ = name;
        QAccessibleEvent event(this, QAccessible::NameChanged);
        readers_.send(event);
    }
    const QString description = AccessibleDescription();
    if (description != sentDescription_) {
        sentDescription_ = description;
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        readers_.send(event);
    }
}

}  // namespace durak

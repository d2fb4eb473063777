// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/table_widget.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>

#include "app/table_accessible.h"
#include "game/table_words.h"
#include "input/key_input.h"
#include "input/mouse_input.h"
#include "view/drawing.h"

namespace durak {

namespace {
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
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    InstallTableAccessibility();
    readers_.listening = [] { return QAccessible::isActive(); };
    readers_.send = [](QAccessibleEvent& event) { QAccessible::updateAccessibility(&event); };
}

void TableWidget::ShowBuffer(const QImage& buffer) {
    buffer_ = &buffer;
    if (isVisible()) followingSize_ ? update() : repaint();
    TellScreenReaders();
}

void TableWidget::ShowBuffer(const QImage& buffer, const QRect& changed) {
    buffer_ = &buffer;
    TellScreenReaders();
    if (!isVisible()) return;
    if (followingSize_) {
        update();
        return;
    }
    if (scale_ == 1 && devicePixelRatio() == 1) {
        repaint();
        return;
    }
    if (changed.isEmpty()) return;
    const QRect table = TableRect();
    const QRect shown = changed.translated(table.topLeft()).intersected(table);
    const double dpr = devicePixelRatio();
    repaint(QRectF(shown.x() / dpr, shown.y() / dpr, shown.width() / dpr, shown.height() / dpr).toAlignedRect());
}

double TableWidget::FittingScale() const {
    const double fit = std::min(width() / double(kClientWidth), height() / double(kClientHeight));
    return std::max(1.0, fit) * devicePixelRatio();
}

QRect TableWidget::TableRect() const {
    const double dpr = devicePixelRatio();
    const int w = int(std::lround(kClientWidth * scale_)), h = int(std::lround(kClientHeight * scale_));
    const int areaW = int(std::lround(width() * dpr)), areaH = int(std::lround(height() * dpr));
    return QRect((areaW - w) / 2, (areaH - h) / 2, w, h);
}

QPoint TableWidget::ToTable(QPointF position) const {
    if (scale_ == 1 && devicePixelRatio() == 1 && width() == kClientWidth && height() == kClientHeight)
        return position.toPoint();
    const QRect table = TableRect();
    const double dpr = devicePixelRatio();
    return QPoint(int(std::floor((position.x() * dpr - table.x()) / scale_)),
                  int(std::floor((position.y() * dpr - table.y()) / scale_)));
}

QPointF TableWidget::ToWidget(QPoint tablePoint) const {
    if (scale_ == 1 && devicePixelRatio() == 1 && width() == kClientWidth && height() == kClientHeight)
        return QPointF(tablePoint);
    const QRect table = TableRect();
    const double dpr = devicePixelRatio();
    return QPointF((table.x() + (tablePoint.x() + 0.5) * scale_) / dpr, (table.y() + (tablePoint.y() + 0.5) * scale_) / dpr);
}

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
        e->accept();
        return true;
    }
    return QWidget::event(e);
}

void TableWidget::paintEvent(QPaintEvent*) {
    if (!buffer_) return;
    QPainter p(this);
    if (scale_ == 1 && devicePixelRatio() == 1 && width() == kClientWidth && height() == kClientHeight) {
        p.drawImage(0, 0, *buffer_);
        return;
    }
    const double dpr = devicePixelRatio();
    const QRect table = TableRect();
    // The cloth around the table where the window's proportions differ from the table's.
    const QRectF shown(table.x() / dpr, table.y() / dpr, table.width() / dpr, table.height() / dpr);
    const QColor cloth(kGreen);
    p.fillRect(QRectF(0, 0, width(), shown.top()), cloth);
    p.fillRect(QRectF(0, shown.bottom(), width(), height() - shown.bottom()), cloth);
    p.fillRect(QRectF(0, shown.top(), shown.left(), shown.height()), cloth);
    p.fillRect(QRectF(shown.right(), shown.top(), width() - shown.right(), shown.height()), cloth);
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

void TableWidget::keyPressEvent(QKeyEvent* e) {
    const std::optional<TableKey> key = TableKeyOf(e);
    if (!key || !keys_) {
        QWidget::keyPressEvent(e);
        return;
    }
    e->accept();
    if (e->isAutoRepeat() && !Repeats(*key)) return;
    keys_->KeyDown(*key);
}

void TableWidget::keyReleaseEvent(QKeyEvent* e) {
    const std::optional<TableKey> key = TableKeyOf(e);
    if (!key || !keys_) {
        QWidget::keyReleaseEvent(e);
        return;
    }
    e->accept();
    if (e->isAutoRepeat()) return;
    keys_->KeyUp(*key);
}

void TableWidget::focusOutEvent(QFocusEvent* e) {
    if (keys_) keys_->FocusLost();
    QWidget::focusOutEvent(e);
}

QString TableWidget::AccessibleName() const {
    if (!state_) return QStringLiteral("Стол");
    const QString name = QString::fromStdString(TableName(*state_));
    if (!result_.isEmpty() && name == resultName_) return result_;
    if (!advice_.isEmpty() && name == adviceName_) return advice_ + QLatin1Char(' ') + name;
    return name;
}

QString TableWidget::AccessibleDescription() const {
    return state_ ? QString::fromStdString(TableDescription(*state_)) : QString();
}

void TableWidget::AnnounceResult(int outcome) {
    result_ = QString::fromStdString(GameResultWords(outcome));
    resultName_ = state_ ? QString::fromStdString(TableName(*state_)) : QString();
    TellScreenReaders();
}

void TableWidget::AnnounceAdvice(const QString& words) {
    advice_ = words;
    adviceName_ = state_ ? QString::fromStdString(TableName(*state_)) : QString();
    TellScreenReaders();
}

void TableWidget::TellScreenReaders() {
    // Words are built only while an assistive technology listens.
    if (!readers_.listening()) return;
    const QString name = AccessibleName();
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

#include "app/table_widget.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <optional>

#include "app/table_accessible.h"
#include "game/table_words.h"
#include "input/key_input.h"
#include "input/mouse_input.h"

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
    setFixedSize(kClientWidth, kClientHeight);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    InstallTableAccessibility();
    readers_.listening = [] { return QAccessible::isActive(); };
    readers_.send = [](QAccessibleEvent& event) { QAccessible::updateAccessibility(&event); };
}

void TableWidget::ShowBuffer(const QImage& buffer) {
    buffer_ = &buffer;
    if (isVisible()) repaint();
    TellScreenReaders();
}

void TableWidget::paintEvent(QPaintEvent*) {
    if (!buffer_) return;
    QPainter p(this);
    p.drawImage(0, 0, *buffer_);
}

void TableWidget::mouseMoveEvent(QMouseEvent* e) {
    if (input_) input_->FormMouseMove(e->position().toPoint().x(), e->position().toPoint().y());
}

void TableWidget::mousePressEvent(QMouseEvent* e) {
    if (input_) input_->FormMouseDown(ButtonOf(e), e->position().toPoint().x(), e->position().toPoint().y());
}

void TableWidget::mouseReleaseEvent(QMouseEvent* e) {
    if (input_) input_->FormMouseUp(ButtonOf(e), e->position().toPoint().x(), e->position().toPoint().y());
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

#include "app/table_widget.h"

#include <QMouseEvent>
#include <QPainter>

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
}  // namespace

TableWidget::TableWidget(QWidget* parent) : QWidget(parent) {
    setFixedSize(kClientWidth, kClientHeight);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TableWidget::ShowBuffer(const QImage& buffer) {
    buffer_ = &buffer;
    if (isVisible()) repaint();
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

}  // namespace durak

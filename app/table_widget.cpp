#include "app/table_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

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
}  // namespace

TableWidget::TableWidget(QWidget* parent) : QWidget(parent) {
    setMinimumSize(kClientWidth, kClientHeight);
    resize(kClientWidth, kClientHeight);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TableWidget::ShowBuffer(const QImage& buffer) {
    buffer_ = &buffer;
    if (isVisible()) repaint();
}

void TableWidget::ShowBuffer(const QImage& buffer, const QRect& changed) {
    buffer_ = &buffer;
    if (!isVisible()) return;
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
    if (scaleHandler_) scaleHandler_(scale_);
}

void TableWidget::resizeEvent(QResizeEvent*) {
    if (topBar_) topBar_->resize(width(), topBar_->height());
    FollowSize();
}

bool TableWidget::event(QEvent* e) {
    // Moved to a screen of another pixel density: the same size needs another scale.
    if (e->type() == QEvent::ScreenChangeInternal) FollowSize();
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

}  // namespace durak

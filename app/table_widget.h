// The table on screen: shows the back buffer one to one in device pixels, the table scaled to
// the largest size that fits and centred on the cloth, and hands its mouse events, in the table's
// own coordinates, to the mouse handlers.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <functional>

namespace durak {

class MouseInput;

class TableWidget : public QWidget {
    Q_OBJECT
public:
    // The part of the table the window shows, in table units; also the default size.
    static constexpr int kClientWidth = 634;
    static constexpr int kClientHeight = 416;

    explicit TableWidget(QWidget* parent = nullptr);

    void SetInput(MouseInput* input) { input_ = input; }
    // FRefresh: the buffer is copied to the window now.
    void ShowBuffer(const QImage& buffer);
    // The same when only the changed pixels of the buffer need copying (an empty rectangle: none).
    void ShowBuffer(const QImage& buffer, const QRect& changed);

    // Told the new scale (device pixels per table unit) whenever the size or the screen asks for
    // another; the buffer shown next must be painted at it.
    void SetScaleHandler(std::function<void(double)> handler) { scaleHandler_ = std::move(handler); }
    // A bar lying over the table's top edge (the cloth there shows nothing), kept as wide as the widget.
    void SetTopBar(QWidget* bar) { topBar_ = bar; }

    // The scale the table is shown at, and the one that fits the widget on its screen now.
    double Scale() const { return scale_; }
    double FittingScale() const;
    // The table's shown part in device pixels of the widget.
    QRect TableRect() const;
    // The table pixel under a point of the widget (outside the table: beyond its edges).
    QPoint ToTable(QPointF position) const;
    // The point of the widget at the middle of a table pixel (ToTable gives that pixel back).
    QPointF ToWidget(QPoint tablePoint) const;

    QSize sizeHint() const override { return {kClientWidth, kClientHeight}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Asks for the fitting scale when it differs from the one shown.
    void FollowSize();

    const QImage* buffer_ = nullptr;
    MouseInput* input_ = nullptr;
    QWidget* topBar_ = nullptr;
    std::function<void(double)> scaleHandler_;
    double scale_ = 1;
};

}  // namespace durak

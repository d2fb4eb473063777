// The table on screen: shows the back buffer one to one and hands its mouse events, in client
// coordinates, to the mouse handlers.
#pragma once

#include <QImage>
#include <QWidget>

namespace durak {

class MouseInput;

class TableWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 634;
    static constexpr int kClientHeight = 416;

    explicit TableWidget(QWidget* parent = nullptr);

    void SetInput(MouseInput* input) { input_ = input; }
    // FRefresh: the buffer is copied to the window now.
    void ShowBuffer(const QImage& buffer);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const QImage* buffer_ = nullptr;
    MouseInput* input_ = nullptr;
};

}  // namespace durak

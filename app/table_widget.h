// The table on screen: shows the back buffer one to one, hands its mouse events, in client
// coordinates, to the mouse handlers and its keys to the key handler, and tells screen readers
// what lies on it (app/table_accessible.h).
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

class QAccessibleEvent;

namespace durak {

class KeyInput;
class MouseInput;
struct GameState;

class TableWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 634;
    static constexpr int kClientHeight = 416;

    explicit TableWidget(QWidget* parent = nullptr);

    void SetInput(MouseInput* input) { input_ = input; }
    void SetKeyInput(KeyInput* keys) { keys_ = keys; }
    // The game whose table is shown, for its words.
    void SetState(const GameState* state) { state_ = state; }
    // FRefresh: the buffer is copied to the window now.
    void ShowBuffer(const QImage& buffer);

    // The accessible name and description: the latest news with the keys' selection, then the whole table.
    QString AccessibleName() const;
    QString AccessibleDescription() const;
    // A game has ended: its result becomes the name until the table next changes it.
    void AnnounceResult(int outcome);

    // Where the accessibility events go: Qt's accessibility while a screen reader listens (the
    // default), or a test's recorder.
    struct ScreenReaders {
        std::function<bool()> listening;
        std::function<void(QAccessibleEvent&)> send;
    };
    void SetScreenReaders(ScreenReaders readers) { readers_ = std::move(readers); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Sends name and description change events for whatever changed since the last ones sent.
    void TellScreenReaders();

    const QImage* buffer_ = nullptr;
    MouseInput* input_ = nullptr;
    KeyInput* keys_ = nullptr;
    const GameState* state_ = nullptr;
    QString result_;  // the last game's result, while the name has not moved on
    QString resultName_;
    QString sentName_, sentDescription_;
    ScreenReaders readers_;
};

}  // namespace durak

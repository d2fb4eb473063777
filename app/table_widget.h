// SPDX-License-Identifier: GPL-3.0-or-later
// The table on screen: shows the back buffer one to one in device pixels, the table scaled to
// the largest size that fits and centred on the cloth; hands its mouse events, in the table's own
// coordinates, to the mouse handlers and its keys to the key handler, and tells screen readers
// what lies on it (app/table_accessible.h).
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>
#include <utility>

#include "app/table_accessible.h"
#include "game/table_news.h"

class QAccessibleEvent;

namespace durak {

class KeyInput;
class MouseInput;
struct GameState;
struct Score;

class TableWidget : public QWidget {
    Q_OBJECT
public:
    // The part of the table the window shows, in table units; also the default size.
    static constexpr int kClientWidth = 634;
    static constexpr int kClientHeight = 416;

    explicit TableWidget(QWidget* parent = nullptr);

    void SetInput(MouseInput* input) { input_ = input; }
    void SetKeyInput(KeyInput* keys) { keys_ = keys; }
    // The game whose table is shown, for its words.
    void SetState(const GameState* state) { state_ = state; }
    // A table only shown (a recorded game): both hands in its words, and no news of moves or selection.
    void SetViewOnly(bool viewOnly) { viewOnly_ = viewOnly; }
    // The running score, read out with the table on the describe key.
    void SetScore(const Score* score) { score_ = score; }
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
    // The scale that fits a table widget of that size on a screen of that pixel ratio.
    static double FittingScale(QSize size, double devicePixelRatio);
    // The table's shown part in device pixels of the widget.
    QRect TableRect() const;
    // The table pixel under a point of the widget (outside the table: beyond its edges).
    QPoint ToTable(QPointF position) const;
    // The point of the widget at the middle of a table pixel (ToTable gives that pixel back).
    QPointF ToWidget(QPoint tablePoint) const;

    QSize sizeHint() const override { return {kClientWidth, kClientHeight}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

    // The accessible name and description: the latest news with the keys' selection, then the whole table.
    QString AccessibleName() const;
    QString AccessibleDescription() const;
    // A game has ended: its result is announced, and is the name until the table next changes it.
    void AnnounceResult(int outcome);
    // A hint: its words lead the name until the table next changes it.
    void AnnounceAdvice(const QString& words);

    // The parts of the table a screen reader speaks (app/table_accessible.h): the announcers, whose
    // names are the latest announcements; each card of the hand; each place of a target choice.
    enum class Part { Announcer, Card, Place };
    int HandCount() const;
    int PlaceCount() const;
    QString PartName(Part part, int index) const;
    // The part the keys have selected, which holds the focus: a card of the hand or a place.
    std::optional<std::pair<Part, int>> SelectedPart() const;
    int ChildIndex(Part part, int index) const;
    // Says the words through the announcer: at once, or with whatever else comes within the delay
    // (news of one move arrives in several refreshes, and a screen reader cuts one announcement
    // short with the next).
    void Announce(const QString& words, bool now = false);
    void FlushAnnouncements();
    // The latest announcement made.
    QString LastAnnouncement() const;
    void SetAnnounceDelay(int ms) { announceTimer_.setInterval(ms); }
    // The key that reads out the whole table and the score.
    static constexpr int kDescribeKey = Qt::Key_I;

    // Where the accessibility events go: Qt's accessibility while a screen reader listens (the
    // default), or a test's recorder.
    struct ScreenReaders {
        std::function<bool()> listening;
        std::function<void(QAccessibleEvent&)> send;
    };
    void SetScreenReaders(ScreenReaders readers) { readers_ = std::move(readers); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // Asks for the fitting scale when it differs from the one shown.
    void FollowSize();
    // Sends name and description change events for whatever changed since the last ones sent.
    void TellScreenReaders();
    // Moves the focus to the part the keys selected, or says it again when it is the one focused.
    void FollowSelection(bool keyPressed);
    // Enter on a card that stays in the hand: why it cannot be played.
    void ExplainRefusal();

    const QImage* buffer_ = nullptr;
    MouseInput* input_ = nullptr;
    KeyInput* keys_ = nullptr;
    const GameState* state_ = nullptr;
    QWidget* topBar_ = nullptr;
    std::function<void(double)> scaleHandler_;
    double scale_ = 1;
    // While the table is painted for a new size: the window is painted once, after the change.
    bool followingSize_ = false;
    QString result_;  // the last game's result, while the name has not moved on
    QString resultName_;
    QString advice_;  // the last hint's words, while the name has not moved on
    QString adviceName_;
    QString sentName_, sentDescription_;
    const Score* score_ = nullptr;
    bool viewOnly_ = false;
    TableNews news_;
    QString announcements_[kAnnouncers], pendingAnnouncement_;
    int lastAnnouncer_ = -1;
    QTimer announceTimer_;
    std::optional<std::pair<Part, int>> focusedPart_;
    ScreenReaders readers_;
};

}  // namespace durak

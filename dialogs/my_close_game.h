// SPDX-License-Identifier: GPL-3.0-or-later
// The yes/no confirmation "Завершение игры" the game asks before abandoning a game under way.
#pragma once

#include <QDialog>
#include <QPointer>
#include <memory>

class QLabel;
class QPushButton;

namespace Ui {
class TMyCloseGame;
}

namespace durak {

class TMyCloseGame : public QDialog {
    Q_OBJECT
public:
    explicit TMyCloseGame(QWidget* parent = nullptr);
    ~TMyCloseGame() override;

    // The dialog is centred on this window each time it is shown.
    void SetPlacementOwner(QWidget* mainWindow) { main_ = mainWindow; }
    // The question; kept until the next call.
    void SetText(const QString& text);

    QLabel* Label1() const;
    QPushButton* YesButton() const;
    QPushButton* NoButton() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    // Escape and every way of closing other than the two buttons answer No.
    void reject() override;

private slots:
    void RB1Click();

private:
    std::unique_ptr<Ui::TMyCloseGame> ui_;
    QPointer<QWidget> main_;
};

}  // namespace durak

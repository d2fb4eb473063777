// SPDX-License-Identifier: GPL-3.0-or-later
// The About box, which also carries the link to a fresh version when this one is outdated.
#pragma once

#include <QColor>
#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;

namespace Ui {
class TAbout;
}

namespace durak {

class TAbout : public QDialog {
    Q_OBJECT
public:
    static constexpr QRgb kLinkNavy = 0x000080;
    static constexpr QRgb kLinkBlue = 0x0000FF;

    explicit TAbout(QWidget* parent = nullptr);
    ~TAbout() override;

    // Centred on this window when shown; on the screen when there is none.
    void SetPlacementOwner(QWidget* mainWindow) { main_ = mainWindow; }
    // Run when the link is clicked (the main window's HomePageClick).
    void SetHomePageHandler(std::function<void()> handler) { homePage_ = std::move(handler); }
    // The program's icon for the picture at the top left.
    void SetIcon(const QPixmap& icon);

    // Makes MyLink visible for the rest of the run; it is never hidden again.
    void ShowLink();
    bool LinkShown() const;
    QColor LinkColor() const;

    QLabel* Label(const char* name) const;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void OKClick();

private:
    void SetLinkColor(QRgb rgb);

    std::unique_ptr<Ui::TAbout> ui_;
    QPointer<QWidget> main_;
    std::function<void()> homePage_;
};

}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// Where a dialog goes: centred on the main window, or on the screen.
#include "dialogs/centring.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace durak {

QPoint CentredPosition(QPoint mainOuterTopLeft, QSize mainClient, QSize dialogClient) {
    return {mainClient.width() / 2 + mainOuterTopLeft.x() - dialogClient.width() / 2,
            mainClient.height() / 2 + mainOuterTopLeft.y() - dialogClient.height() / 2};
}

void PlaceDialog(QWidget& dialog, const QWidget* mainWindow) {
    if (mainWindow) {
        dialog.move(CentredPosition(mainWindow->frameGeometry().topLeft(), mainWindow->size(), dialog.size()));
        return;
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect area = screen->availableGeometry();
        dialog.move(CentredPosition(area.topLeft(), area.size(), dialog.size()));
    }
}

}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// Where a dialog goes: centred on the main window, or on the screen.
#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

namespace durak {

// left = main client width / 2 + main outer left - dialog client width / 2, and so for top;
// divisions round toward zero.
QPoint CentredPosition(QPoint mainOuterTopLeft, QSize mainClient, QSize dialogClient);

// Moves the dialog by that rule relative to mainWindow, or to the centre of the screen
// when there is no main window.
void PlaceDialog(QWidget& dialog, const QWidget* mainWindow);

}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts (standard buttons, the edit fields' context menu, its dialogs) in Russian.
#pragma once

#include <QString>
#include <QTranslator>
#include <memory>

namespace durak {

// Where Qt's translations lie on this system.
QString QtTranslationsFolder();

// Installs Qt's Russian catalogue from folder into the application, whatever the locale; null when
// it is missing, and the game runs on in English for those texts. Destroying it uninstalls it.
std::unique_ptr<QTranslator> LoadQtTranslations(const QString& folder = QtTranslationsFolder());

}  // namespace durak

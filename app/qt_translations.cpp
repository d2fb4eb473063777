// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts (standard buttons, the edit fields' context menu, its dialogs) in Russian.
#include "app/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace durak {

QString QtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

std::unique_ptr<QTranslator> LoadQtTranslations(const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    // qtbase holds every text the widgets draw themselves; the interface is Russian, so is Qt.
    if (!translator->load(QStringLiteral("qtbase_ru"), folder) || !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    return translator;
}

}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/interface_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "app/qt_translations.h"
#include "game/words.h"

namespace durak {

namespace {

// Switches the application between the code's own Russian texts and the catalogues compiled in.
// Use checks the language against KnownLanguages, takes down the previous translators through
// Remove, then installs the new ones. The engine reads its words through TranslateWithQt, which
// asks the same installed catalogue.
constexpr const char* kCompiledIn = ":/translations";

QString CatalogueName(const QString& language) { return QStringLiteral("durak_") + language; }

// The engine's texts are UTF-8, as the catalogue's sources are.
std::string TranslateWithQt(const char* context, const char* source, int n) {
    return QCoreApplication::translate(context, source, nullptr, n).toStdString();
}

}  // namespace

QStringList KnownLanguages() {
    QStringList languages{QStringLiteral("ru")};
    // The first six characters are the "durak_" prefix: durak_en.qm has the base name durak_en and
    // gives "en".
    for (const QFileInfo& qm : QDir(QString::fromLatin1(kCompiledIn)).entryInfoList({QStringLiteral("durak_*.qm")}, QDir::Files, QDir::Name))
        languages << qm.completeBaseName().mid(6);
    return languages;
}

InterfaceLanguage::~InterfaceLanguage() { Remove(); }

// Each translator is uninstalled while it still exists, and a null one, such as ours_ under "ru",
// is skipped.
void InterfaceLanguage::Remove() {
    SetTranslator(nullptr);
    if (ours_) QCoreApplication::removeTranslator(ours_.get());
    if (qt_) QCoreApplication::removeTranslator(qt_.get());
    ours_.reset();
    qt_.reset();
}

bool InterfaceLanguage::Use(const QString& language, const QString& folder) {
    // Refused before Remove, so the language in use stays installed.
    if (!KnownLanguages().contains(language)) return false;
    Remove();
    language_ = language;
    if (language == QLatin1String("ru")) {
        qt_ = LoadQtTranslations();
        return true;
    }
    auto ours = std::make_unique<QTranslator>();
    // An empty folder is skipped because QTranslator would search the current directory instead.
    const bool loaded = (!folder.isEmpty() && ours->load(CatalogueName(language), folder)) ||
                        ours->load(CatalogueName(language), QString::fromLatin1(kCompiledIn));
    // Moving the pointer leaves the translator at the address Qt holds; one that fails to load or
    // install is dropped here, leaving ours_ null.
    if (loaded && QCoreApplication::installTranslator(ours.get())) {
        ours_ = std::move(ours);
        SetTranslator(&TranslateWithQt);
    }
    // Qt's own texts: English needs no catalogue; a language without one falls back to English.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + language, QtTranslationsFolder()) && QCoreApplication::installTranslator(qt.get()))
        qt_ = std::move(qt);
    return true;
}

}  // namespace durak

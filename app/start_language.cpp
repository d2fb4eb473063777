// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start_language.h"

#include "app/command_line.h"
#include "app/interface_language.h"
#include "files/ini_file.h"
#include "files/interface_settings.h"
#include "game/words.h"

namespace durak {

namespace {

// Borrowed from the WordsBeforeApplication that installed LookUp, which owns the catalogue: a
// plain function has no object of its own to find it through.
const QTranslator* gCatalogue = nullptr;

// A text the catalogue lacks comes back as its source, read as UTF-8. A negative n marks a text
// without a number; from 0 up, %n is filled in here, because QTranslator leaves it in the text.
std::string LookUp(const char* context, const char* source, int n) {
    const QString found = gCatalogue ? gCatalogue->translate(context, source, nullptr, n) : QString();
    QString text = found.isEmpty() ? QString::fromUtf8(source) : found;
    if (n >= 0) text.replace(QStringLiteral("%n"), QString::number(n));
    return text.toStdString();
}

}  // namespace

std::string StartLanguage(const std::vector<std::string>& args, const std::string& settingsFile) {
    // An unknown --lang is passed over silently and the settings decide.
    if (const std::string asked = LanguageArgument(args); KnownLanguages().contains(QString::fromStdString(asked)))
        return asked;
    Settings cfg;
    try {
        ReadInterfaceSettings(IniFile(settingsFile), cfg);
    } catch (const std::exception&) {
        // A file that cannot be read is the start's to report; the texts until then are Russian.
    }
    return cfg.Language;
}

WordsBeforeApplication::WordsBeforeApplication(const std::string& language, const QString& folder) {
    // The source texts are Russian already, so no catalogue is loaded.
    if (language == "ru") return;
    const QString name = QStringLiteral("durak_") + QString::fromStdString(language);
    auto catalogue = std::make_unique<QTranslator>();
    // A catalogue in the folder wins over the compiled-in one.
    const bool loaded = (!folder.isEmpty() && catalogue->load(name, folder)) ||
                        catalogue->load(name, QStringLiteral(":/translations"));
    if (!loaded) return;
    catalogue_ = std::move(catalogue);
    gCatalogue = catalogue_.get();
    SetTranslator(&LookUp);
}

WordsBeforeApplication::~WordsBeforeApplication() {
    // Without a catalogue LookUp was not installed by this object, so the seam is left alone.
    if (!catalogue_) return;
    SetTranslator(nullptr);
    gCatalogue = nullptr;
}

}  // namespace durak

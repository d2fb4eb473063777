// SPDX-License-Identifier: GPL-3.0-or-later
// The interface's language for the whole application: our catalogue, Qt's own texts and the
// engine's words change together.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>

namespace durak {

// "ru", the code's own texts, first; then every language with a catalogue compiled in.
QStringList KnownLanguages();

class InterfaceLanguage {
public:
    InterfaceLanguage() = default;
    InterfaceLanguage(const InterfaceLanguage&) = delete;
    InterfaceLanguage& operator=(const InterfaceLanguage&) = delete;
    ~InterfaceLanguage();

    // Switches to language: our catalogue durak_<language>.qm from folder (beside the program), or
    // the compiled-in copy when folder has none; Qt's qtbase_<language> from Qt's own folder; and the
    // engine's words through the same catalogue. "ru" removes our catalogue. False for a language
    // that is not known, which changes nothing.
    bool Use(const QString& language, const QString& folder = QString());
    QString Language() const { return language_; }

private:
    void Remove();

    QString language_ = QStringLiteral("ru");
    std::unique_ptr<QTranslator> ours_;
    std::unique_ptr<QTranslator> qt_;
};

}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// The interface's language from the very start: --lang, else the settings file's choice, known
// before the application object exists, so the command line's own texts are told in it too.
#pragma once

#include <QString>
#include <QTranslator>
#include <memory>
#include <string>
#include <vector>

namespace durak {

// The language of this run: a known --lang, else [Interface] Language of the settings file the
// start will read, else Russian.
std::string StartLanguage(const std::vector<std::string>& args, const std::string& settingsFile);

// While it lives, the words seam (game/words.h) looks texts up in the language's catalogue, from
// folder or the compiled-in copy: Qt's own translators need the application object, which the
// command line is judged without. InterfaceLanguage takes over once there is one.
class WordsBeforeApplication {
public:
    WordsBeforeApplication(const std::string& language, const QString& folder);
    WordsBeforeApplication(const WordsBeforeApplication&) = delete;
    WordsBeforeApplication& operator=(const WordsBeforeApplication&) = delete;
    ~WordsBeforeApplication();

private:
    std::unique_ptr<QTranslator> catalogue_;
};

}  // namespace durak

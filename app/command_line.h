// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: --help, --version, --seed N, --replay FILE and --lang LANG; Qt's own options
// (-style, -platform, -display, -reverse, -session ...) are taken out by the application object.
#pragma once

#include <QStringList>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace durak {

struct CommandLine {
    bool showHelp = false;
    bool showVersion = false;
    std::optional<std::uint32_t> seed;  // a fixed seed for the random generator
    std::string replayFile;             // a history file to watch instead of playing
    std::string language;               // the interface's language for this run; empty: the settings'
    std::string error;                  // non-empty when the arguments were not understood
    bool unknownArgument = false;       // the error names an option or argument the program does not know
};

// args: the arguments after the program's name.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The arguments without the options the application object would take for itself (-style fusion,
// -display :1, -reverse ...), so that the rest can be judged before there is a display.
std::vector<std::string> WithoutQtOptions(const std::vector<std::string>& args);

// arguments: QCoreApplication::arguments(), the program's name first.
CommandLine ParseApplicationArguments(const QStringList& arguments);

// The value of --lang (--lang LANG, --lang=LANG, -lang LANG) as typed, checked or not, or empty: the
// language the texts of the command line itself are told in.
std::string LanguageArgument(const std::vector<std::string>& args);

// The text --help prints.
std::string UsageText(const std::string& programName);

// The text --version prints, in the GNU programs' form: the name and version, the copyright and
// the licence.
std::string VersionNotice(const std::string& programName);

}  // namespace durak

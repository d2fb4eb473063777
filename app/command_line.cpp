// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: --help, --version, --seed N, --replay FILE and --lang LANG, read with
// Qt's parser after the application object has taken out Qt's own options. Its texts are in the
// interface's language, which is known before the arguments are judged.
#include "app/command_line.h"

#include <QCommandLineParser>
#include <algorithm>

#include "app/interface_language.h"
#include "game/version.h"
#include "game/words.h"

namespace durak {

namespace {

// Accepts decimal digits only, so signs, spaces and an empty text are refused. The out parameter
// is written only on success.
bool ParseSeed(const std::string& text, std::uint32_t& out) {
    // Ten digits are enough for 4294967295 and keep the 64-bit sum below from overflowing. Leading
    // zeros count towards the limit, so an eleven-character "00000000005" is refused.
    if (text.empty() || text.size() > 10) return false;
    std::uint64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + static_cast<std::uint64_t>(c - '0');
    }
    // Ten digits can still exceed 32 bits: 4294967296 passes the length test and is stopped here,
    // where the cast would otherwise turn it into 0.
    if (v > 0xFFFFFFFFull) return false;
    out = static_cast<std::uint32_t>(v);
    return true;
}


std::string LanguageList() { return KnownLanguages().join(QStringLiteral(", ")).toStdString(); }

// The argument as the player typed it ("--bad=1", "-bad") for an option the parser reports as "bad".
QString AsTyped(const QStringList& arguments, const QString& name) {
    // The first element is the program name, so the search starts after it.
    for (const QString& a : arguments.mid(1)) {
        if (!a.startsWith(QLatin1Char('-'))) continue;
        QString bare = a.mid(a.startsWith(QLatin1String("--")) ? 2 : 1);
        // Only the part before "=" is compared: "--bad=1" loses its dashes, "bad" matches, and the
        // whole argument is returned as typed.
        if (bare.section(QLatin1Char('='), 0, 0) == name) return a;
    }
    // With no match the name is still shown, with a single dash.
    return QLatin1Char('-') + name;
}

}  // namespace

// Returns the arguments in their order without the options listed here, taken with one dash or
// two. Anything not listed is kept, so that the parser can judge it.
std::vector<std::string> WithoutQtOptions(const std::vector<std::string>& args) {
    // Qt's own options, with and without a value, of the application object and the X11 platform.
    static const std::vector<std::string> withValue = {
        "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
        "qwindowtitle", "session", "style", "stylesheet", "display", "geometry", "title", "name", "visual",
        "font", "fn", "background", "bg", "foreground", "fg", "button", "btn", "ncols", "qmljsdebugger"};
    static const std::vector<std::string> alone = {"reverse", "widgetcount", "sync", "nograb", "dograb", "testability"};
    auto among = [](const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Plain words, a lone "-" and "--" are not options and pass through.
        if (a.size() < 2 || a[0] != '-' || a == "--") {
            rest.push_back(a);
            continue;
        }
        const std::string bare = a.substr(a.compare(0, 2, "--") == 0 ? 2 : 1);
        const std::size_t eq = bare.find('=');
        const std::string name = bare.substr(0, eq);
        // An option without a value is dropped only in its bare form: "-sync" goes, while
        // "-sync=1" stays in the list.
        if (among(alone, name) && eq == std::string::npos) continue;
        if (among(withValue, name)) {
            // "-style fusion" drops two arguments, "-style=fusion" just one. The bounds test
            // covers an option that comes last with its value missing.
            if (eq == std::string::npos && i + 1 < args.size()) ++i;  // its value follows
            continue;
        }
        rest.push_back(a);
    }
    return rest;
}

// Expects the program name as the first element, as Qt's parser does. Checks run in a fixed order
// and the first problem returns at once with its message in error, so fields set earlier may
// already be filled while later ones keep their defaults.
CommandLine ParseApplicationArguments(const QStringList& arguments) {
    CommandLine cl;
    QCommandLineParser parser;
    // "-seed 5" reads as "--seed 5", and "-frob" is one unknown option, not four.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // An option given a value name, such as N, takes a value; the others are plain switches. The
    // descriptions stay empty because the help text comes from UsageText.
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption seed(QStringLiteral("seed"), QString(), QStringLiteral("N"));
    const QCommandLineOption replay(QStringLiteral("replay"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption lang(QStringLiteral("lang"), QString(), QStringLiteral("LANG"));
    parser.addOptions({help, version, seed, replay, lang});

    // parse() reports failure by its result, unlike process(), which would print a message and end
    // the program itself.
    if (!parser.parse(arguments)) {
        if (!parser.unknownOptionNames().isEmpty()) {
            cl.error = Arg(Tr("CommandLine", "неизвестный параметр «%1»"),
                            {AsTyped(arguments, parser.unknownOptionNames().front()).toStdString()});
            // Set for an unknown option and for a surplus word, but not for a known option with a
            // bad or missing value.
            cl.unknownArgument = true;
        } else if (arguments.back().endsWith(QLatin1String("-seed"))) {
            cl.error = Tr("CommandLine", "после --seed нужно число");
        } else if (arguments.back().endsWith(QLatin1String("-replay"))) {
            cl.error = Tr("CommandLine", "после --replay нужно имя файла истории");
        } else if (arguments.back().endsWith(QLatin1String("-lang"))) {
            cl.error = Arg(Tr("CommandLine", "после --lang нужен язык: %1"), {LanguageList()});
        } else {
            cl.error = parser.errorText().toStdString();  // a value given to --help or --version
        }
        return cl;
    }
    // The program takes no positional arguments, so the first one found is an error.
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty()) {
        cl.error = Arg(Tr("CommandLine", "лишний аргумент «%1»"), {extra.front().toStdString()});
        cl.unknownArgument = true;
        return cl;
    }
    cl.showHelp = parser.isSet(help);
    cl.showVersion = parser.isSet(version);

    // values() returns each occurrence, which lets a repeated option be refused; value() would
    // quietly give the last one.
    const QStringList seeds = parser.values(seed);
    if (seeds.size() > 1) {
        cl.error = Tr("CommandLine", "--seed указан дважды");
        return cl;
    }
    if (!seeds.isEmpty()) {
        std::uint32_t value;
        // The variable is uninitialised until ParseSeed succeeds, so it must not be read on the
        // failing path.
        if (!ParseSeed(seeds.front().toStdString(), value)) {
            cl.error = Arg(Tr("CommandLine", "--seed: нужно целое число от 0 до 4294967295, а не «%1»"),
                           {seeds.front().toStdString()});
            return cl;
        }
        cl.seed = value;
    }

    const QStringList replays = parser.values(replay);
    if (replays.size() > 1) {
        cl.error = Tr("CommandLine", "--replay указан дважды");
        return cl;
    }
    if (!replays.isEmpty()) {
        // "--replay=" parses successfully with an empty value, so it gets here and needs the same
        // message as a missing one.
        if (replays.front().isEmpty()) {
            cl.error = Tr("CommandLine", "после --replay нужно имя файла истории");
            return cl;
        }
        cl.replayFile = replays.front().toStdString();
    }

    const QStringList languages = parser.values(lang);
    if (languages.size() > 1) {
        cl.error = Tr("CommandLine", "--lang указан дважды");
        return cl;
    }
    if (!languages.isEmpty()) {
        // The match is exact, including letter case.
        if (!KnownLanguages().contains(languages.front())) {
            cl.error = Arg(Tr("CommandLine", "--lang: неизвестный язык «%1»; известны: %2"),
                           {languages.front().toStdString(), LanguageList()});
            return cl;
        }
        cl.language = languages.front().toStdString();
    }
    return cl;
}

// Puts a program name in front, because the parser skips the first element; without it the first
// real argument would be lost.
CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    QStringList arguments{QStringLiteral("durak")};
    for (const std::string& a : args) arguments << QString::fromStdString(a);
    return ParseApplicationArguments(arguments);
}

// Finds the language by a plain scan, without the parser, so it also works when other arguments
// are wrong. The first occurrence wins and is returned unchecked; the result is empty when there
// is none or its value is missing.
std::string LanguageArgument(const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Options end at "--", so nothing after it is taken for a language.
        if (a == "--") break;
        for (const char* name : {"--lang", "-lang"}) {
            const std::string option(name);
            if (a == option) return i + 1 < args.size() ? args[i + 1] : std::string();
            // The "=" is part of the comparison: "--lang=ru" matches on its first seven characters
            // and gives "ru", while "--language" does not match.
            if (a.compare(0, option.size() + 1, option + "=") == 0) return a.substr(option.size() + 1);
        }
    }
    return {};
}

std::string UsageText(const std::string& programName) {
    const std::string usage = Tr("CommandLine",
                                 "Использование: %1 [параметры]\n"
                                 "Карточная игра «дурак» (подкидной и переводной) против компьютера.\n"
                                 "\n"
                                 "  --help          показать эту справку и выйти\n"
                                 "  --version       показать версию программы и выйти\n"
                                 "  --seed N        начать генератор случайных чисел с числа N (0..4294967295),\n"
                                 "                  чтобы раздачи повторялись\n"
                                 "  --replay FILE   показать игру, записанную в файле истории\n"
                                 "  --lang LANG     язык интерфейса на этот запуск (%2),\n"
                                 "                  не меняя выбора в опциях\n"
                                 "\n"
                                 "Понимает и общие параметры программ на Qt: -style, -platform, -display, -reverse,\n"
                                 "-session и другие.\n");
    // Fills %1 with the program name and %2 with the known languages, so a new language shows up
    // in the help without a change to the text.
    return Arg(usage, {programName, LanguageList()});
}

// This text does not go through Tr, so it reads the same in every interface language.
std::string VersionNotice(const std::string& programName) {
    return programName + " " + kVersion +
           "\n"
           "Copyright (C) 2026 The durak developers\n"
           "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace durak

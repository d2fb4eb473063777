// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: --help, --version, --seed N and --replay FILE, read with Qt's parser
// after the application object has taken out Qt's own options.
#include "app/command_line.h"

#include <QCommandLineParser>
#include <algorithm>

#include "game/version.h"

namespace durak {

namespace {

bool ParseSeed(const std::string& text, std::uint32_t& out) {
    if (text.empty() || text.size() > 10) return false;
    std::uint64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (v > 0xFFFFFFFFull) return false;
    out = static_cast<std::uint32_t>(v);
    return true;
}

std::string Quoted(const QString& text) { return "«" + text.toStdString() + "»"; }

// The argument as the player typed it ("--bad=1", "-bad") for an option the parser reports as "bad".
QString AsTyped(const QStringList& arguments, const QString& name) {
    for (const QString& a : arguments.mid(1)) {
        if (!a.startsWith(QLatin1Char('-'))) continue;
        QString bare = a.mid(a.startsWith(QLatin1String("--")) ? 2 : 1);
        if (bare.section(QLatin1Char('='), 0, 0) == name) return a;
    }
    return QLatin1Char('-') + name;
}

}  // namespace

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
        if (a.size() < 2 || a[0] != '-' || a == "--") {
            rest.push_back(a);
            continue;
        }
        const std::string bare = a.substr(a.compare(0, 2, "--") == 0 ? 2 : 1);
        const std::size_t eq = bare.find('=');
        const std::string name = bare.substr(0, eq);
        if (among(alone, name) && eq == std::string::npos) continue;
        if (among(withValue, name)) {
            if (eq == std::string::npos && i + 1 < args.size()) ++i;  // its value follows
            continue;
        }
        rest.push_back(a);
    }
    return rest;
}

CommandLine ParseApplicationArguments(const QStringList& arguments) {
    CommandLine cl;
    QCommandLineParser parser;
    // "-seed 5" reads as "--seed 5", and "-frob" is one unknown option, not four.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption seed(QStringLiteral("seed"), QString(), QStringLiteral("N"));
    const QCommandLineOption replay(QStringLiteral("replay"), QString(), QStringLiteral("FILE"));
    parser.addOptions({help, version, seed, replay});

    if (!parser.parse(arguments)) {
        if (!parser.unknownOptionNames().isEmpty()) {
            cl.error = "неизвестный параметр " + Quoted(AsTyped(arguments, parser.unknownOptionNames().front()));
            cl.unknownArgument = true;
        } else if (arguments.back().endsWith(QLatin1String("-seed"))) {
            cl.error = "после --seed нужно число";
        } else if (arguments.back().endsWith(QLatin1String("-replay"))) {
            cl.error = "после --replay нужно имя файла истории";
        } else {
            cl.error = parser.errorText().toStdString();  // a value given to --help or --version
        }
        return cl;
    }
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty()) {
        cl.error = "лишний аргумент " + Quoted(extra.front());
        cl.unknownArgument = true;
        return cl;
    }
    cl.showHelp = parser.isSet(help);
    cl.showVersion = parser.isSet(version);

    const QStringList seeds = parser.values(seed);
    if (seeds.size() > 1) {
        cl.error = "--seed указан дважды";
        return cl;
    }
    if (!seeds.isEmpty()) {
        std::uint32_t value;
        if (!ParseSeed(seeds.front().toStdString(), value)) {
            cl.error = "--seed: нужно целое число от 0 до 4294967295, а не " + Quoted(seeds.front());
            return cl;
        }
        cl.seed = value;
    }

    const QStringList replays = parser.values(replay);
    if (replays.size() > 1) {
        cl.error = "--replay указан дважды";
        return cl;
    }
    if (!replays.isEmpty()) {
        if (replays.front().isEmpty()) {
            cl.error = "после --replay нужно имя файла истории";
            return cl;
        }
        cl.replayFile = replays.front().toStdString();
    }
    return cl;
}

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    QStringList arguments{QStringLiteral("durak")};
    for (const std::string& a : args) arguments << QString::fromStdString(a);
    return ParseApplicationArguments(arguments);
}

std::string UsageText(const std::string& programName) {
    return "Использование: " + programName +
           " [параметры]\n"
           "Карточная игра «дурак» (подкидной и переводной) против компьютера.\n"
           "\n"
           "  --help          показать эту справку и выйти\n"
           "  --version       показать версию программы и выйти\n"
           "  --seed N        начать генератор случайных чисел с числа N (0..4294967295),\n"
           "                  чтобы раздачи повторялись\n"
           "  --replay FILE   показать игру, записанную в файле истории\n"
           "\n"
           "Понимает и общие параметры программ на Qt: -style, -platform, -display, -reverse,\n"
           "-session и другие.\n";
}

std::string VersionNotice(const std::string& programName) {
    return programName + " " + kVersion +
           "\n"
           "Copyright (C) 2026 The durak developers\n"
           "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace durak

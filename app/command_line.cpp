// The program's command line: --help, --version, --seed N and --replay FILE.
#include "app/command_line.h"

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

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine cl;
    for (std::size_t i = 0; i < args.size() && cl.error.empty(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            cl.showHelp = true;
        } else if (a == "--version") {
            cl.showVersion = true;
        } else if (a == "--seed" || a.rfind("--seed=", 0) == 0) {
            std::string value;
            if (a == "--seed") {
                if (i + 1 == args.size()) {
                    cl.error = "после --seed нужно число";
                    break;
                }
                value = args[++i];
            } else {
                value = a.substr(7);
            }
            std::uint32_t seed;
            if (!ParseSeed(value, seed)) {
                cl.error = "--seed: нужно целое число от 0 до 4294967295, а не «" + value + "»";
                break;
            }
            if (cl.seed) {
                cl.error = "--seed указан дважды";
                break;
            }
            cl.seed = seed;
        } else if (a == "--replay" || a.rfind("--replay=", 0) == 0) {
            if (a == "--replay" && i + 1 == args.size()) {
                cl.error = "после --replay нужно имя файла";
                break;
            }
            const std::string file = a == "--replay" ? args[++i] : a.substr(9);
            if (file.empty()) {
                cl.error = "после --replay нужно имя файла";
                break;
            }
            cl.replayFile = file;
        } else {
            cl.error = "неизвестный параметр «" + a + "»";
        }
    }
    return cl;
}

std::string UsageText(const std::string& programName) {
    return "Использование: " + programName +
           " [параметры]\n"
           "Карточная игра «дурак» (подкидной и переводной) против компьютера.\n"
           "\n"
           "  --help      показать эту справку и выйти\n"
           "  --version   показать версию программы и выйти\n"
           "  --seed N    начать генератор случайных чисел с числа N (0..4294967295),\n"
           "              чтобы раздачи повторялись\n"
           "  --replay FILE\n"
           "              показать ход за ходом игру из файла истории (durak.LOG)\n";
}

}  // namespace durak

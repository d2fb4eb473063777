// The program's command line: --help, --version, --seed N and --replay FILE.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace durak {

struct CommandLine {
    bool showHelp = false;
    bool showVersion = false;
    std::optional<std::uint32_t> seed;  // a fixed seed for the random generator
    std::string replayFile;             // --replay: a history file to view instead of playing
    std::string error;                  // non-empty when the arguments were not understood
};

// args: the arguments after the program's name.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The text --help prints.
std::string UsageText(const std::string& programName);

}  // namespace durak

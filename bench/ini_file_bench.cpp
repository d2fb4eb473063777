// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the settings file reader and writer: a file of N keys read, and read, written
// with the program's 23 keys and saved. Both must grow linearly with N; the figure that matters
// is the 1.5 MB file of 160,000 keys, which must open in well under a second.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "files/ini_file.h"
#include "files/settings_store.h"

namespace {

using namespace durak;

// A settings file of `keys` keys spread over the program's sections and some foreign ones, with a
// comment now and then; about 9.4 bytes a key, so 160,000 keys make 1.5 MB.
std::string MakeFile(int keys) {
    static const char* const kSections[] = {"Game", "Score", "Main", "Adv", "Mine", "Extra"};
    std::string text;
    text.reserve(static_cast<std::size_t>(keys) * 10);
    const int perSection = keys / 6 + 1;
    for (int k = 0; k < keys; ++k) {
        if (k % perSection == 0) text += std::string("[") + kSections[k / perSection] + "]\n";
        if (k % 100 == 0) text += "; c\n";
        text += "k" + std::to_string(k) + "=" + std::to_string(k % 97) + "\n";
    }
    return text;
}

class FileOfKeys {
public:
    explicit FileOfKeys(int keys) {
        folder_ = std::filesystem::temp_directory_path() / ("ini_bench." + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        path_ = (folder_ / "durak.INI").string();
        text_ = MakeFile(keys);
        Restore();
    }
    ~FileOfKeys() {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    void Restore() const { std::ofstream(path_, std::ios::binary) << text_; }
    const std::string& Path() const { return path_; }
    std::size_t Bytes() const { return text_.size(); }

private:
    std::filesystem::path folder_;
    std::string path_, text_;
};

void BM_ReadSettingsFile(benchmark::State& state) {
    const FileOfKeys file(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        IniFile ini(file.Path());
        benchmark::DoNotOptimize(ini.ReadInteger("Adv", "Frames", 6));
    }
    state.SetComplexityN(state.range(0));
    state.counters["bytes"] = static_cast<double>(file.Bytes());
}

void BM_ReadWriteAndSaveSettingsFile(benchmark::State& state) {
    const FileOfKeys file(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        IniFile ini(file.Path());
        AppSettings s = ReadAppSettings(ini, Identity{});
        ++s.score.ScoreGames;
        WriteAppSettings(ini, s, "/opt/durak/durak");
        state.PauseTiming();
        file.Restore();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
    state.counters["bytes"] = static_cast<double>(file.Bytes());
}

// 160,000 keys is the 1.5 MB file; the others show the growth.
BENCHMARK(BM_ReadSettingsFile)->Arg(10000)->Arg(40000)->Arg(160000)->Arg(640000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadWriteAndSaveSettingsFile)
    ->Arg(10000)
    ->Arg(40000)
    ->Arg(160000)
    ->Arg(640000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

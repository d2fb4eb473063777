// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh temporary folder per test, removed afterwards; small file helpers.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <QTemporaryDir>

namespace durak::testing {

// The folder lives as long as this object: QTemporaryDir deletes it with its contents on
// destruction, so no path may be used afterwards.
class TempFolder {
public:
    std::string Path(const std::string& name) const { return (std::filesystem::path(dir_.path().toStdString()) / name).string(); }
    std::string Root() const { return dir_.path().toStdString(); }

private:
    QTemporaryDir dir_;
};

// Replaces an existing file; binary mode keeps line endings as given.
inline void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// A file that cannot be opened reads as an empty string, just like an empty file.
inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace durak::testing

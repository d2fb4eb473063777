// Helpers of the fault tests: boxes answered by a script, temporary folders, file helpers.
#pragma once

#include <QDialog>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/dialogs.h"

namespace durak::faults {

// Shows each dialog without a modal loop; the script answers it (OK when there is none).
class ScriptedDialogs : public Dialogs {
public:
    std::function<int(QDialog&)> answer;

    int ShowModal(QDialog& dialog) override {
        ++modals;
        dialog.show();
        const int result = answer ? answer(dialog) : kResultOk;
        dialog.hide();
        return result;
    }
    void ShowMessage(QWidget*, const QString& text) override { messages.push_back(text); }
    void ShowError(QWidget*, const QString& text) override { errors.push_back(text); }

    int modals = 0;
    std::vector<QString> messages;
    std::vector<QString> errors;
};

class TempFolder {
public:
    std::string Path(const std::string& name) const {
        return (std::filesystem::path(dir_.path().toStdString()) / name).string();
    }
    std::string Root() const { return dir_.path().toStdString(); }

private:
    QTemporaryDir dir_;
};

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace durak::faults

#include <signal.h>
#include <sys/resource.h>

namespace durak::faults {

// Every file write past a few bytes fails while this lives, as on a full disk; works for root too.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = signal(SIGXFSZ, SIG_IGN);  // the write fails with an error instead of a signal
        rlimit small = old_;
        small.rlim_cur = 8;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, oldHandler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit old_{};
    sighandler_t oldHandler_;
};

}  // namespace durak::faults

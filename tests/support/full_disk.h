// SPDX-License-Identifier: GPL-3.0-or-later
// Makes every file write past a few bytes fail, as on a full disk; works for root too.
#pragma once

#include <signal.h>
#include <sys/resource.h>

namespace durak::testing {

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

}  // namespace durak::testing

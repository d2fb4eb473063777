// SPDX-License-Identifier: GPL-3.0-or-later
// Ending signals delivered to the message loop through a pipe.
#include "app/shutdown_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>

namespace durak {

namespace {

// Carries signals out of their handler into Qt's event loop. OnSignal writes the signal's number
// as one byte into a pipe, the notifier on the read end wakes the loop, and Drain passes each byte
// to onSignal_ as ordinary code. The handler finds the pipe only through this variable, so it
// serves one object at a time; -1 means there is no pipe.
std::atomic<int> wakeFd{-1};

// Only async-signal-safe calls: one write of the signal's number.
void OnSignal(int signal) {
    const int saved = errno;
    const int fd = wakeFd.load();
    if (fd >= 0) {
        const unsigned char byte = static_cast<unsigned char>(signal);
        [[maybe_unused]] const ssize_t n = ::write(fd, &byte, 1);
    }
    errno = saved;
}

}  // namespace

ShutdownSignals::ShutdownSignals(std::function<void(int)> onSignal) : onSignal_(std::move(onSignal)) {
    // Non-blocking, so a full pipe cannot hang the handler and Drain's read ends once the pipe is
    // empty.
    if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) return;
    wakeFd.store(pipe_[1]);
    notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { Drain(); });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < 3; ++i) ::sigaction(kSignals[i], &action, &previous_[i]);
}

ShutdownSignals::~ShutdownSignals() {
    if (pipe_[0] < 0) return;
    // The old handlers return before the pipe closes, so no later signal writes to a closed
    // descriptor.
    for (int i = 0; i < 3; ++i) ::sigaction(kSignals[i], &previous_[i], nullptr);
    wakeFd.store(-1);
    delete notifier_;
    ::close(pipe_[0]);
    ::close(pipe_[1]);
}

void ShutdownSignals::Drain() {
    unsigned char bytes[16];
    for (;;) {
        const ssize_t n = ::read(pipe_[0], bytes, sizeof bytes);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        for (ssize_t i = 0; i < n; ++i)
            if (onSignal_) onSignal_(bytes[i]);
    }
}

}  // namespace durak

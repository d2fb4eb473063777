// SPDX-License-Identifier: GPL-3.0-or-later
// SIGTERM, SIGHUP and SIGINT (a logout, a closed terminal, kill, Ctrl+C) turned into an event of
// the message loop, so that the program ends in the same orderly way as by its Exit command.
// The handler only writes one byte to a pipe; everything else runs in the loop.
#pragma once

#include <QObject>
#include <csignal>
#include <functional>

class QSocketNotifier;

namespace durak {

class ShutdownSignals : public QObject {
public:
    // onSignal runs in the message loop with the signal's number. One instance at a time;
    // the previous handlers come back when it is destroyed.
    explicit ShutdownSignals(std::function<void(int)> onSignal);
    ~ShutdownSignals() override;

    static constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

private:
    void Drain();

    std::function<void(int)> onSignal_;
    int pipe_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
    struct sigaction previous_[3] {};
};

}  // namespace durak

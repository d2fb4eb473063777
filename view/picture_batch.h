// SPDX-License-Identifier: GPL-3.0-or-later
// Table pictures of one scale drawn on other threads while the caller gets on with its own work:
// a new size shows its first table sooner.
#pragma once

#include <QImage>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace durak {

class PictureBatch {
public:
    // Starts drawing the named pictures (artwork::TablePicture) for scale, in the order given: the
    // first `urgent` of them on every core, the rest on one thread, which leaves the other cores
    // to the caller.
    PictureBatch(std::vector<QString> names, double scale, std::size_t urgent);
    // Stops the threads once their pictures in hand are done; what they have not started is left
    // undrawn.
    ~PictureBatch();
    PictureBatch(const PictureBatch&) = delete;
    PictureBatch& operator=(const PictureBatch&) = delete;

    double Scale() const { return scale_; }
    const std::vector<QString>& Names() const { return names_; }
    // The picture of that name when the batch has it: waits for that one alone, or draws it here
    // when no thread has started it yet.
    std::optional<QImage> Take(const QString& name);
    // The pictures drawn so far, by name, once the threads have stopped; the rest are left undrawn.
    std::vector<std::pair<QString, QImage>> Stop();

private:
    enum : int { kWaiting, kDrawing, kDone };
    bool Claim(std::size_t i);
    void Draw(std::size_t i);
    void Work(std::size_t end);

    std::vector<QString> names_;
    double scale_;
    std::vector<QImage> pictures_;  // each written by the one thread that claimed it
    std::unique_ptr<std::atomic<int>[]> state_;
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::condition_variable drawn_;
    std::vector<std::thread> threads_;
};

}  // namespace durak

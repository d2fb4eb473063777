// SPDX-License-Identifier: GPL-3.0-or-later
// Table pictures drawn side by side on the machine's cores.
#include "view/picture_batch.h"

#include <algorithm>

#include "view/artwork.h"

namespace durak {

PictureBatch::PictureBatch(std::vector<QString> names, double scale)
    : names_(std::move(names)),
      scale_(scale),
      pictures_(names_.size()),
      state_(std::make_unique<std::atomic<int>[]>(names_.size())) {
    for (std::size_t i = 0; i < names_.size(); ++i) state_[i] = kWaiting;
    // Painting on pictures (not on widgets) is safe on any thread. The caller is busy at first and
    // lends a hand later, so every core gets a thread.
    const std::size_t threads =
        std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()), (names_.size() + 1) / 2);
    for (std::size_t i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
}

PictureBatch::~PictureBatch() {
    stopping_ = true;
    for (std::thread& t : threads_) t.join();
}

bool PictureBatch::Claim(std::size_t i) {
    int waiting = kWaiting;
    return state_[i].compare_exchange_strong(waiting, kDrawing);
}

void PictureBatch::Draw(std::size_t i) {
    pictures_[i] = artwork::TablePicture(names_[i], scale_);
    {
        const std::lock_guard lock(mutex_);
        state_[i] = kDone;
    }
    drawn_.notify_all();
}

void PictureBatch::Work() {
    for (std::size_t i = 0; i < names_.size() && !stopping_; ++i)
        if (Claim(i)) Draw(i);
}

std::optional<QImage> PictureBatch::Take(const QString& name) {
    const auto at = std::find(names_.begin(), names_.end(), name);
    if (at == names_.end()) return std::nullopt;
    const std::size_t i = std::size_t(at - names_.begin());
    if (Claim(i)) {
        Draw(i);
    } else {
        std::unique_lock lock(mutex_);
        drawn_.wait(lock, [&] { return state_[i] == kDone; });
    }
    return pictures_[i];
}

std::vector<QImage> PictureBatch::TakeAll() {
    Work();
    for (std::thread& t : threads_) t.join();
    threads_.clear();
    return pictures_;
}

}  // namespace durak

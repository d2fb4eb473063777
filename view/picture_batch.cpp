// SPDX-License-Identifier: GPL-3.0-or-later
// Table pictures drawn side by side on the machine's cores.
#include "view/picture_batch.h"

#include <algorithm>

#include "view/artwork.h"

namespace durak {

PictureBatch::PictureBatch(std::vector<QString> names, double scale, std::size_t urgent)
    : names_(std::move(names)),
      scale_(scale),
      pictures_(names_.size()),
      state_(std::make_unique<std::atomic<int>[]>(names_.size())) {
    for (std::size_t i = 0; i < names_.size(); ++i) state_[i] = kWaiting;
    urgent = std::min(urgent, names_.size());
    // Painting on pictures (not on widgets) is safe on any thread. The caller is busy at first and
    // lends a hand later, so every core gets a thread for the urgent pictures; the first thread
    // goes on to the end, the others stop there.
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t threads = std::max<std::size_t>(1, std::min(cores, (urgent + 1) / 2));
    for (std::size_t i = 0; i < threads; ++i)
        threads_.emplace_back([this, end = i == 0 ? names_.size() : urgent] { Work(end); });
}

PictureBatch::~PictureBatch() { Stop(); }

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

void PictureBatch::Work(std::size_t end) {
    for (std::size_t i = 0; i < end && !stopping_; ++i)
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

std::vector<std::pair<QString, QImage>> PictureBatch::Stop() {
    stopping_ = true;
    for (std::thread& t : threads_) t.join();
    threads_.clear();
    std::vector<std::pair<QString, QImage>> drawn;
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (state_[i] == kDone) drawn.emplace_back(names_[i], pictures_[i]);
    return drawn;
}

}  // namespace durak

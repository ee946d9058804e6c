/*
 * Splits a rectangle's rows between the caller and the waiting threads. run() posts the bands and
 * raises round_ under mutex_; work() sees the new round, copies out its band and draws it
 * unlocked. busy_ counts the threads back in, and run() returns once it reaches zero.
 */
#include "platform/sdl/BandWorkers.h"

#include <algorithm>

namespace engine::sdl {

BandWorkers::BandWorkers(int threads) : bands_(static_cast<std::size_t>(std::max(threads, 0)))
{
    for (std::size_t index = 0; index < bands_.size(); ++index) {
        threads_.emplace_back([this, index] { work(index); });
    }
}

BandWorkers::~BandWorkers()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) {
        thread.join();
    }
}

BandWorkers& BandWorkers::shared()
{
    // hardware_concurrency() may give 0 when the number is unknown; the -1 this makes is raised to
    // 0 by the constructor.
    static BandWorkers pool(std::min(3, static_cast<int>(std::thread::hardware_concurrency()) - 1));
    return pool;
}

void BandWorkers::run(const SDL_Rect& area, const Band& band)
{
    if (area.w <= 0 || area.h <= 0) {
        return;
    }
    const long pixels = static_cast<long>(area.w) * area.h;
    const long most = std::min<long>(static_cast<long>(threads_.size()) + 1, area.h);
    // With three threads, 1000 × 601 is 601000 pixels, and 601000 / 131072 gives 4: bands of 151,
    // 150, 150 and 150 rows.
    const long count = std::min(most, pixels / SmallestBand);
    if (pixels < SharedFrom || count < 2) {
        band(area);
        return;
    }
    // Rows shared out evenly, the first bands a row longer where they do not divide.
    std::vector<SDL_Rect> cut;
    int top = area.y;
    for (long i = 0; i < count; ++i) {
        const int rows = static_cast<int>(area.h / count + (i < area.h % count ? 1 : 0));
        cut.push_back({area.x, top, area.w, rows});
        top += rows;
    }
    {
        const std::lock_guard lock(mutex_);
        band_ = &band;
        for (std::size_t index = 0; index < bands_.size(); ++index) {
            bands_[index] = index + 1 < cut.size() ? cut[index + 1] : SDL_Rect{0, 0, 0, 0};
        }
        // Threads with an empty band count too: each must have seen this round before the next
        // run() may rewrite bands_.
        busy_ = threads_.size();
        ++round_;
    }
    wake_.notify_all();
    band(cut.front());
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return busy_ == 0; });
    band_ = nullptr;
}

void BandWorkers::work(std::size_t index)
{
    std::uint64_t seen = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        // Comparing rounds catches one posted before this thread began to wait, when the notify
        // itself was missed.
        wake_.wait(lock, [this, seen] { return stopping_ || round_ != seen; });
        if (stopping_) {
            return;
        }
        seen = round_;
        const SDL_Rect mine = bands_[index];
        const Band* band = band_;
        lock.unlock();
        if (mine.h > 0) {
            (*band)(mine);
        }
        lock.lock();
        if (--busy_ == 0) {
            done_.notify_one();
        }
    }
}

}  // namespace engine::sdl

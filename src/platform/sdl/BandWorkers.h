#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <SDL.h>

namespace engine::sdl {

// A few threads that lay the rows of one large drawing together. At 3840 × 2160 a
// frame drawn whole (a fade, a page sliding in, a dialog's veil) lays some ten
// million pixels, which one thread takes longer than half a frame to do; every
// pixel of a copy, a blend or a fill depends only on its own row, so the rows are
// cut into bands, each laid on a thread of its own, and the call returns when all
// are laid: the same pixels as one thread makes, sooner.
// The threads start with the pool and sleep between drawings; a drawing too small
// to be worth waking them is laid on the calling thread alone. One thread at a
// time hands drawings to a pool (the canvas's, the main thread).
class BandWorkers {
public:
    using Band = std::function<void(const SDL_Rect& band)>;

    // A drawing below this many pixels is laid by the caller alone: waking the
    // threads and waiting for them costs more than its rows would take.
    static constexpr long SharedFrom = 1L << 18;
    // No band smaller than this, for the same reason.
    static constexpr long SmallestBand = 1L << 17;

    // `threads` besides the caller's.
    explicit BandWorkers(int threads);
    ~BandWorkers();
    BandWorkers(const BandWorkers&) = delete;
    BandWorkers& operator=(const BandWorkers&) = delete;

    // The pool the canvases share: three threads, fewer on a machine with fewer
    // cores (none on one core), started when first asked for.
    static BandWorkers& shared();

    // Calls `band` on bands of whole rows of `area` that cover it together, each
    // band once, and returns when all are done. The caller lays the first band.
    void run(const SDL_Rect& area, const Band& band);
    int threads() const { return static_cast<int>(threads_.size()); }

private:
    void work(std::size_t index);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const Band* band_ = nullptr;
    std::vector<SDL_Rect> bands_;  // each thread's band of the drawing running, empty when none
    std::uint64_t round_ = 0;      // drawings handed out so far
    std::size_t busy_ = 0;         // threads still laying this drawing's bands
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace engine::sdl

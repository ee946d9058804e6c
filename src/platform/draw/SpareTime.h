#pragma once

#include <chrono>

namespace engine {

// What is left of a frame for work that can wait (labels rendered ahead). In a
// window it is the wall clock's: up to a point of the frame. Headless, frames run as
// fast as they go and the clock says nothing of a frame a player would see, so the
// same allowance is counted in the work's own estimated costs instead: a run then
// does the same work ahead in the same frames on any machine, under a sanitizer or
// on a loaded one alike.
class SpareTime {
public:
    using Clock = std::chrono::steady_clock;

    static SpareTime until(Clock::time_point end);
    static SpareTime byEstimates(Clock::duration allowance);

    // Whether nothing is left.
    bool over() const;
    // Whether work estimated at `cost` fits in what is left; estimated spare time
    // counts it as spent when it does.
    bool take(Clock::duration cost);

private:
    SpareTime(bool estimated, Clock::time_point end, Clock::duration allowance);

    bool estimated_;
    Clock::time_point end_;
    Clock::duration left_;
};

}  // namespace engine

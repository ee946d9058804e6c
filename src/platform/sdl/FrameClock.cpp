#include "platform/sdl/FrameClock.h"

#include <algorithm>
#include <utility>

namespace engine::sdl {

namespace {

// Longest step the game gets after a stall, so timed things do not jump; a frame
// that late also restarts the deadlines.
constexpr double longestStep = 0.25;

}  // namespace

FrameClock::FrameClock(Sleep sleep) : sleep_(std::move(sleep)), deadline_(Clock::now()) {}

double FrameClock::waitForFrame(double interval)
{
    const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(interval));
    const Clock::time_point previous = deadline_;
    const Clock::time_point next = previous + step;
    const Clock::time_point now = Clock::now();
    if (now - next > std::chrono::duration<double>(longestStep)) {
        deadline_ = now;
        sleep_(now);
        return std::min(std::chrono::duration<double>(now - previous).count(), longestStep);
    }
    sleep_(next);
    deadline_ = next;
    return interval;
}

void FrameClock::restart()
{
    deadline_ = Clock::now();
}

}  // namespace engine::sdl

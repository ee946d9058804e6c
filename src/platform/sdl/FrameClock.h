#pragma once

#include <chrono>
#include <functional>

namespace engine::sdl {

// The windowed host's fixed frame clock. Each frame has a deadline one interval
// after the previous one, not after whenever the last frame happened to wake up,
// so a sleep's overshoot is taken back on the next frame: a window shows 60.0
// frames a second and the game's frame-counted logic keeps real time. A frame that
// runs late is followed at once by the next; after a long stall (a dragged window,
// a debugger) the clock starts afresh rather than racing to catch up. It sleeps
// for the wait, never spins, by `sleep`, which may watch for input meanwhile
// (EventPump); a frame with no time left still calls it, up to the present moment.
class FrameClock {
public:
    using Clock = std::chrono::steady_clock;
    using Sleep = std::function<void(Clock::time_point)>;

    explicit FrameClock(Sleep sleep);

    // Sleeps until the next deadline; the seconds of game time this frame stands for.
    double waitForFrame(double interval);
    // Time stood still (minimised): the next frame starts from now.
    void restart();

private:
    Sleep sleep_;
    Clock::time_point deadline_;
};

}  // namespace engine::sdl

#pragma once

#include <chrono>

#include <SDL.h>

namespace engine::sdl {

// When the windowed loop asks SDL to gather its events. Gathering them costs an
// idle frame six system calls, most of them reads of an X connection with nothing
// to read; on an X server the frame's wait watches that connection instead, and
// SDL gathers only when something came in, when events already wait in the
// connection's queue, while game controllers are plugged in (their state is read
// on every gathering), and on every fifteenth frame in any case, so that a
// controller plugged in, or whatever else SDL looks after there, is seen within a
// quarter of a second. Events other threads of SDL post (audio devices) are in its
// queue without gathering. Elsewhere SDL gathers on every frame, as it always did.
class EventPump {
public:
    using Clock = std::chrono::steady_clock;

    // Frames between two gatherings at the most.
    static constexpr int longestQuiet = 15;

    explicit EventPump(SDL_Window* window);

    // Sleeps until `deadline`, noting whether the window's connection had anything
    // to read meanwhile.
    void sleepUntil(Clock::time_point deadline);
    // Gathers SDL's events if the frame needs it; the application then takes them
    // from SDL's queue.
    void pump();

private:
    bool connectionHasEvents() const;

#if defined(SDL_VIDEO_DRIVER_X11)
    // SDL's own connection to the X server, or null for another video driver.
    void* display_ = nullptr;
    int connection_ = -1;
#endif
    bool arrived_ = false;
    int quietFrames_ = 0;
};

}  // namespace engine::sdl

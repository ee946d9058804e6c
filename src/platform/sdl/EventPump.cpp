#include "platform/sdl/EventPump.h"

#include <algorithm>
#include <thread>

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <poll.h>

#include <X11/Xlib.h>
#endif

namespace engine::sdl {

EventPump::EventPump(SDL_Window* window)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
        display_ = info.info.x11.display;
        connection_ = ConnectionNumber(info.info.x11.display);
    }
#else
    static_cast<void>(window);
#endif
}

void EventPump::sleepUntil(const Clock::time_point deadline)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    // The connection is looked at once at least, a late frame's too. Once something
    // came in it stays readable until SDL reads it: the rest of the wait is a plain
    // sleep.
    for (bool first = true; connection_ >= 0 && !arrived_; first = false) {
        const Clock::duration left = std::max(deadline - Clock::now(), Clock::duration::zero());
        if (left == Clock::duration::zero() && !first) {
            break;
        }
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
        const timespec timeout{static_cast<time_t>(seconds.count()),
                               static_cast<long>(std::chrono::duration_cast<std::chrono::nanoseconds>(left - seconds).count())};
        pollfd watched{connection_, POLLIN, 0};
        const int ready = ppoll(&watched, 1, &timeout, nullptr);
        if (ready > 0) {
            arrived_ = true;
        } else if (ready == 0) {
            break;
        }
    }
#endif
    std::this_thread::sleep_until(deadline);
}

// Events Xlib read already, along with some reply, wait in its queue and leave the
// connection with nothing to read.
bool EventPump::connectionHasEvents() const
{
#if defined(SDL_VIDEO_DRIVER_X11)
    return display_ == nullptr || XEventsQueued(static_cast<Display*>(display_), QueuedAlready) > 0;
#else
    return true;
#endif
}

void EventPump::pump()
{
    ++quietFrames_;
    if (arrived_ || quietFrames_ >= longestQuiet || SDL_NumJoysticks() > 0 || connectionHasEvents()) {
        SDL_PumpEvents();
        arrived_ = false;
        quietFrames_ = 0;
    }
}

}  // namespace engine::sdl

#include <gtest/gtest.h>

#include <chrono>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include "platform/sdl/EventPump.h"

using engine::sdl::EventPump;

namespace {

// Whether SDL's queue holds an exposure of the window, taking what it holds.
bool exposureQueued()
{
    bool exposed = false;
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        exposed = exposed || (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED);
    }
    return exposed;
}

// An event for the window reaches SDL's queue in the frame after it came, whether
// it was still on the connection at the end of the wait or Xlib had already read it
// along with some reply (then the connection has nothing left to read).
TEST(EventPumpTest, AnEventThatCameIsGatheredInTheNextFrame)
{
    for (const bool readByXlib : {false, true}) {
        SCOPED_TRACE(readByXlib ? "read by Xlib already" : "on the connection");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        ASSERT_STREQ(SDL_GetCurrentVideoDriver(), "x11");
        SDL_Window* window = SDL_CreateWindow("test", 0, 0, 200, 100, 0);
        ASSERT_NE(window, nullptr);
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        ASSERT_EQ(SDL_GetWindowWMInfo(window, &info), SDL_TRUE);
        EventPump pump(window);
        // The window's first events (its mapping, its first exposure) out of the way.
        for (int frame = 0; frame < EventPump::longestQuiet; ++frame) {
            pump.sleepUntil(EventPump::Clock::now());
            pump.pump();
        }
        exposureQueued();

        Display* sender = XOpenDisplay(nullptr);
        ASSERT_NE(sender, nullptr);
        XEvent expose{};
        expose.xexpose.type = Expose;
        expose.xexpose.window = info.info.x11.window;
        expose.xexpose.width = 200;
        expose.xexpose.height = 100;
        XSendEvent(sender, info.info.x11.window, False, ExposureMask, &expose);
        XSync(sender, False);
        if (readByXlib) {
            XSync(info.info.x11.display, False);
            ASSERT_GT(XEventsQueued(info.info.x11.display, QueuedAlready), 0);
        }
        pump.sleepUntil(EventPump::Clock::now() + std::chrono::milliseconds(20));
        pump.pump();
        EXPECT_TRUE(exposureQueued());
        XCloseDisplay(sender);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

}  // namespace

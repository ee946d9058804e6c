/*
 * Asks the X server whether a window manager is running, and answers true wherever the question
 * doesn't apply or can't be put.
 */
#include "platform/sdl/WindowManager.h"

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace engine::sdl {

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
// A manager that follows the desktop's conventions (every current one) names its
// own window on the root window, under _NET_SUPPORTING_WM_CHECK.
bool x11HasWindowManager(Display* display)
{
    // True means look up only: an atom nobody has created yet proves that no manager has set the
    // property.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) {
        return false;
    }
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const int read = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                        &format, &count, &after, &data);
    if (data != nullptr) {
        XFree(data);
    }
    // A missing property still reads as Success, with type None, so the type and count decide.
    return read == Success && type == XA_WINDOW && count == 1;
}
#endif

}  // namespace

bool hasWindowManager(SDL_Window* window)
{
    SDL_SysWMinfo info;
    // SDL checks this version before filling in the rest, so it must be set first.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE) {
        return true;
    }
#if defined(SDL_VIDEO_DRIVER_X11)
    if (info.subsystem == SDL_SYSWM_X11) {
        return x11HasWindowManager(info.info.x11.display);
    }
#endif
    return true;
}

}  // namespace engine::sdl

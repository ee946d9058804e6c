/*
 * Checks the subsystem before reading the X11 member of SDL's message, and leaves `time` unwritten
 * whenever it returns false.
 */
#include "XKeyPress.h"

#include <SDL.h>
#include <SDL_syswm.h>

bool xKeyPressTime(const SDL_Event& event, std::uint32_t& time)
{
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) {
        return false;
    }
    const XEvent& x = event.syswm.msg->msg.x11.event;
    if (x.type != KeyPress) {
        return false;
    }
    time = static_cast<std::uint32_t>(x.xkey.time);
    return true;
}

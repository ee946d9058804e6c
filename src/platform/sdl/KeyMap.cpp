/*
 * Translates SDL key codes to engine keys, letters and digits by their offset and the others by a
 * switch, with Key::Unknown for whatever is not listed.
 */
#include "platform/sdl/KeyMap.h"

namespace engine::sdl {

Key keyFromSdl(SDL_Keycode code)
{
    if (code >= SDLK_a && code <= SDLK_z) {
        // Needs Key's letters consecutive from A: SDLK_c is 2 past SDLK_a, giving Key::A + 2.
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    }
    if (code >= SDLK_0 && code <= SDLK_9) {
        return static_cast<Key>(static_cast<int>(Key::Digit0) + (code - SDLK_0));
    }
    switch (code) {
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_PAUSE: return Key::Pause;
    case SDLK_F1: return Key::F1;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_SPACE: return Key::Space;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    default: return Key::Unknown;
    }
}

}  // namespace engine::sdl

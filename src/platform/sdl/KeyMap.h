#pragma once

#include <SDL.h>

#include "platform/input/Key.h"

namespace engine::sdl {

// SDL's key codes in the engine's terms; the Android back key becomes Escape.
Key keyFromSdl(SDL_Keycode code);

}  // namespace engine::sdl

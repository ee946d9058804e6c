#pragma once

#include <SDL.h>

namespace engine::sdl {

// Whether a window manager looks after `window`. SDL's fullscreen on X11 is a
// request to the window manager; with none (a bare X server, a kiosk) nobody acts on
// it, so the window has to cover the screen by itself. Every other video driver
// (Wayland, the offscreen and dummy ones) counts as looked after.
bool hasWindowManager(SDL_Window* window);

}  // namespace engine::sdl

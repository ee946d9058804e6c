#pragma once

#include <SDL.h>

#include "platform/draw/Image.h"

namespace engine::sdl {

// The pixels of an SDL surface as an RGBA image.
Image surfacePixels(SDL_Surface* surface);

}  // namespace engine::sdl

/*
 * Copies a surface into a new Image, converting its pixel format to R, G, B, A byte order with
 * tightly packed rows; null gives a default Image.
 */
#include "platform/sdl/SurfacePixels.h"

namespace engine::sdl {

Image surfacePixels(SDL_Surface* surface)
{
    if (surface == nullptr) {
        return {};
    }
    Image image(surface->w, surface->h);
    SDL_LockSurface(surface);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, image.bytes().data(), surface->w * 4);
    SDL_UnlockSurface(surface);
    return image;
}

}  // namespace engine::sdl

/*
 * Holds a picture as tightly packed RGBA bytes, row after row, starting out fully transparent
 * black. Reads outside it give transparent black and writes there are ignored.
 */
#include "platform/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/sdl/SdlRuntime.h"

namespace engine {

Image::Image(int width, int height)
    : width_(width), height_(height), bytes_(static_cast<std::size_t>(width) * height * 4, 0)
{
}

Rgba Image::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return {0, 0, 0, 0};
    }
    // Widening before the multiplication keeps the index of a large picture from overflowing int.
    const std::uint8_t* p = &bytes_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::setPixel(int x, int y, const Rgba& color)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    std::uint8_t* p = &bytes_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = color.a;
}

bool Image::savePng(const std::string& path) const
{
    if (empty()) {
        return false;
    }
    sdl::SdlRuntime::startImages();
    // The surface borrows bytes_, so freeing it leaves the picture intact. RGBA32 names the byte
    // order in memory, matching r, g, b, a on either endianness.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bytes_.data()), width_,
                                                              height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        return false;
    }
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace engine

#include "platform/draw/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "platform/sdl/SdlRuntime.h"

namespace engine {

namespace {

// SDL_image writes through an SDL_RWops and does not look at what each write
// answers; the encoded picture goes into memory instead, and into the file only
// after that, every byte of it checked.
Sint64 growingSize(SDL_RWops* ops)
{
    return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(ops->hidden.unknown.data1)->size());
}

size_t growingWrite(SDL_RWops* ops, const void* data, size_t size, size_t count)
{
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(ops->hidden.unknown.data1);
    const auto* from = static_cast<const std::uint8_t*>(data);
    bytes->insert(bytes->end(), from, from + size * count);
    return count;
}

int growingClose(SDL_RWops* ops)
{
    SDL_FreeRW(ops);
    return 0;
}

bool encodePng(SDL_Surface* surface, std::vector<std::uint8_t>& png)
{
    SDL_RWops* ops = SDL_AllocRW();
    if (ops == nullptr) {
        return false;
    }
    ops->size = growingSize;
    ops->write = growingWrite;
    ops->close = growingClose;
    ops->hidden.unknown.data1 = &png;
    return IMG_SavePNG_RW(surface, ops, 1) == 0 && !png.empty();
}

// The whole file or none: a picture cut short by a full disk is removed rather than
// left to pass for the screenshot.
bool writeWhole(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const bool closed = std::fclose(file) == 0;
    if (written && closed) {
        return true;
    }
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) {
        std::filesystem::remove(path, error);
    }
    return false;
}

}  // namespace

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
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bytes_.data()), width_,
                                                              height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        return false;
    }
    std::vector<std::uint8_t> png;
    const bool encoded = encodePng(surface, png);
    SDL_FreeSurface(surface);
    return encoded && writeWhole(path, png);
}

}  // namespace engine

/*
 * Keeps a texture's pixels as an ARGB8888 surface and answers which part of them shows.
 * fromImage() converts an RGBA image and hands the surface to a Backend, which frees it at the
 * end. Drawing requests go on to the stretch cache with that surface, while visibleBounds() rounds
 * and clamps a rectangle before Backend::visiblePart() looks it up or scans for it. size() and
 * visibleBounds() read the surface unchecked, so they need an init() that returned true.
 */
#include "platform/draw/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include "platform/draw/Image.h"
#include "platform/sdl/TextureBackend.h"

namespace engine {

namespace {

bool everyPixelOpaque(SDL_Surface* surface)
{
    // SDL asks for the lock before pixels are read, as some surfaces have none to read without it.
    // Rows are stepped by pitch, in bytes, because a row may be padded beyond its width.
    SDL_LockSurface(surface);
    bool opaque = true;
    for (int y = 0; y < surface->h && opaque; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w && opaque; ++x) {
            opaque = (row[x] >> 24) == 0xFF;
        }
    }
    SDL_UnlockSurface(surface);
    return opaque;
}

}  // namespace

// The scan runs once, here, so the pixels must not change transparency later: `opaque` and the
// rectangles in `visible` would go stale. A null surface counts as not opaque.
Texture::Backend::Backend(SDL_Surface* pixels) : surface(pixels), opaque(pixels != nullptr && everyPixelOpaque(pixels)) {}

Texture::Backend::~Backend()
{
    SDL_FreeSurface(surface);
}

namespace {

// Rows and columns are walked from each side inwards and stop at the first pixel
// with any alpha, so a picture pays only for its clear margins, once.
SDL_Rect visibleIn(SDL_Surface* surface, int left, int top, int right, int bottom)
{
    const auto alphaAt = [surface](int x, int y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        return row[x] >> 24;
    };
    const auto rowClear = [&](int y) {
        for (int x = left; x < right; ++x) {
            if (alphaAt(x, y) != 0) {
                return false;
            }
        }
        return true;
    };
    SDL_LockSurface(surface);
    while (top < bottom && rowClear(top)) {
        ++top;
    }
    while (bottom > top && rowClear(bottom - 1)) {
        --bottom;
    }
    // Both start inside out, so an all-clear rectangle leaves first >= last and gives a zero size.
    // Each row only looks outside the span found so far: alpha at columns 3 to 5 of 0 to 9 gives
    // first 3, last 6 (one past the end); a next row with 2 to 4 moves first to 2, and the width
    // is 4.
    int first = right;
    int last = left;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < first; ++x) {
            if (alphaAt(x, y) != 0) {
                first = x;
                break;
            }
        }
        for (int x = right - 1; x >= last; --x) {
            if (alphaAt(x, y) != 0) {
                last = x + 1;
                break;
            }
        }
    }
    SDL_UnlockSurface(surface);
    return first < last ? SDL_Rect{first, top, last - first, bottom - top} : SDL_Rect{left, top, 0, 0};
}

}  // namespace

SDL_Rect Texture::Backend::visiblePart(int left, int top, int right, int bottom)
{
    // An opaque picture has no clear margins, so it skips both the scan and the map.
    if (opaque) {
        return {left, top, right - left, bottom - top};
    }
    // Surfaces are far below 65536 pixels a side.
    const auto edge = [](int value) { return static_cast<std::uint64_t>(value) & 0xFFFFu; };
    // Edges 1, 2, 3, 4 pack into 0x0001000200030004, so different rectangles get different keys as
    // long as each edge fits 16 bits.
    const std::uint64_t key = edge(left) << 48 | edge(top) << 32 | edge(right) << 16 | edge(bottom);
    if (const auto it = visible.find(key); it != visible.end()) {
        return it->second;
    }
    // A picture shown a row more every frame (a gauge filling up) asks for a new
    // rectangle each time: the ones found are forgotten past a few dozen.
    if (visible.size() >= 64) {
        visible.clear();
    }
    return visible[key] = visibleIn(surface, left, top, right, bottom);
}

SDL_Texture* Texture::Backend::on(SDL_Renderer* renderer, unsigned rendererGeneration)
{
    return stretches.uploaded(surface, renderer, rendererGeneration);
}

SDL_Surface* Texture::Backend::stretched(const SDL_Rect& source, int width, int height)
{
    return stretches.get(surface, source, width, height);
}

Texture::Texture()
{
    // Atomic, so textures made on different threads still get different serials. The first is 1.
    static std::atomic<std::uint64_t> made{0};
    serial_ = ++made;
}

Texture::~Texture() = default;

bool Texture::init(std::unique_ptr<Backend> backend, const std::string& file)
{
    backend_ = std::move(backend);
    file_ = file;
    return backend_ != nullptr && backend_->surface != nullptr;
}

Texture* Texture::fromImage(const Image& image)
{
    if (image.empty()) {
        return nullptr;
    }
    // This surface borrows the image's bytes, in R, G, B, A order without row padding; freeing it
    // leaves them alone. The conversion below copies them, so the texture doesn't depend on the
    // image afterwards, and puts alpha in the top eight bits, where the scans read it.
    SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.bytes().data()),
                                                           image.width(), image.height(), 32, image.width() * 4,
                                                           SDL_PIXELFORMAT_RGBA32);
    if (rgba == nullptr) {
        return nullptr;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rgba, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rgba);
    if (argb == nullptr) {
        return nullptr;
    }
    return engine::create<Texture>(std::make_unique<Backend>(argb), std::string());
}

Rect Texture::visibleBounds(const Rect& texels) const
{
    SDL_Surface* surface = backend_->surface;
    // Edges round outwards so that partly covered texels count: x 1.5 with width 2.2 becomes
    // columns 1 up to, but not including, 4. The result is in texels of the whole picture, not
    // relative to the rectangle asked for.
    const auto clamped = [](float value, int most) { return std::clamp(static_cast<int>(value), 0, most); };
    const int left = clamped(std::floor(texels.x), surface->w);
    const int top = clamped(std::floor(texels.y), surface->h);
    const int right = clamped(std::ceil(texels.x + texels.width), surface->w);
    const int bottom = clamped(std::ceil(texels.y + texels.height), surface->h);
    if (left >= right || top >= bottom) {
        return {};
    }
    const SDL_Rect part = backend_->visiblePart(left, top, right, bottom);
    return {static_cast<float>(part.x), static_cast<float>(part.y), static_cast<float>(part.w), static_cast<float>(part.h)};
}

Size Texture::size() const
{
    return {static_cast<float>(backend_->surface->w), static_cast<float>(backend_->surface->h)};
}

}  // namespace engine

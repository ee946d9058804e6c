#include "platform/sdl/PixelBlit.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace engine::sdl {

namespace {

using Pixel = std::uint32_t;

// a × b / 255, rounded, exact for 8-bit values.
inline std::uint32_t scale(std::uint32_t a, std::uint32_t b)
{
    const std::uint32_t t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

inline std::uint32_t channel(Pixel p, int shift)
{
    return (p >> shift) & 0xFF;
}

struct Tint {
    std::uint32_t r, g, b, a;
};

// Source over destination by `alpha`, the red and blue lanes in one multiply and
// alpha and green in another. The frame under it is opaque, and stays so.
inline Pixel over(Pixel s, Pixel d, std::uint32_t alpha)
{
    const std::uint32_t rest = 255 - alpha;
    std::uint32_t rb = (s & 0x00FF00FFu) * alpha + (d & 0x00FF00FFu) * rest + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    std::uint32_t g = ((s >> 8) & 0xFFu) * alpha + ((d >> 8) & 0xFFu) * rest + 0x80u;
    g = ((g + (g >> 8)) >> 8) & 0xFFu;
    return 0xFF000000u | rb | (g << 8);
}

inline Pixel tinted(Pixel s, const Tint& tint)
{
    return (scale(channel(s, 16), tint.r) << 16) | (scale(channel(s, 8), tint.g) << 8) | scale(channel(s, 0), tint.b);
}

template <bool Coloured, bool Faded, PixelBlit::Mode M>
void drawRow(const Pixel* source, Pixel* target, int count, const Tint& tint)
{
    for (int i = 0; i < count; ++i) {
        Pixel s = source[i];
        std::uint32_t alpha = s >> 24;
        if constexpr (Faded) {
            alpha = scale(alpha, tint.a);
        }
        if (M != PixelBlit::Mode::Copy && alpha == 0) {
            continue;
        }
        if constexpr (Coloured) {
            s = tinted(s, tint);
        }
        if (M == PixelBlit::Mode::Copy || (M == PixelBlit::Mode::Blend && alpha == 255)) {
            target[i] = 0xFF000000u | s;
        } else if constexpr (M == PixelBlit::Mode::Blend) {
            target[i] = over(s, target[i], alpha);
        } else {
            const Pixel d = target[i];
            const std::uint32_t r = std::min<std::uint32_t>(channel(d, 16) + scale(channel(s, 16), alpha), 255);
            const std::uint32_t g = std::min<std::uint32_t>(channel(d, 8) + scale(channel(s, 8), alpha), 255);
            const std::uint32_t b = std::min<std::uint32_t>(channel(d, 0) + scale(channel(s, 0), alpha), 255);
            target[i] = (d & 0xFF000000u) | (r << 16) | (g << 8) | b;
        }
    }
}

using RowFunction = void (*)(const Pixel*, Pixel*, int, const Tint&);

template <bool Coloured, bool Faded>
RowFunction rowFor(PixelBlit::Mode mode)
{
    switch (mode) {
    case PixelBlit::Mode::Copy: return drawRow<Coloured, Faded, PixelBlit::Mode::Copy>;
    case PixelBlit::Mode::Add: return drawRow<Coloured, Faded, PixelBlit::Mode::Add>;
    case PixelBlit::Mode::Blend: break;
    }
    return drawRow<Coloured, Faded, PixelBlit::Mode::Blend>;
}

RowFunction rowFor(bool coloured, bool faded, PixelBlit::Mode mode)
{
    if (coloured) {
        return faded ? rowFor<true, true>(mode) : rowFor<true, false>(mode);
    }
    return faded ? rowFor<false, true>(mode) : rowFor<false, false>(mode);
}

}  // namespace

void PixelBlit::draw(SDL_Surface* source, const SDL_Rect& from, SDL_Surface* target, int x, int y,
                     const SDL_Rect& clip, const SDL_Color& tint, Mode mode)
{
    SDL_Rect frame{0, 0, target->w, target->h};
    SDL_Rect allowed{};
    if (!SDL_IntersectRect(&clip, &frame, &allowed)) {
        return;
    }
    const SDL_Rect wanted{x, y, from.w, from.h};
    SDL_Rect drawn{};
    if (!SDL_IntersectRect(&wanted, &allowed, &drawn)) {
        return;
    }
    const int sourceX = from.x + (drawn.x - x);
    const int sourceY = from.y + (drawn.y - y);
    if (sourceX < 0 || sourceY < 0 || sourceX + drawn.w > source->w || sourceY + drawn.h > source->h) {
        return;
    }
    const bool coloured = tint.r != 255 || tint.g != 255 || tint.b != 255;
    const bool faded = tint.a != 255;
    const Tint factors{tint.r, tint.g, tint.b, tint.a};
    const RowFunction row = rowFor(coloured, faded, mode);
    const auto* sourceBytes = static_cast<const std::uint8_t*>(source->pixels);
    auto* targetBytes = static_cast<std::uint8_t*>(target->pixels);
    for (int line = 0; line < drawn.h; ++line) {
        const auto* sourceRow = reinterpret_cast<const Pixel*>(sourceBytes + (sourceY + line) * source->pitch) + sourceX;
        auto* targetRow = reinterpret_cast<Pixel*>(targetBytes + (drawn.y + line) * target->pitch) + drawn.x;
        if (!coloured && mode == Mode::Copy) {
            std::memcpy(targetRow, sourceRow, static_cast<std::size_t>(drawn.w) * sizeof(Pixel));
        } else {
            row(sourceRow, targetRow, drawn.w, factors);
        }
    }
}

}  // namespace engine::sdl

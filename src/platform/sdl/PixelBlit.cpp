#include "platform/sdl/PixelBlit.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

#if defined(__SSE2__)
// Four pixels at a time in SSE2, each channel a 16-bit lane; the same arithmetic
// as the one-pixel code below, so the result does not depend on where a row starts.

// (t + t / 256) / 256 of t = x + 128: x / 255 rounded, for x up to 255 × 255. The
// same as t × 257 / 65536 (t + t / 256 only gains a fraction below one, which never
// carries past a multiple of 256), and that is one multiply-high.
inline __m128i divide255(__m128i t)
{
    return _mm_mulhi_epu16(t, _mm_set1_epi16(257));
}

inline __m128i multiply(__m128i a, __m128i b)
{
    return divide255(_mm_add_epi16(_mm_mullo_epi16(a, b), _mm_set1_epi16(128)));
}

inline __m128i alphaLanes(__m128i unpacked)
{
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(unpacked, 0xFF), 0xFF);
}

// s × alpha + d × (255 − alpha) as (s − d) × alpha + d × 256 − d: one multiply
// instead of two. The lanes wrap in between, but the sum itself fits in 16 bits,
// so it comes out the same.
inline __m128i mixedRow(__m128i s, __m128i d, __m128i alpha)
{
    const __m128i weighed = _mm_mullo_epi16(_mm_sub_epi16(s, d), alpha);
    const __m128i sum = _mm_add_epi16(weighed, _mm_sub_epi16(_mm_slli_epi16(d, 8), d));
    return divide255(_mm_add_epi16(sum, _mm_set1_epi16(128)));
}

// The pixels of the row up to a multiple of four; returns how many it did.
template <bool Tinted, PixelBlit::Mode M>
int drawFours(const Pixel* source, Pixel* target, int count, const Tint& tint)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i factors = _mm_setr_epi16(static_cast<short>(tint.b), static_cast<short>(tint.g),
                                           static_cast<short>(tint.r), static_cast<short>(tint.a),
                                           static_cast<short>(tint.b), static_cast<short>(tint.g),
                                           static_cast<short>(tint.r), static_cast<short>(tint.a));
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        // Four empty pixels leave the frame as it is, however tinted: the margins of
        // glows and of text, seen before they are tinted for nothing.
        if (Tinted && M != PixelBlit::Mode::Copy &&
            _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, opaque), zero)) == 0xFFFF) {
            continue;
        }
        __m128i low = _mm_unpacklo_epi8(s, zero);
        __m128i high = _mm_unpackhi_epi8(s, zero);
        if constexpr (Tinted) {
            low = multiply(low, factors);
            high = multiply(high, factors);
        }
        auto* out = reinterpret_cast<__m128i*>(target + i);
        if constexpr (M == PixelBlit::Mode::Copy) {
            _mm_storeu_si128(out, _mm_or_si128(_mm_packus_epi16(low, high), opaque));
            continue;
        }
        if constexpr (M == PixelBlit::Mode::Blend) {
            // Whole runs of opaque or of empty pixels are the common case (empty ones
            // also where the tint faded them out): no need to read the frame for them.
            const __m128i packed = Tinted ? _mm_packus_epi16(low, high) : s;
            const __m128i alpha = _mm_and_si128(packed, opaque);
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, opaque)) == 0xFFFF) {
                _mm_storeu_si128(out, packed);
                continue;
            }
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF) {
                continue;
            }
        }
        const __m128i d = _mm_loadu_si128(out);
        if constexpr (M == PixelBlit::Mode::Blend) {
            const __m128i mixedLow = mixedRow(low, _mm_unpacklo_epi8(d, zero), alphaLanes(low));
            const __m128i mixedHigh = mixedRow(high, _mm_unpackhi_epi8(d, zero), alphaLanes(high));
            _mm_storeu_si128(out, _mm_or_si128(_mm_packus_epi16(mixedLow, mixedHigh), opaque));
        } else {
            const __m128i added = _mm_packus_epi16(multiply(low, alphaLanes(low)), multiply(high, alphaLanes(high)));
            _mm_storeu_si128(out, _mm_adds_epu8(d, _mm_and_si128(added, _mm_set1_epi32(0x00FFFFFF))));
        }
    }
    return i;
}
#endif

template <bool Coloured, bool Faded, PixelBlit::Mode M>
void drawRow(const Pixel* source, Pixel* target, int count, const Tint& tint)
{
#if defined(__SSE2__)
    const int done = drawFours<Coloured || Faded, M>(source, target, count, tint);
    source += done;
    target += done;
    count -= done;
#endif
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

#include "platform/sdl/RectFill.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::sdl {

namespace {

using Pixel = std::uint32_t;

// a × b / 255 rounded down, as SDL's fills take it.
inline std::uint32_t share(std::uint32_t a, std::uint32_t b)
{
    return a * b / 255;
}

// One row's colour, ready to lay: what the colour adds to each channel (already
// weighed by its alpha) and what share of the frame stays.
struct RowColour {
    std::uint32_t r, g, b;
    std::uint32_t rest;  // 255 − alpha
};

// Copy ignores alpha; Add keeps the whole frame, hence a rest of 255. In Blend, red 200 at alpha
// 128 gives r = 25600 / 255 = 100 and rest = 127.
RowColour rowColour(const SDL_Color& c, RectFill::Mode mode)
{
    if (mode == RectFill::Mode::Copy) {
        return {c.r, c.g, c.b, 0};
    }
    const std::uint32_t rest = mode == RectFill::Mode::Blend ? 255u - c.a : 255u;
    return {share(c.r, c.a), share(c.g, c.a), share(c.b, c.a), rest};
}

inline Pixel packed(const RowColour& c)
{
    return 0xFF000000u | (c.r << 16) | (c.g << 8) | c.b;
}

// Needs no clamp: the frame's share is at most rest and the colour's at most alpha, together 255.
// With r = 100 and rest = 127, a frame red of 100 becomes 49 + 100 = 149.
inline Pixel mixed(Pixel d, const RowColour& c)
{
    const std::uint32_t r = share((d >> 16) & 0xFF, c.rest) + c.r;
    const std::uint32_t g = share((d >> 8) & 0xFF, c.rest) + c.g;
    const std::uint32_t b = share(d & 0xFF, c.rest) + c.b;
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

// Here the frame is not scaled down, so a sum can reach 510 and would carry into the next channel
// without the clamp. The frame's own alpha stays.
inline Pixel added(Pixel d, const RowColour& c)
{
    const std::uint32_t r = std::min<std::uint32_t>(((d >> 16) & 0xFF) + c.r, 255);
    const std::uint32_t g = std::min<std::uint32_t>(((d >> 8) & 0xFF) + c.g, 255);
    const std::uint32_t b = std::min<std::uint32_t>((d & 0xFF) + c.b, 255);
    return (d & 0xFF000000u) | (r << 16) | (g << 8) | b;
}

#if defined(__SSE2__)
// x / 255 rounded down for x up to 255 × 255, in 16-bit lanes: (x + 1 + x / 256) / 256.
inline __m128i floorDivide255(__m128i x)
{
    // At the largest x, 65025, the sum is 65280, which still fits the lane and gives 255; 254
    // gives 0 and 255 gives 1.
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

// The pixels of the row up to a multiple of four mixed with the colour; how many it did.
int mixFours(Pixel* row, int count, const RowColour& c)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i rest = _mm_set1_epi16(static_cast<short>(c.rest));
    const __m128i colour = _mm_set1_epi32(static_cast<int>(packed(c) & 0x00FFFFFFu));
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        auto* at = reinterpret_cast<__m128i*>(row + i);
        const __m128i d = _mm_loadu_si128(at);
        const __m128i low = floorDivide255(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), rest));
        const __m128i high = floorDivide255(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), rest));
        const __m128i kept = _mm_packus_epi16(low, high);
        _mm_storeu_si128(at, _mm_or_si128(_mm_add_epi8(kept, colour), opaque));
    }
    return i;
}

// The pixels of the row up to a multiple of four with the colour added, each channel
// stopping at 255 and alpha left as it is (the colour has none); how many it did.
int addFours(Pixel* row, int count, const RowColour& c)
{
    const __m128i colour = _mm_set1_epi32(static_cast<int>(packed(c) & 0x00FFFFFFu));
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        auto* at = reinterpret_cast<__m128i*>(row + i);
        _mm_storeu_si128(at, _mm_adds_epu8(_mm_loadu_si128(at), colour));
    }
    return i;
}
#endif

// A row mixed with (Blend) or added to (Add) the colour: four pixels at a time where
// SSE2 has them, the rest one by one.
template <RectFill::Mode M>
void layRow(Pixel* row, int count, const RowColour& c)
{
    int done = 0;
#if defined(__SSE2__)
    done = M == RectFill::Mode::Add ? addFours(row, count, c) : mixFours(row, count, c);
#endif
    for (int i = done; i < count; ++i) {
        row[i] = M == RectFill::Mode::Add ? added(row[i], c) : mixed(row[i], c);
    }
}

void fillRow(Pixel* row, int count, const RowColour& c, RectFill::Mode mode)
{
    if (mode == RectFill::Mode::Copy || (mode == RectFill::Mode::Blend && c.rest == 0)) {
        std::fill(row, row + count, packed(c));
    } else if (mode == RectFill::Mode::Blend) {
        layRow<RectFill::Mode::Blend>(row, count, c);
    } else {
        layRow<RectFill::Mode::Add>(row, count, c);
    }
}

std::uint8_t between(std::uint8_t from, std::uint8_t to, float t)
{
    return static_cast<std::uint8_t>(std::lround(static_cast<float>(from) + (static_cast<float>(to) - from) * t));
}

template <typename ColourOfRow>
void fill(SDL_Surface* target, const SDL_Rect& rect, const SDL_Rect& clip, RectFill::Mode mode,
          const ColourOfRow& colourOfRow)
{
    const SDL_Rect frame{0, 0, target->w, target->h};
    SDL_Rect allowed{};
    SDL_Rect drawn{};
    if (!SDL_IntersectRect(&clip, &frame, &allowed) || !SDL_IntersectRect(&rect, &allowed, &drawn)) {
        return;
    }
    auto* bytes = static_cast<std::uint8_t*>(target->pixels);
    for (int y = drawn.y; y < drawn.y + drawn.h; ++y) {
        // The row number is the target's, not the rectangle's, so clipping does not shift a
        // gradient.
        fillRow(reinterpret_cast<Pixel*>(bytes + y * target->pitch) + drawn.x, drawn.w, colourOfRow(y), mode);
    }
}

}  // namespace

void RectFill::plain(SDL_Surface* target, const SDL_Rect& rect, const SDL_Rect& clip, const SDL_Color& color,
                     Mode mode)
{
    const RowColour colour = rowColour(color, mode);
    fill(target, rect, clip, mode, [&colour](int) { return colour; });
}

// Each row takes the colour at its pixels' centres, the gradient running from the
// top edge to the bottom edge.
void RectFill::gradient(SDL_Surface* target, const SDL_Rect& rect, const SDL_Rect& clip, const SDL_Color& top,
                        const SDL_Color& bottom, float topEdge, float bottomEdge, Mode mode)
{
    // The minimum keeps equal edges from dividing by zero.
    const float height = std::max(bottomEdge - topEdge, 1e-6f);
    fill(target, rect, clip, mode, [&](int y) {
        // With edges 10 and 20, row 10 gets 0.05 and row 19 gets 0.95; rows beyond the edges take
        // the end colours.
        const float t = std::clamp((static_cast<float>(y) + 0.5f - topEdge) / height, 0.0f, 1.0f);
        const SDL_Color at{between(top.r, bottom.r, t), between(top.g, bottom.g, t), between(top.b, bottom.b, t),
                           between(top.a, bottom.a, t)};
        return rowColour(at, mode);
    });
}

}  // namespace engine::sdl

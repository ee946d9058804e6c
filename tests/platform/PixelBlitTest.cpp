/*
 * Checks the row blitter on one-row ARGB surfaces, comparing the resulting frame pixels with
 * worked values. Each case builds a fresh pair of surfaces, draws the source into the frame with a
 * tint and a mode, and reads the frame back. The tests cover agreement along a row, exact rounding
 * of the blend, and clipping.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <SDL.h>

#include "platform/sdl/PixelBlit.h"

using engine::sdl::PixelBlit;

namespace {

// One row of identical pixels must come out identical wherever each pixel falls:
// the first ones go four at a time, the last ones one by one.
struct Surfaces {
    Surfaces(int width, Uint32 sourcePixel, Uint32 framePixel)
        : source(SDL_CreateRGBSurfaceWithFormat(0, width, 1, 32, SDL_PIXELFORMAT_ARGB8888)),
          frame(SDL_CreateRGBSurfaceWithFormat(0, width, 1, 32, SDL_PIXELFORMAT_ARGB8888))
    {
        // Each surface is a single row, so indexing by x alone is enough and the pitch does not
        // matter.
        for (int x = 0; x < width; ++x) {
            static_cast<Uint32*>(source->pixels)[x] = sourcePixel;
            static_cast<Uint32*>(frame->pixels)[x] = framePixel;
        }
    }
    ~Surfaces()
    {
        SDL_FreeSurface(source);
        SDL_FreeSurface(frame);
    }
    Uint32 at(int x) const { return static_cast<const Uint32*>(frame->pixels)[x]; }

    SDL_Surface* source;
    SDL_Surface* frame;
};

TEST(PixelBlitTest, EveryPixelOfARowBlendsAlikeAndAsExpected)
{
    struct Case {
        Uint32 source;
        SDL_Color tint;
        PixelBlit::Mode mode;
        Uint32 expected;  // over a frame of 0xFF204060
    };
    const Case cases[] = {
        {0xFFFF0000u, {255, 255, 255, 255}, PixelBlit::Mode::Blend, 0xFFFF0000u},
        {0x00FF0000u, {255, 255, 255, 255}, PixelBlit::Mode::Blend, 0xFF204060u},
        {0xFFFFFFFFu, {255, 0, 0, 128}, PixelBlit::Mode::Blend, 0xFF902030u},    // half red over the frame
        {0x80FFFFFFu, {255, 255, 255, 255}, PixelBlit::Mode::Blend, 0xFF90A0B0u},
        {0xFF404040u, {255, 255, 255, 255}, PixelBlit::Mode::Add, 0xFF6080A0u},
        {0xFFFFFFFFu, {255, 255, 255, 128}, PixelBlit::Mode::Add, 0xFFA0C0E0u},
        {0xFF808080u, {255, 128, 0, 255}, PixelBlit::Mode::Copy, 0xFF804000u},
    };
    for (const Case& c : cases) {
        // Eleven pixels make two groups of four and three left over, so both ways of drawing are
        // run and compared with pixel 0.
        Surfaces s(11, c.source, 0xFF204060u);
        PixelBlit::draw(s.source, {0, 0, 11, 1}, s.frame, 0, 0, {0, 0, 11, 1}, c.tint, c.mode);
        for (int x = 0; x < 11; ++x) {
            EXPECT_EQ(s.at(x), s.at(0)) << std::hex << c.source << " at " << x;
        }
        // One level of rounding is allowed. For the half-red case, red is (255 × 128 + 32 × 127) /
        // 255 = 143.9, which gives 0x90.
        EXPECT_NEAR(static_cast<int>((s.at(0) >> 16) & 0xFF), static_cast<int>((c.expected >> 16) & 0xFF), 1);
        EXPECT_NEAR(static_cast<int>((s.at(0) >> 8) & 0xFF), static_cast<int>((c.expected >> 8) & 0xFF), 1);
        EXPECT_NEAR(static_cast<int>(s.at(0) & 0xFF), static_cast<int>(c.expected & 0xFF), 1);
    }
}

// Every alpha over every pair of channel values that can round either way: the
// four-at-a-time blend is the exact source × alpha + frame × (255 − alpha), / 255 rounded.
TEST(PixelBlitTest, TheBlendIsExactForEveryAlpha)
{
    const Uint32 levels[] = {0, 1, 2, 64, 127, 128, 129, 200, 253, 254, 255};
    for (Uint32 alpha = 0; alpha < 256; ++alpha) {
        for (const Uint32 source : levels) {
            for (const Uint32 frame : levels) {
                // Green has source and frame swapped, so one draw tests each pair of levels in
                // both directions. The width of 4 is exactly one group.
                Surfaces s(4, (alpha << 24) | (source << 16) | (frame << 8) | source,
                           0xFF000000u | (frame << 16) | (source << 8) | frame);
                PixelBlit::draw(s.source, {0, 0, 4, 1}, s.frame, 0, 0, {0, 0, 4, 1}, {255, 255, 255, 255},
                                PixelBlit::Mode::Blend);
                // The sum is a whole number and 255 is odd, so the quotient never falls halfway
                // between two levels and the rounded value is unambiguous.
                const auto mixed = [alpha](Uint32 a, Uint32 b) {
                    return static_cast<Uint32>(std::lround((a * alpha + b * (255 - alpha)) / 255.0));
                };
                const Uint32 expected =
                    0xFF000000u | (mixed(source, frame) << 16) | (mixed(frame, source) << 8) | mixed(source, frame);
                for (int x = 0; x < 4; ++x) {
                    // Compared without tolerance, alpha included: the frame must stay opaque
                    // whatever the source's alpha.
                    ASSERT_EQ(s.at(x), expected) << "alpha " << alpha << " source " << source << " frame " << frame;
                }
            }
        }
    }
}

TEST(PixelBlitTest, DrawsOnlyInsideTheClipAndTheFrame)
{
    Surfaces s(8, 0xFFFFFFFFu, 0xFF000000u);
    // Placed at -2, the source covers frame pixels 0 to 5 and its first two pixels fall off the
    // left side. The clip keeps only frame pixels 3 and 4, which come from source pixels 5 and 6.
    PixelBlit::draw(s.source, {0, 0, 8, 1}, s.frame, -2, 0, {3, 0, 2, 1}, {255, 255, 255, 255},
                    PixelBlit::Mode::Blend);
    const Uint32 expected[] = {0xFF000000u, 0xFF000000u, 0xFF000000u, 0xFFFFFFFFu,
                               0xFFFFFFFFu, 0xFF000000u, 0xFF000000u, 0xFF000000u};
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(s.at(x), expected[x]) << x;
    }
}

}  // namespace

/*
 * Checks the software disc fill by drawing into a small off-screen surface and reading the pixels
 * back. The first test covers the rim formula alone; the others draw whole dots and compare them
 * with the circle's area, with the rectangle fill's blend and with the clip. Each drawing starts
 * from a fresh frame, so nothing carries over between cases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <SDL.h>

#include "platform/sdl/DiscFill.h"

using engine::sdl::DiscFill;
using engine::sdl::RectFill;

namespace {

constexpr int Size = 140;

// Owns its surface and frees it in the destructor, so copying is deleted: two copies would free
// the same surface twice.
struct Frame {
    explicit Frame(Uint32 fill = 0xFF000000u)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, Size, Size, 32, SDL_PIXELFORMAT_ARGB8888))
    {
        SDL_FillRect(surface, nullptr, fill);
    }
    ~Frame() { SDL_FreeSurface(surface); }
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;
    // Indexing by width instead of pitch relies on rows without padding, which holds for 140
    // pixels of 4 bytes each.
    Uint32 pixel(int x, int y) const { return static_cast<const Uint32*>(surface->pixels)[y * Size + x]; }
    int red(int x, int y) const { return static_cast<int>((pixel(x, y) >> 16) & 0xFF); }

    SDL_Surface* surface;
};

const SDL_Rect whole{0, 0, Size, Size};

TEST(DiscFillTest, ARimPixelIsCoveredByHowFarInsideTheRimItsCentreLies)
{
    struct Case {
        float distance, radius, covered;
    };
    // Coverage is radius + 0.5 - distance, held between 0 and 1: at distance 10.25 from radius 10
    // it is 0.25.
    const Case cases[] = {{0.0f, 10.0f, 1.0f}, {9.5f, 10.0f, 1.0f}, {10.0f, 10.0f, 0.5f},
                          {10.25f, 10.0f, 0.25f}, {10.5f, 10.0f, 0.0f}, {30.0f, 10.0f, 0.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(DiscFill::coverage(c.distance, c.radius), c.covered) << c.distance << " from a " << c.radius;
    }
}

// White on black: the red channel is the coverage, so the dot's whole weight is its
// area, whatever its size or where its centre falls between pixels.
TEST(DiscFillTest, ADotWeighsItsArea)
{
    struct Case {
        float x, y, radius;
    };
    const Case cases[] = {{70.0f, 70.0f, 57.3f}, {33.5f, 40.25f, 10.0f}, {20.7f, 90.1f, 2.5f}, {100.0f, 30.0f, 1.0f}};
    for (const Case& c : cases) {
        Frame frame;
        DiscFill::draw(frame.surface, c.x, c.y, c.radius, whole, {255, 255, 255, 255}, RectFill::Mode::Blend);
        double weight = 0.0;
        for (int y = 0; y < Size; ++y) {
            for (int x = 0; x < Size; ++x) {
                weight += frame.red(x, y) / 255.0;
            }
        }
        const double area = std::numbers::pi * c.radius * c.radius;
        // The 2% allows for rounding on large dots, the extra 1.0 for tiny ones: radius 1 has an
        // area of only about 3.14.
        EXPECT_NEAR(weight, area, 0.02 * area + 1.0) << "radius " << c.radius;
    }
}

// Inside the rim a dot is the rectangle fill's blend itself; outside it the frame is
// left alone; centred on a pixel corner it is the same mirrored both ways.
TEST(DiscFillTest, InsideItIsTheFillsBlendOutsideNothingAndItIsSymmetric)
{
    const SDL_Color color{200, 90, 30, 160};
    Frame dot(0xFF336699u);
    DiscFill::draw(dot.surface, 70.0f, 70.0f, 30.0f, whole, color, RectFill::Mode::Blend);
    Frame filled(0xFF336699u);
    RectFill::plain(filled.surface, {0, 0, Size, Size}, whole, color, RectFill::Mode::Blend);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const double distance = std::hypot(x + 0.5 - 70.0, y + 0.5 - 70.0);
            // The band between 29.5 and 30.5 is partly covered, so there only the symmetry is
            // checked.
            if (distance <= 29.5) {
                ASSERT_EQ(dot.pixel(x, y), filled.pixel(x, y)) << x << ", " << y;
            } else if (distance >= 30.5) {
                ASSERT_EQ(dot.pixel(x, y), 0xFF336699u) << x << ", " << y;
            }
            ASSERT_EQ(dot.pixel(x, y), dot.pixel(Size - 1 - x, y)) << x << ", " << y;
            ASSERT_EQ(dot.pixel(x, y), dot.pixel(x, Size - 1 - y)) << x << ", " << y;
        }
    }
}

TEST(DiscFillTest, NothingOutsideTheClipChanges)
{
    Frame frame;
    // The clip's farthest corner, (90, 90), is about 28 from the centre, well within radius 50, so
    // every pixel inside must be full.
    const SDL_Rect clip{60, 50, 30, 40};
    DiscFill::draw(frame.surface, 70.0f, 70.0f, 50.0f, clip, {255, 255, 255, 255}, RectFill::Mode::Add);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const bool inside = x >= clip.x && x < clip.x + clip.w && y >= clip.y && y < clip.y + clip.h;
            ASSERT_EQ(frame.red(x, y), inside ? 255 : 0) << x << ", " << y;
        }
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include <SDL.h>

#include "platform/sdl/AlphaMask.h"

using engine::sdl::AlphaMask;

namespace {

// A mask with hard edges and a gradient, drawn through an SDL surface the way
// glyphs reach it.
AlphaMask patterned(int width, int height)
{
    SDL_Surface* glyphs = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(glyphs->pixels) + y * glyphs->pitch);
        for (int x = 0; x < width; ++x) {
            const bool stroke = (x / 3 + y / 4) % 3 == 0;
            const std::uint32_t alpha = stroke ? 255u : static_cast<std::uint32_t>((x * 37 + y * 11) % 256) / 4u;
            row[x] = alpha << 24 | 0xFFFFFFu;
        }
    }
    AlphaMask mask(width, height);
    mask.mergeSurface(glyphs, 0, 0);
    return mask;
}

// The box blur as defined: the mean of the 2r+1 pixels around each one along a line,
// the pixels outside counting as clear, horizontally, then vertically, twice over.
std::vector<std::uint8_t> boxBlurred(const AlphaMask& mask, int radius)
{
    const int w = mask.width();
    const int h = mask.height();
    std::vector<int> values(mask.values().begin(), mask.values().end());
    const int half = std::max(radius / 2, 1);
    const auto pass = [&](bool horizontal) {
        std::vector<int> out(values.size());
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                int sum = 0;
                for (int d = -half; d <= half; ++d) {
                    const int sx = horizontal ? x + d : x;
                    const int sy = horizontal ? y : y + d;
                    sum += sx >= 0 && sy >= 0 && sx < w && sy < h ? values[static_cast<std::size_t>(sy * w + sx)] : 0;
                }
                out[static_cast<std::size_t>(y * w + x)] = sum / (2 * half + 1);
            }
        }
        values = out;
    };
    pass(true);
    pass(false);
    pass(true);
    pass(false);
    return {values.begin(), values.end()};
}

TEST(AlphaMaskBlurTest, IsTheBoxBlurAsDefinedForEverySizeAndRadius)
{
    struct Case {
        int width, height, radius;
    };
    // Ordinary label sizes, and windows wider or taller than the mask itself.
    const Case cases[] = {{40, 12, 4}, {17, 31, 2}, {9, 5, 8}, {5, 23, 13}, {1, 1, 3}, {64, 3, 1}};
    for (const Case& c : cases) {
        const AlphaMask mask = patterned(c.width, c.height);
        EXPECT_EQ(mask.blurred(c.radius).values(), boxBlurred(mask, c.radius))
            << c.width << " x " << c.height << ", radius " << c.radius;
    }
}

}  // namespace

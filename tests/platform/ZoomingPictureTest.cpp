// A scaled picture is drawn from a kept stretch once its size holds from one frame
// to the next, and stretched piece by piece while its size changes or is too large:
// either way the frame shows the same pixels, those of SDL's whole stretch laid
// over it, so a zoom never changes its look halfway.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/Engine.h"
#include "platform/scene/FrameReleasePool.h"
#include "platform/sdl/PixelBlit.h"
#include "platform/sdl/StretchCache.h"
#include "platform/sdl/SurfacePixels.h"
#include "platform/sdl/SurfaceTarget.h"
#include "platform/sdl/TextureBackend.h"

using namespace engine;

namespace {

constexpr int FrameWidth = 300;
constexpr int FrameHeight = 200;
const Rgba Grey{96, 96, 96, 255};

// Every channel at random, alpha too.
Texture* noise(int width, int height)
{
    Image image(width, height);
    std::uint32_t state = 99u;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            state = state * 1664525u + 1013904223u;
            image.setPixel(x, y, {static_cast<std::uint8_t>(state >> 24), static_cast<std::uint8_t>(state >> 16),
                                  static_cast<std::uint8_t>(state >> 8), static_cast<std::uint8_t>(state)});
        }
    }
    return Texture::fromImage(image);
}

struct ZoomCase {
    const char* name;
    Rect placed;  // design coordinates (here the frame's pixels, y up)
    Rect clip;
    Rgba tint;
    BlendFunc blend;
};

void PrintTo(const ZoomCase& c, std::ostream* out) { *out << c.name; }

void drawGrey(sdl::SdlCanvas& canvas)
{
    canvas.drawQuad(nullptr, Transform::identity(), {0, 0, FrameWidth, FrameHeight}, {0, 0, 1, 1}, Grey,
                    BlendFunc::Normal);
}

Image drawnByCanvas(sdl::SurfaceTarget& target, Texture* picture, const ZoomCase& c)
{
    sdl::SdlCanvas& canvas = target.canvas();
    canvas.begin({0, 0, FrameWidth, FrameHeight}, {FrameWidth, FrameHeight});
    drawGrey(canvas);
    canvas.pushClip(c.clip);
    canvas.drawQuad(picture, Transform::identity(), c.placed, {0, 0, 1, 1}, c.tint, c.blend);
    canvas.popClip();
    canvas.finish();
    return sdl::surfacePixels(target.surface());
}

// SDL's whole stretch of the picture, tinted and laid over the grey frame inside the clip.
Image wholeStretchLaid(sdl::SurfaceTarget& target, Texture* picture, const ZoomCase& c)
{
    sdl::SdlCanvas& canvas = target.canvas();
    canvas.begin({0, 0, FrameWidth, FrameHeight}, {FrameWidth, FrameHeight});
    drawGrey(canvas);
    canvas.finish();
    const auto width = static_cast<int>(c.placed.width);
    const auto height = static_cast<int>(c.placed.height);
    SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_SoftStretchLinear(picture->backend().surface, nullptr, whole, nullptr);
    const SDL_Rect clip{static_cast<int>(c.clip.x), FrameHeight - static_cast<int>(c.clip.top()),
                        static_cast<int>(c.clip.width), static_cast<int>(c.clip.height)};
    sdl::PixelBlit::draw(whole, {0, 0, width, height}, target.surface(), static_cast<int>(c.placed.x),
                         FrameHeight - static_cast<int>(c.placed.top()), clip, {c.tint.r, c.tint.g, c.tint.b, c.tint.a},
                         c.blend == BlendFunc::Additive ? sdl::PixelBlit::Mode::Add : sdl::PixelBlit::Mode::Blend);
    SDL_FreeSurface(whole);
    return sdl::surfacePixels(target.surface());
}

class ZoomingPictureTest : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(ZoomingPictureTest, NewAndKeptSizesShowSdlsWholeStretch)
{
    const ZoomCase& c = GetParam();
    Texture* picture = noise(40, 30);
    ASSERT_NE(picture, nullptr);
    sdl::SurfaceTarget target(FrameWidth, FrameHeight);
    const Image expected = wholeStretchLaid(target, picture, c);
    const bool keepable = sdl::StretchCache::keeps(static_cast<int>(c.placed.width), static_cast<int>(c.placed.height));
    // Zoomed in from a little larger, the picture is changing size: the first frame
    // at this size stretches the part that shows; from the second on the stretch is
    // kept, unless it is too large.
    ZoomCase larger = c;
    larger.placed = {c.placed.x - 5, c.placed.y - 5, c.placed.width + 10, c.placed.height + 10};
    drawnByCanvas(target, picture, larger);
    const std::size_t before = sdl::StretchCache::bytesHeld();
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        const Image seen = drawnByCanvas(target, picture, c);
        EXPECT_TRUE(seen.bytes() == expected.bytes());
        EXPECT_EQ(sdl::StretchCache::bytesHeld() > before, keepable && frame > 0);
    }
    // No director runs frames here: the picture goes as a frame's end would take it.
    FrameReleasePool::getInstance().drain();
}

constexpr Rect WholeFrame{0, 0, FrameWidth, FrameHeight};

INSTANTIATE_TEST_SUITE_P(
    TintedAndHalfTransparent, ZoomingPictureTest,
    ::testing::Values(
        ZoomCase{"inside the frame", {50, 40, 173, 111}, WholeFrame, {255, 160, 80, 200}, BlendFunc::Normal},
        ZoomCase{"past the upper left corner", {-60, 120, 251, 151}, WholeFrame, {255, 255, 255, 255},
                 BlendFunc::Normal},
        ZoomCase{"eight times the frame", {-1000, -700, 2400, 1800}, WholeFrame, {200, 255, 255, 230},
                 BlendFunc::Normal},
        ZoomCase{"past the frame, cut by a clip", {-30, 10, 321, 171}, {20, 20, 200, 150}, {255, 255, 255, 255},
                 BlendFunc::Normal},
        ZoomCase{"added", {20, 30, 97, 133}, WholeFrame, {255, 200, 100, 128}, BlendFunc::Additive}),
    [](const ::testing::TestParamInfo<ZoomCase>& info) { return std::to_string(info.index); });

// A letter zooming in from eight times its size takes a new size every frame: none
// of them is kept, and the stretch another picture keeps all along stays.
TEST(ZoomLeavesTheCacheAloneTest, NoSizeOfAZoomIsKeptAndNothingIsPushedOut)
{
    Texture* letter = noise(60, 80);
    Texture* still = noise(20, 20);
    ASSERT_NE(letter, nullptr);
    ASSERT_NE(still, nullptr);
    sdl::SurfaceTarget target(FrameWidth, FrameHeight);
    const auto frame = [&](float scale) {
        sdl::SdlCanvas& canvas = target.canvas();
        canvas.begin({0, 0, FrameWidth, FrameHeight}, {FrameWidth, FrameHeight});
        drawGrey(canvas);
        canvas.drawQuad(still, Transform::identity(), {10, 10, 50, 50}, {0, 0, 1, 1}, {255, 255, 255, 255},
                        BlendFunc::Normal);
        const float width = 60 * scale;
        const float height = 80 * scale;
        canvas.drawQuad(letter, Transform::identity(), {150 - width / 2, 100 - height / 2, width, height},
                        {0, 0, 1, 1}, {255, 255, 255, 255}, BlendFunc::Normal);
        canvas.finish();
    };
    frame(8.0f);
    frame(8.0f - 7.0f / 15.0f);
    const std::size_t held = sdl::StretchCache::bytesHeld();
    EXPECT_GE(held, 50u * 50u * 4u) << "the still picture's stretch is kept";
    for (int i = 2; i <= 15; ++i) {
        frame(8.0f - 7.0f * static_cast<float>(i) / 15.0f);
        EXPECT_EQ(sdl::StretchCache::bytesHeld(), held) << i;
    }
    FrameReleasePool::getInstance().drain();
}

}  // namespace

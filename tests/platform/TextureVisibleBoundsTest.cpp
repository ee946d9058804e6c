// What part of a picture's rectangle shows: the box around its pixels that are not
// wholly transparent, which is all a drawing of it under a normal or additive blend
// can change.
#include <gtest/gtest.h>

#include "platform/draw/Image.h"
#include "platform/draw/Texture.h"
#include "platform/scene/FrameReleasePool.h"

using namespace engine;

namespace {

// 40 × 30, clear but for a 6 × 4 block at (10, 8) and one faint pixel at (31, 20).
Texture* picture()
{
    Image image(40, 30);
    for (int y = 8; y < 12; ++y) {
        for (int x = 10; x < 16; ++x) {
            image.setPixel(x, y, {200, 100, 50, 255});
        }
    }
    image.setPixel(31, 20, {255, 255, 255, 1});
    return Texture::fromImage(image);
}

void expectRect(const Rect& got, const Rect& want)
{
    EXPECT_EQ(got.x, want.x);
    EXPECT_EQ(got.y, want.y);
    EXPECT_EQ(got.width, want.width);
    EXPECT_EQ(got.height, want.height);
}

TEST(TextureVisibleBounds, IsTheBoxAroundThePixelsWithAnyAlphaInsideTheRectangleAsked)
{
    Texture* texture = picture();
    ASSERT_NE(texture, nullptr);
    texture->retain();
    struct Case {
        const char* what;
        Rect asked;
        Rect shown;
    };
    const Case cases[] = {
        {"the whole picture", {0, 0, 40, 30}, {10, 8, 22, 13}},
        {"the block alone", {0, 0, 20, 15}, {10, 8, 6, 4}},
        {"the faint pixel alone", {20, 15, 20, 15}, {31, 20, 1, 1}},
        {"cut through the block", {12, 9, 2, 10}, {12, 9, 2, 3}},
        {"fractions widen to whole pixels", {11.5f, 7.2f, 0.6f, 1.1f}, {11, 8, 2, 1}},
        {"beyond the picture is cut to it", {30, 18, 100, 100}, {31, 20, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectRect(texture->visibleBounds(c.asked), c.shown);
        // Asked again, from what was found the first time: the same.
        expectRect(texture->visibleBounds(c.asked), c.shown);
    }
    for (const Rect& clear : {Rect{0, 0, 10, 30}, Rect{16, 0, 15, 20}, Rect{50, 50, 10, 10}, Rect{5, 5, 0, 3}}) {
        EXPECT_TRUE(texture->visibleBounds(clear).empty()) << clear.x << "," << clear.y;
    }
    texture->release();
    FrameReleasePool::getInstance().drain();
}

TEST(TextureVisibleBounds, AnOpaquePictureShowsAllOfIt)
{
    Image image(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            image.setPixel(x, y, {0, 0, 0, 255});
        }
    }
    Texture* texture = Texture::fromImage(image);
    ASSERT_NE(texture, nullptr);
    texture->retain();
    expectRect(texture->visibleBounds({2, 3, 4, 5}), {2, 3, 4, 5});
    texture->release();
    FrameReleasePool::getInstance().drain();
}

}  // namespace

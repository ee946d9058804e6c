// An upright scaled picture is blitted from a stretched copy of it; the same
// rectangle given as two separate triangles goes SDL's general triangle way. The
// two must show the same picture: same place, same size, same tint and blending.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "platform/Engine.h"
#include "platform/scene/FrameReleasePool.h"
#include "platform/sdl/SurfacePixels.h"
#include "platform/sdl/SurfaceTarget.h"

using namespace engine;

namespace {

constexpr int FrameWidth = 400;
constexpr int FrameHeight = 300;
constexpr int PictureSide = 80;

// Four flat quarters, red, green, blue and white from the upper left clockwise, so a
// misplaced, mirrored or wrongly tinted picture shows at once.
Texture* quarters()
{
    Image image(PictureSide, PictureSide);
    const int half = PictureSide / 2;
    for (int y = 0; y < PictureSide; ++y) {
        for (int x = 0; x < PictureSide; ++x) {
            const Rgba colour = y < half ? (x < half ? Rgba{255, 0, 0, 255} : Rgba{0, 255, 0, 255})
                                         : (x < half ? Rgba{255, 255, 255, 255} : Rgba{0, 0, 255, 255});
            image.setPixel(x, y, colour);
        }
    }
    return Texture::fromImage(image);
}

struct ScaledCase {
    const char* name;
    Rect placed;  // design coordinates, lower-left corner and size
    Rgba tint;
    BlendFunc blend;
};

void PrintTo(const ScaledCase& c, std::ostream* out) { *out << c.name; }

// The picture over a grey frame, as one quad or as two triangles.
Image drawn(Texture* picture, const ScaledCase& c, bool asTriangles)
{
    sdl::SurfaceTarget target(FrameWidth, FrameHeight);
    sdl::SdlCanvas& canvas = target.canvas();
    canvas.begin({0, 0, FrameWidth, FrameHeight}, {FrameWidth, FrameHeight});
    canvas.drawQuad(nullptr, Transform::identity(), {0, 0, FrameWidth, FrameHeight}, {0, 0, 1, 1},
                    {96, 96, 96, 255}, BlendFunc::Normal);
    if (asTriangles) {
        const Rect& r = c.placed;
        const Vertex lowerLeft{{r.x, r.y}, c.tint, {0, 1}};
        const Vertex lowerRight{{r.right(), r.y}, c.tint, {1, 1}};
        const Vertex upperRight{{r.right(), r.top()}, c.tint, {1, 0}};
        const Vertex upperLeft{{r.x, r.top()}, c.tint, {0, 0}};
        const std::array<Vertex, 6> corners{lowerLeft, lowerRight, upperRight, lowerLeft, upperRight, upperLeft};
        const std::array<int, 6> indices{0, 1, 2, 3, 4, 5};
        canvas.drawTriangles(picture, corners, indices, c.blend);
    } else {
        canvas.drawQuad(picture, Transform::identity(), c.placed, {0, 0, 1, 1}, c.tint, c.blend);
    }
    canvas.finish();
    return sdl::surfacePixels(target.surface());
}

class ScaledPictureTest : public ::testing::TestWithParam<ScaledCase> {};

TEST_P(ScaledPictureTest, TheBlitAndTheGeneralTrianglesShowTheSamePicture)
{
    const ScaledCase& c = GetParam();
    Texture* picture = quarters();
    ASSERT_NE(picture, nullptr);
    const Image quad = drawn(picture, c, false);
    const Image triangles = drawn(picture, c, true);
    // The triangles take the nearest texel, the blit smooths: they may differ only
    // along the line between two quarters.
    const int left = static_cast<int>(c.placed.x);
    const int top = FrameHeight - static_cast<int>(c.placed.top());
    const int middleX = left + static_cast<int>(c.placed.width) / 2;
    const int middleY = top + static_cast<int>(c.placed.height) / 2;
    int wrong = 0;
    for (int y = 0; y < FrameHeight; ++y) {
        for (int x = 0; x < FrameWidth; ++x) {
            if (std::abs(x - middleX) <= 1 || std::abs(y - middleY) <= 1) {
                continue;
            }
            const Rgba a = quad.pixel(x, y);
            const Rgba b = triangles.pixel(x, y);
            const bool close = std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
            if (!close && ++wrong <= 5) {
                ADD_FAILURE() << "at " << x << "," << y << " the blit shows " << int(a.r) << " " << int(a.g) << " "
                              << int(a.b) << ", the triangles " << int(b.r) << " " << int(b.g) << " " << int(b.b);
            }
        }
    }
    EXPECT_EQ(wrong, 0);
    // And the picture is there at all: its tinted, half-transparent upper-left quarter.
    const Rgba upperLeft = quad.pixel(left + 5, top + 5);
    EXPECT_NE(upperLeft, quad.pixel(5, 5));
    // No director runs frames here: the picture goes as a frame's end would take it.
    FrameReleasePool::getInstance().drain();
}

INSTANTIATE_TEST_SUITE_P(
    TintedAndHalfTransparent, ScaledPictureTest,
    ::testing::Values(ScaledCase{"enlarged", {100, 60, 120, 120}, {255, 160, 80, 128}, BlendFunc::Normal},
                      ScaledCase{"shrunk and squeezed", {40, 200, 60, 40}, {120, 255, 200, 128}, BlendFunc::Normal},
                      ScaledCase{"enlarged and added", {250, 20, 100, 200}, {255, 200, 100, 128}, BlendFunc::Additive}),
    [](const ::testing::TestParamInfo<ScaledCase>& info) { return std::to_string(info.index); });

}  // namespace

// A stretched panel shows its cell's edge bands unbroken: no step where a corner
// meets an edge, no line across an edge, nothing of the sheet's neighbouring cells,
// at any position and window scale.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/Engine.h"
#include "platform/scene/FrameReleasePool.h"
#include "platform/sdl/SurfacePixels.h"
#include "platform/sdl/SurfaceTarget.h"

using namespace engine;

namespace {

constexpr int Cell = 240;
constexpr int CornerSide = 72;
const Rgba outerBand{20, 40, 120, 255};
const Rgba innerBand{60, 140, 220, 255};
const Rgba centre{250, 250, 250, 255};
const Rgba neighbour{255, 0, 0, 255};
const Rgba background{96, 96, 96, 255};

// A 2 × 2 sheet whose lower-right cell is the panel: its colour goes by the distance
// from the cell's nearest side only, so the edge bands are uniform along their length
// and a stretched panel should look the same. The other cells are red.
Texture* sheet()
{
    Image image(2 * Cell, 2 * Cell);
    for (int y = 0; y < 2 * Cell; ++y) {
        for (int x = 0; x < 2 * Cell; ++x) {
            const int cx = x - Cell, cy = y - Cell;
            const int distance = std::min({cx, Cell - 1 - cx, cy, Cell - 1 - cy});
            image.setPixel(x, y, distance < 0 ? neighbour : distance < 24 ? outerBand
                                                          : distance < CornerSide ? innerBand : centre);
        }
    }
    return Texture::fromImage(image);
}

struct PanelCase {
    Size size;
    Vec2 at;      // lower-left corner, design units
    float scale;  // frame pixels per design unit
};

void PrintTo(const PanelCase& c, std::ostream* out)
{
    *out << c.size.width << "x" << c.size.height << " at " << c.at.x << "," << c.at.y << " scale " << c.scale;
}

bool near(const Rgba& a, const Rgba& b)
{
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

class NineSliceSeamTest : public ::testing::TestWithParam<PanelCase> {};

TEST_P(NineSliceSeamTest, StretchedPanelHasUnbrokenEdgeBands)
{
    const PanelCase& c = GetParam();
    Texture* picture = sheet();
    NineSliceSprite* panel = NineSliceSprite::create(picture, {Cell, Cell, Cell, Cell}, {72, 72, 96, 96});
    ASSERT_NE(panel, nullptr);
    panel->retain();
    panel->setContentSize(c.size);
    const Size design{c.size.width + 2 * c.at.x, c.size.height + 2 * c.at.y};
    const int width = static_cast<int>(std::lround(design.width * c.scale));
    const int height = static_cast<int>(std::lround(design.height * c.scale));
    sdl::SurfaceTarget target(width, height);
    sdl::SdlCanvas& canvas = target.canvas();
    canvas.begin({0, 0, width, height}, design);
    canvas.drawQuad(nullptr, Transform::identity(), {0, 0, design.width, design.height}, {0, 0, 1, 1}, background,
                    BlendFunc::Normal);
    panel->draw(canvas, Transform::translation(c.at), {255, 255, 255, 255});
    canvas.finish();
    const Image frame = sdl::surfacePixels(target.surface());
    panel->release();
    // No director runs frames here: the panel and its sheet go as a frame's end would take them.
    FrameReleasePool::getInstance().drain();

    // The panel's whole pixels, one in from each side (its outline may be partly covered).
    const int left = static_cast<int>(std::ceil(c.at.x * c.scale)) + 1;
    const int right = static_cast<int>(std::floor((c.at.x + c.size.width) * c.scale)) - 2;
    const int top = height - static_cast<int>(std::floor((c.at.y + c.size.height) * c.scale)) + 1;
    const int bottom = height - static_cast<int>(std::ceil(c.at.y * c.scale)) - 2;
    const int middleX = (left + right) / 2, middleY = (top + bottom) / 2;
    int wrong = 0;
    const auto expect = [&](int x, int y, bool ok, const char* what) {
        if (!ok && ++wrong <= 5) {
            const Rgba p = frame.pixel(x, y);
            ADD_FAILURE() << what << " at " << x << "," << y << ": " << int(p.r) << " " << int(p.g) << " " << int(p.b);
        }
    };
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const Rgba p = frame.pixel(x, y);
            expect(x, y, !near(p, background) && !near(p, neighbour), "a gap or the neighbouring cell");
            const int across = std::min(x - left, right - x);
            const int along = std::min(y - top, bottom - y);
            // Nearer a side than the ends of it: the band's colour, as in the middle of the side.
            if (across + 2 < along) {
                expect(x, y, near(p, frame.pixel(x, middleY)), "a break in a left or right band");
            } else if (along + 2 < across) {
                expect(x, y, near(p, frame.pixel(middleX, y)), "a break in a top or bottom band");
            }
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_TRUE(near(frame.pixel(middleX, middleY), centre));
    EXPECT_TRUE(near(frame.pixel(left + 4, middleY), outerBand));
    EXPECT_TRUE(near(frame.pixel(middleX, top + static_cast<int>(48 * c.scale)), innerBand));
}

INSTANTIATE_TEST_SUITE_P(
    StretchedAndPlaced, NineSliceSeamTest,
    ::testing::Values(PanelCase{{720, 240}, {100, 100}, 1.0f}, PanelCase{{300, 900}, {60, 40}, 1.0f},
                      PanelCase{{720, 240}, {100.5f, 99.25f}, 1.0f}, PanelCase{{300, 900}, {60.5f, 40.5f}, 1.0f},
                      PanelCase{{720, 240}, {101, 103}, 0.5f}, PanelCase{{300, 900}, {33, 27}, 0.75f},
                      PanelCase{{720, 240}, {37, 21}, 0.6f}, PanelCase{{300, 900}, {20, 20}, 1.5f}),
    [](const ::testing::TestParamInfo<PanelCase>& info) { return std::to_string(info.index); });

}  // namespace

// The radial fill shows the picture as the sprite itself would, cut clean along its
// angle: every pixel clearly inside the swept part is the sprite's, every pixel
// clearly outside it is left alone.
#include <cmath>
#include <numbers>

#include "EngineFixture.h"

using namespace engine;

namespace {

constexpr int Side = 360;
constexpr float X0 = 400, Y0 = 700;
constexpr float fullTurn = 2.0f * std::numbers::pi_v<float>;

// Checks of 3 × 3 texels in two colours, so that a texel out of place shows.
Texture* checks()
{
    Image image(Side, Side);
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            image.setPixel(x, y, (x / 3 + y / 3) % 2 == 0 ? Rgba{255, 200, 40, 255} : Rgba{40, 120, 255, 255});
        }
    }
    return Texture::fromImage(image);
}

class RadialProgressTest : public EngineFixture, public ::testing::WithParamInterface<float> {
protected:
    Image shown(Node* node)
    {
        scene->removeAllChildren();
        node->setAnchor({0, 0});
        node->setPosition(X0, Y0);
        scene->addChild(node);
        return runner.capture();
    }
};

TEST_P(RadialProgressTest, FillShowsThePictureUpToItsAngle)
{
    const float percent = GetParam();
    Texture* picture = checks();
    const Image whole = shown(Sprite::create(picture, {0, 0, Side, Side}));
    RadialProgress* progress = RadialProgress::create(Sprite::create(picture, {0, 0, Side, Side}));
    progress->setPercentage(percent);
    const Image frame = shown(progress);
    const float sweep = fullTurn * percent / 100.0f;
    const float cx = X0 + Side / 2.0f, cy = 1920.0f - Y0 - Side / 2.0f;  // frame pixels, y down
    int wrong = 0;
    for (int y = static_cast<int>(cy - Side / 2) + 2; y < static_cast<int>(cy + Side / 2) - 2; ++y) {
        for (int x = static_cast<int>(cx - Side / 2) + 2; x < static_cast<int>(cx + Side / 2) - 2; ++x) {
            const float dx = x + 0.5f - cx, dy = cy - (y + 0.5f);
            const float distance = std::hypot(dx, dy);
            float angle = std::atan2(dx, dy);  // clockwise from straight up
            if (angle < 0) {
                angle += fullTurn;
            }
            // Pixels more than 1.5 pixels from either edge of the fill.
            const float fromStart = std::min(angle, fullTurn - angle) * distance;
            const float fromEnd = std::abs(angle - sweep) * distance;
            if (distance < 4.0f || std::min(fromStart, fromEnd) < 1.5f) {
                continue;
            }
            const Rgba expected = angle < sweep ? whole.pixel(x, y) : Rgba{0, 0, 0, 255};
            if (frame.pixel(x, y) != expected && ++wrong <= 5) {
                ADD_FAILURE() << "at " << x << "," << y << " angle " << angle;
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(Percentages, RadialProgressTest, ::testing::Range(0.5f, 100.0f, 1.5f),
                         [](const ::testing::TestParamInfo<float>& info) { return std::to_string(info.index); });

}  // namespace

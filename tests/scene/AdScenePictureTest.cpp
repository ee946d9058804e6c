#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ads/AdScene.h"
#include "platform/host/Director.h"
#include "platform/host/HeadlessRunner.h"
#include "platform/draw/Image.h"
#include "platform/draw/Label.h"
#include "support/TempDataDir.h"

namespace {

// The luminance of a pixel as the eye weighs it (sRGB), 0 black to 1 white.
double luminance(const engine::Rgba& pixel)
{
    const auto linear = [](const int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(pixel.r) + 0.7152 * linear(pixel.g) + 0.0722 * linear(pixel.b);
}

// How far apart two luminances are to the eye: 1 for none, 21 for black on white.
double contrast(const double lighter, const double darker)
{
    return (lighter + 0.05) / (darker + 0.05);
}

// The ad-loading screen drawn for real, its circle three quarters full: the ring and
// the percentage stay white and must read on the pale background. The frame is kept
// as a PNG for a look.
class AdScenePictureTest : public TempDataDir {
protected:
    void SetUp() override
    {
        TempDataDir::SetUp();
        engine::Director::getInstance().runScene(scene);
        runner.step(70);
        frame = runner.capture();
        EXPECT_TRUE(frame.savePng("ad-loading.png"));
    }

    engine::Vec2 centre() const
    {
        const engine::Director& director = engine::Director::getInstance();
        const engine::Size visible = director.visibleSize();
        return director.visibleOrigin() + engine::Vec2{visible.width / 2.0f, visible.height / 2.0f};
    }

    engine::Rgba pixel(const engine::Vec2& at) const { return engine::HeadlessRunner::pixelAt(frame, at); }

    engine::HeadlessRunner runner;
    AdScene* scene = AdScene::create();
    engine::Image frame;
};

// Large text needs a contrast of 3 to read; the digits get 4.5 against their own edge.
TEST_F(AdScenePictureTest, TheWhitePercentageStandsOutFromWhatIsAroundIt)
{
    const auto* text = scene->findChild<engine::Label>("progress_text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "77");
    EXPECT_EQ(text->textColor(), (engine::Rgba{255, 255, 255, 255}));

    const engine::Vec2 low = text->toWorld({0.0f, 0.0f});
    const engine::Vec2 high = text->toWorld({text->contentSize().width, text->contentSize().height});
    double brightest = 0.0;
    double darkest = 1.0;
    for (float y = low.y; y < high.y; y += 1.0f) {
        for (float x = low.x; x < high.x; x += 1.0f) {
            const double shade = luminance(pixel({x, y}));
            brightest = std::max(brightest, shade);
            darkest = std::min(darkest, shade);
        }
    }
    EXPECT_GT(brightest, 0.9) << "the digits are no longer white";
    EXPECT_GE(contrast(brightest, darkest), 4.5);
}

// Along rays through the filled part of the ring, from the centre outwards: the ring's
// white core against the darkest point within a few units of it on either side.
TEST_F(AdScenePictureTest, TheWhiteRingStandsOutFromWhatIsAroundIt)
{
    constexpr float reach = 12.0f;
    for (const float degrees : {30.0f, 90.0f, 150.0f, 210.0f, 250.0f}) { // clockwise from the top
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        const engine::Vec2 ray{std::sin(radians), std::cos(radians)};
        float core = 0.0f;
        double brightest = 0.0;
        for (float r = 40.0f; r < 130.0f; r += 1.0f) {
            const double shade = luminance(pixel(centre() + ray * r));
            if (shade > brightest) {
                brightest = shade;
                core = r;
            }
        }
        double darkest = 1.0;
        for (float r = core - reach; r <= core + reach; r += 1.0f) {
            darkest = std::min(darkest, luminance(pixel(centre() + ray * r)));
        }
        EXPECT_GT(brightest, 0.9) << degrees << "°: the ring is no longer white";
        EXPECT_GE(contrast(brightest, darkest), 3.0) << degrees << "°";
    }
}

} // namespace

// Reduced motion on the real play screen: the power move changes the board, not the
// whole screen. Frames are captured and compared with the one before the move.
#include "SceneFixture.h"

#include <cstdlib>

#include "platform/Image.h"
#include "records/AccessSetting.h"

namespace {

class ReducedMotionTest : public SceneFixture {
protected:
    void TearDown() override
    {
        AccessSetting::reset();
        SceneFixture::TearDown();
    }

    // The share of pixels that moved by more than a quarter of the range in a channel.
    static double changed(const engine::Image& before, const engine::Image& after)
    {
        const auto& a = before.bytes();
        const auto& b = after.bytes();
        std::size_t moved = 0;
        for (std::size_t i = 0; i + 3 < a.size(); i += 4) {
            bool differs = false;
            for (std::size_t c = 0; c < 3; ++c) {
                differs = differs || std::abs(static_cast<int>(a[i + c]) - static_cast<int>(b[i + c])) > 64;
            }
            moved += differs ? 1 : 0;
        }
        return static_cast<double>(moved) / static_cast<double>(a.size() / 4);
    }

    // Frames within two seconds of the power move whose picture changed over more
    // than a quarter of the screen.
    int largeChangeFrames()
    {
        // A quarter-size frame: the share of changed pixels is the same.
        runner.reset();
        runner = std::make_unique<engine::HeadlessRunner>(engine::Size{270.0f, 480.0f});
        playOnEmptyBoard();
        game().field.set(3, 0, 2, nullptr);
        game().score.gauge = game().score.gaugeShown = 10000;
        step(2);
        const engine::Image before = runner->capture();
        pressKey(engine::Key::C);
        EXPECT_EQ(game().score.gauge, 0) << "the power fired";
        int frames = 0;
        for (int frame = 0; frame < 120; ++frame) {
            step();
            frames += changed(before, runner->capture()) > 0.25 ? 1 : 0;
        }
        return frames;
    }
};

TEST_F(ReducedMotionTest, ThePowerMoveFlashesTheScreenOnlyWithoutReducedMotion)
{
    AccessSetting::reducedMotion = false;
    EXPECT_GT(largeChangeFrames(), 10) << "the measure sees the flash";
    AccessSetting::reducedMotion = true;
    EXPECT_EQ(largeChangeFrames(), 0);
}

}  // namespace

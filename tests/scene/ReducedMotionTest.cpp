// Reduced motion on the real play screen: the power move changes the board, not the
// whole screen. Frames are captured and compared with the one before the move.
#include "SceneFixture.h"

#include <cstdlib>

#include "platform/draw/Image.h"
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

// Whatever the setting, blocks erased at once over more than a quarter of the
// screen do not blink: no frame changes much from the one before it.
TEST_F(ReducedMotionTest, AnEraseOverAQuarterOfTheScreenNeverFlashes)
{
    runner.reset();
    runner = std::make_unique<engine::HeadlessRunner>(engine::Size{270.0f, 480.0f});
    playOnEmptyBoard();
    // Eight rows of 3 4 3 4 3 4 3, well over a quarter of the screen: every block is
    // in a run of 7 once the board is looked at.
    constexpr int rows = 8;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < GameSession::columns; ++column) {
            game().field.set(column, row, column % 2 == 0 ? 3 : 4, nullptr);
        }
    }
    game().field.set(3, rows, 3, nullptr);
    step();
    game().playerBlock.x = 3;
    // Caught and shot back: the board is looked at for runs.
    pressKey(engine::Key::Z);
    step();
    ASSERT_EQ(game().box.get(0).number, 3) << "caught";
    pressKey(engine::Key::X);
    engine::Image before = runner->capture();
    int largeChanges = 0;
    for (int frame = 0; frame < 60; ++frame) {
        step();
        const engine::Image now = runner->capture();
        // Blinking, these tiles change about a quarter of the pixels at each turn
        // (their cells hold some of the field between them); fading, under 2 %.
        largeChanges += changed(before, now) > 0.1 ? 1 : 0;
        before = now;
    }
    int left = 0;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < GameSession::columns; ++column) {
            left += game().field.get(column, row).number > 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(left, 0) << "the whole board was erased";
    EXPECT_EQ(largeChanges, 0);
}

TEST_F(ReducedMotionTest, ThePowerMoveFlashesTheScreenOnlyWithoutReducedMotion)
{
    AccessSetting::reducedMotion = false;
    EXPECT_GT(largeChangeFrames(), 10) << "the measure sees the flash";
    AccessSetting::reducedMotion = true;
    EXPECT_EQ(largeChangeFrames(), 0);
}

}  // namespace

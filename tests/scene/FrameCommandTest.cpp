// A frame's command: the session's command and the frame's flags kept apart in one
// value, and only values the game makes are valid.
#include <gtest/gtest.h>

#include "play/FrameCommand.h"

namespace {

TEST(FrameCommandTest, KeepsTheCommandAndTheFlagsApart)
{
    const PlayCommand cases[] = {
        {},
        {-6, true, false, true, false, false},
        {6, false, true, false, true, false},
        {-15, true, true, true, true, false},
        {15, false, false, false, false, false},
    };
    for (const PlayCommand& asked : cases) {
        FrameCommand frame;
        frame.setInPlay();
        frame.take(asked);
        frame.setRetired();
        EXPECT_EQ(frame.command(), asked) << asked.move;
        EXPECT_TRUE(frame.inPlay() && frame.retired());
        EXPECT_TRUE(frame.isValid());
        EXPECT_EQ(FrameCommand(frame.value()), frame);
    }
}

// Beyond fifteen columns a move changes nothing more: the board is seven wide.
TEST(FrameCommandTest, AMoveBeyondFifteenColumnsIsKeptAsFifteen)
{
    FrameCommand frame;
    frame.take(PlayCommand{40, false, false, false, false, false});
    EXPECT_EQ(frame.command().move, FrameCommand::MaxMove);
    frame.take(PlayCommand{-40, false, false, false, false, false});
    EXPECT_EQ(frame.command().move, -FrameCommand::MaxMove);
}

TEST(FrameCommandTest, ThePauseIsNotKept)
{
    FrameCommand frame;
    frame.take(PlayCommand{0, false, false, false, false, true});
    EXPECT_EQ(frame.value(), 0u);
}

TEST(FrameCommandTest, OnlyValuesTheGameMakesAreValid)
{
    const struct {
        std::uint64_t value;
        bool valid;
    } cases[] = {
        {0, true},
        {1 | (1u << 7), true},  // in play, a catch
        {31u << 2, true},       // a move of -1
        {1u << 11, false},      // a bit past the power move
        {1ull << 63, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FrameCommand(c.value).isValid(), c.valid) << c.value;
    }
}

} // namespace

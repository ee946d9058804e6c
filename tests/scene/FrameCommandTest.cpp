// A frame's command: actions kept in order, and only values the game makes are valid.
#include <gtest/gtest.h>

#include "play/FrameCommand.h"

namespace {

using Action = FrameCommand::Action;

TEST(FrameCommandTest, KeepsItsActionsInOrderAndItsFlagsApart)
{
    FrameCommand command;
    command.setInPlay();
    for (const Action action : {Action::Right, Action::Right, Action::Shoot, Action::Slide, Action::Power}) {
        command.add(action);
    }
    command.setRetired();
    ASSERT_EQ(command.count(), 5);
    EXPECT_EQ(command.at(0), Action::Right);
    EXPECT_EQ(command.at(2), Action::Shoot);
    EXPECT_EQ(command.at(4), Action::Power);
    EXPECT_TRUE(command.inPlay() && command.retired());
    EXPECT_TRUE(command.isValid());
    EXPECT_EQ(FrameCommand(command.value()), command);
}

TEST(FrameCommandTest, PastItsRoomAnActionIsNotKept)
{
    FrameCommand command;
    for (int i = 0; i < FrameCommand::MaxActions + 3; ++i) {
        command.add(Action::Left);
    }
    EXPECT_EQ(command.count(), FrameCommand::MaxActions);
    EXPECT_TRUE(command.isValid());
}

TEST(FrameCommandTest, OnlyValuesTheGameMakesAreValid)
{
    const struct {
        std::uint64_t value;
        bool valid;
    } cases[] = {
        {0, true},
        {1 | (3u << 2), true},                      // in play, a catch
        {7u << 2, false},                           // an action code no action has
        {(1u << 2) | (0u << 5) | (2u << 8), false}, // an action after the end of the list
        {1ull << 62, false},                        // a bit beyond the last action
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FrameCommand(c.value).isValid(), c.valid) << c.value;
    }
}

} // namespace

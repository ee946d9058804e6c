// Gamepads through SDL's game-controller API, with SDL's virtual joysticks standing
// in for pads: plugging in, buttons and the stick as keys, unplugging.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/input/GamepadKeys.h"
#include "platform/sdl/GamepadInput.h"
#include "support/VirtualGamepad.h"

using namespace engine;

namespace {

// Works the real path from SDL to keys: a virtual pad changes state, pump() lets the input object
// take it in, and the keys that result land in heard. Nothing is heard between a setButton() and
// the next pump.
class GamepadInputTest : public EngineFixture {
protected:
    // The body runs after both members are built, so the recorder gets a vector that already
    // exists. A press is noted as "+name" and a release as "-name".
    GamepadInputTest() { recordKeys(heard); }

    std::unique_ptr<sdl::GamepadInput> input = std::make_unique<sdl::GamepadInput>();
    std::vector<std::string> heard;
};

TEST_F(GamepadInputTest, APadPluggedInIsOpenedAndItsButtonsAndStickAreKeys)
{
    VirtualGamepad pad;
    ASSERT_TRUE(pad.attached()) << SDL_GetError();
    VirtualGamepad::pump(*input);
    EXPECT_EQ(input->padCount(), 1);

    pad.setButton(SDL_CONTROLLER_BUTTON_A, true);
    VirtualGamepad::pump(*input);
    pad.setButton(SDL_CONTROLLER_BUTTON_A, false);
    pad.setButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    VirtualGamepad::pump(*input);
    pad.setAxis(SDL_CONTROLLER_AXIS_LEFTX, -32768);
    VirtualGamepad::pump(*input);
    // 3000 of 32767 is about 0.09, so the stick lets go of left. Down stays held throughout, which
    // is why no "-down" is expected.
    pad.setAxis(SDL_CONTROLLER_AXIS_LEFTX, 3000);  // back in the dead zone
    VirtualGamepad::pump(*input);
    EXPECT_EQ(heard, (std::vector<std::string>{"+z", "-z", "+down", "+left", "-left"}));
}

TEST_F(GamepadInputTest, UnpluggingAPadLetsGoOfWhatItHeld)
{
    // Held by pointer so that reset() can take the pad away in mid-test.
    auto pad = std::make_unique<VirtualGamepad>();
    ASSERT_TRUE(pad->attached()) << SDL_GetError();
    VirtualGamepad::pump(*input);
    pad->setButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    VirtualGamepad::pump(*input);
    pad.reset();
    VirtualGamepad::pump(*input);
    EXPECT_EQ(input->padCount(), 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"+down", "-down"}));
}

TEST_F(GamepadInputTest, TwoPadsTakeTurnsAndTheLastUsedDrives)
{
    VirtualGamepad first;
    VirtualGamepad second;
    ASSERT_TRUE(first.attached() && second.attached()) << SDL_GetError();
    VirtualGamepad::pump(*input);
    EXPECT_EQ(input->padCount(), 2);
    first.setButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    VirtualGamepad::pump(*input);
    // Right is released before x goes down, though the first pad's button is still pressed.
    second.setButton(SDL_CONTROLLER_BUTTON_B, true);
    VirtualGamepad::pump(*input);
    EXPECT_EQ(heard, (std::vector<std::string>{"+right", "-right", "+x"}));
}

}  // namespace

// Gamepads as another keyboard: which key each button presses in menus and in a
// game, the stick's dead zone, and the last pad used driving.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/input/GamepadKeys.h"

using namespace engine;

namespace {

class GamepadKeysTest : public EngineFixture {
protected:
    // Keys pressed while a test runs are appended to heard in order, so the expectations compare
    // the whole history and also catch extra keys.
    GamepadKeysTest() { recordKeys(heard); }

    // A button on the scene makes it a menu: the pad then confirms and backs.
    void becomeMenu()
    {
        Node* picture = box({0, 0}, {300, 100});
        scene->addChild(Menu::create(MenuItem::create(picture, nullptr, [](MenuItem*) {})));
    }

    // This is the Director's own object, so what the tests press reaches the running scene rather
    // than a detached copy.
    GamepadKeys& pads = Director::getInstance().pads();
    std::vector<std::string> heard;
};

TEST_F(GamepadKeysTest, EachButtonIsAKeyOfTheGameOrOfTheMenus)
{
    // The second column is what keyFor() gives with false, the third with true. Key::Unknown
    // stands for a button without a key there: North and the shoulders give C in a game but
    // nothing in a menu.
    const struct {
        PadButton button;
        Key inGame;
        Key inMenus;
    } cases[] = {
        {PadButton::DpadLeft, Key::Left, Key::Left},
        {PadButton::DpadRight, Key::Right, Key::Right},
        {PadButton::DpadUp, Key::Up, Key::Up},
        {PadButton::DpadDown, Key::Down, Key::Down},
        {PadButton::South, Key::Z, Key::Enter},
        {PadButton::East, Key::X, Key::Escape},
        {PadButton::North, Key::C, Key::Unknown},
        {PadButton::LeftShoulder, Key::C, Key::Unknown},
        {PadButton::RightShoulder, Key::C, Key::Unknown},
        {PadButton::Start, Key::Escape, Key::Escape},
        {PadButton::West, Key::Unknown, Key::Unknown},
        {PadButton::Back, Key::Unknown, Key::Unknown},
        {PadButton::Guide, Key::Unknown, Key::Unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.button));
        EXPECT_EQ(pads.keyFor(c.button, false), c.inGame);
        EXPECT_EQ(pads.keyFor(c.button, true), c.inMenus);
    }
    // Swapping exchanges South and East in both modes and leaves the direction buttons alone.
    pads.setSwapped(true);
    EXPECT_EQ(pads.keyFor(PadButton::South, false), Key::X);
    EXPECT_EQ(pads.keyFor(PadButton::East, false), Key::Z);
    EXPECT_EQ(pads.keyFor(PadButton::South, true), Key::Escape);
    EXPECT_EQ(pads.keyFor(PadButton::East, true), Key::Enter);
    EXPECT_EQ(pads.keyFor(PadButton::DpadLeft, false), Key::Left);
}

TEST_F(GamepadKeysTest, AButtonHeldIsAKeyHeldAndReleasesTheKeyItPressed)
{
    pads.press(0, PadButton::South);
    EXPECT_EQ(heard, std::vector<std::string>{"+z"});
    becomeMenu();  // the screen changed under the held button
    // The release must undo the key that was pressed, z, and not the Enter that South means by
    // now. Looking the key up again here would leave z held.
    pads.release(0, PadButton::South);
    pads.press(0, PadButton::South);
    pads.release(0, PadButton::South);
    EXPECT_EQ(heard, (std::vector<std::string>{"+z", "-z"})) << "Enter goes to the focus in a menu";
}

TEST_F(GamepadKeysTest, TwoButtonsOfOneKeyPressItOnceAndLetGoWithTheLast)
{
    pads.press(0, PadButton::North);
    pads.press(0, PadButton::LeftShoulder);
    // The left shoulder still holds C, so letting go of North alone must not release it.
    pads.release(0, PadButton::North);
    EXPECT_EQ(heard, std::vector<std::string>{"+c"});
    pads.release(0, PadButton::LeftShoulder);
    EXPECT_EQ(heard, (std::vector<std::string>{"+c", "-c"}));
}

TEST_F(GamepadKeysTest, TheStickPressesPastHalfWayAndLetsGoNearTheMiddle)
{
    // Each row lists everything heard so far, not just what the step adds. Pressing and letting go
    // have different thresholds: 0.5 presses right, 0.35 and 0.4 keep it held, and 0.29 lets go. A
    // single threshold would make a stick wobbling around it press again and again.
    const struct {
        float x;
        std::vector<std::string> heard;
    } steps[] = {
        {0.2f, {}},            // resting off centre: the dead zone
        {0.49f, {}},
        {0.5f, {"+right"}},
        {0.35f, {"+right"}},   // wobbling near the edge presses nothing more
        {0.6f, {"+right"}},
        {0.4f, {"+right"}},
        {0.29f, {"+right", "-right"}},
        {-0.9f, {"+right", "-right", "+left"}},
        {0.9f, {"+right", "-right", "+left", "-left", "+right"}},  // straight across
        {0.0f, {"+right", "-right", "+left", "-left", "+right", "-right"}},
    };
    for (const auto& step : steps) {
        pads.stick(0, PadAxis::LeftX, step.x);
        EXPECT_EQ(heard, step.heard) << step.x;
    }
    // The last step left the stick in the middle, so no key is held when the vertical axis starts.
    // Positive values mean down.
    heard.clear();
    pads.stick(0, PadAxis::LeftY, 1.0f);
    pads.stick(0, PadAxis::LeftY, 0.0f);
    pads.stick(0, PadAxis::LeftY, -1.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"+down", "-down", "+up"}));
}

TEST_F(GamepadKeysTest, TheLastPadUsedDrivesAndTheOtherLetsGo)
{
    pads.press(0, PadButton::DpadDown);
    pads.stick(1, PadAxis::LeftX, 0.2f);  // a resting stick of another pad takes nothing over
    // Had pad 1's resting stick taken over, "-down" would be heard before "+left".
    pads.press(0, PadButton::DpadLeft);
    EXPECT_EQ(heard, (std::vector<std::string>{"+down", "+left"}));

    // A real press on pad 1 takes over: both keys of pad 0 are let go first, and only then does z
    // go down.
    pads.press(1, PadButton::South);
    EXPECT_EQ(heard, (std::vector<std::string>{"+down", "+left", "-left", "-down", "+z"}));
    // Pad 0's button is physically released only now, but its key went up at the takeover, so a
    // second "-down" would be wrong.
    pads.release(0, PadButton::DpadDown);  // already let go
    EXPECT_EQ(heard.size(), 5u);

    // Unplugging the driving pad releases its key and leaves pad 0 free to drive again with its
    // next input.
    pads.unplug(1);
    EXPECT_EQ(heard.back(), "-z");
    pads.stick(0, PadAxis::LeftX, 1.0f);
    EXPECT_EQ(heard.back(), "+right");
}

}  // namespace

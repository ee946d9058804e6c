// A whole run with a gamepad only, on SDL's virtual joystick: from the title
// through a game and back to the home screen, as the player's pad would drive it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "ScreenFixture.h"
#include "platform/input/FocusNavigator.h"
#include "platform/input/MenuItem.h"
#include "play/GameBanners.h"
#include "play/GameMainScene.h"
#include "screens/GameSelectScene.h"
#include "screens/HomeScene.h"
#include "ui/TextResource.h"
#include "screens/TitleScene.h"
#include "support/VirtualGamepad.h"

namespace {

class GamepadRun : public ScreenFixture {
protected:
    void TearDown() override
    {
        pad.reset();
        input.reset();
        ScreenFixture::TearDown();
    }

    // Pressed for a frame, then let go, as a thumb does.
    void push(const SDL_GameControllerButton button)
    {
        hold(button);
        letGo(button);
    }

    void hold(const SDL_GameControllerButton button)
    {
        pad->setButton(button, true);
        VirtualGamepad::pump(*input);
        step();
    }

    void letGo(const SDL_GameControllerButton button)
    {
        pad->setButton(button, false);
        VirtualGamepad::pump(*input);
        step();
    }

    // Frames until `done` holds, at most `frames`.
    bool waitFor(const std::function<bool()>& done, const int frames = 600)
    {
        for (int i = 0; i < frames && !done(); ++i) {
            step();
        }
        return done();
    }

    template <class T>
    bool waitForScene()
    {
        return waitFor([this] { return dynamic_cast<T*>(running()) != nullptr && !engine::Director::getInstance().isInTransition(); });
    }

    std::string focusedCaption() const
    {
        const engine::MenuItem* item = engine::Director::getInstance().focus().focused();
        const auto* button = item != nullptr ? dynamic_cast<const DialogButton*>(item->parent()->parent()) : nullptr;
        return button != nullptr ? textOf(button->normalImage()->findChild("title_text")) : "<none>";
    }

    std::unique_ptr<engine::sdl::GamepadInput> input = std::make_unique<engine::sdl::GamepadInput>();
    std::unique_ptr<VirtualGamepad> pad = std::make_unique<VirtualGamepad>();
};

TEST_F(GamepadRun, FromTheTitleThroughAGameAndBackHome)
{
    ASSERT_TRUE(pad->attached()) << SDL_GetError();
    VirtualGamepad::pump(*input);
    start(TitleScene::create());

    push(SDL_CONTROLLER_BUTTON_A);  // shows the focus on "S T A R T"
    EXPECT_TRUE(engine::Director::getInstance().focus().isShown());
    push(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(waitForScene<HomeScene>());
    EXPECT_EQ(focusedCaption(), std::string(TextResource::home_icon_operation)) << "a new screen starts at its first button";

    push(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    pad->setAxis(SDL_CONTROLLER_AXIS_LEFTY, 32767);  // the stick works as the d-pad
    VirtualGamepad::pump(*input);
    step();
    pad->setAxis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    VirtualGamepad::pump(*input);
    EXPECT_EQ(focusedCaption(), std::string(TextResource::home_gameplay));
    push(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(waitForScene<GameSelectScene>());

    push(SDL_CONTROLLER_BUTTON_B);
    ASSERT_TRUE(waitForScene<HomeScene>()) << "B is the back key: game selection's first menu leaves for home";
    push(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    push(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    push(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(waitForScene<GameSelectScene>());
    for (const char* choice : {TextResource::standard.get(), TextResource::easy.get(), TextResource::gameStart.get()}) {
        EXPECT_EQ(focusedCaption(), std::string(choice));
        push(SDL_CONTROLLER_BUTTON_A);
    }
    ASSERT_TRUE(waitForScene<GameMainScene>());
    auto* game = dynamic_cast<GameMainScene*>(running());
    ASSERT_TRUE(waitFor([game] { return game->session().phase == GamePhase::Main; }));

    // In play the pad is the game's keyboard: ← moves, A catches, B shoots.
    const int column = game->session().playerBlock.x;
    push(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    step();
    EXPECT_EQ(game->session().playerBlock.x, column - 1);
    push(SDL_CONTROLLER_BUTTON_A);
    step();
    EXPECT_FALSE(game->session().box.isEmpty(3)) << "A catches";
    push(SDL_CONTROLLER_BUTTON_B);
    step();
    EXPECT_TRUE(game->session().box.isEmpty(3)) << "B shoots";

    // Start pauses; in the pause dialog A resumes (the first press shows the focus).
    push(SDL_CONTROLLER_BUTTON_START);
    ASSERT_TRUE(engine::Director::getInstance().isPaused());
    push(SDL_CONTROLLER_BUTTON_A);
    push(SDL_CONTROLLER_BUTTON_A);
    EXPECT_FALSE(engine::Director::getInstance().isPaused());

    // Holding ↓ slides the lines in until the board overflows; A leaves the result.
    hold(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    ASSERT_TRUE(waitFor([game] { return game->session().phase == GamePhase::Over; }, 2000));
    letGo(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    ASSERT_TRUE(waitFor([game] { return game->findChild(GameBanners::overName) != nullptr; }));
    push(SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(waitForScene<HomeScene>());
}

}  // namespace

/*
 * Drives the title screen with keys and taps to check the exit question, which the back key opens
 * and closes and whose Yes ends the application.
 */
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "screens/TitleScene.h"
#include "ui/MessageDialog.h"
#include "ui/TextResource.h"

namespace {

using TitleScreen = ScreenFixture;

TEST_F(TitleScreen, BackOpensTheExitQuestionAndBackAgainClosesIt)
{
    TitleScene* title = start(TitleScene::create());
    // Taken before the dialog opens, to show later that closing it leaves no extra child behind.
    const std::size_t children = title->children().size();

    pressBack();
    MessageDialog* question = MessageDialog::getDialog(title);
    ASSERT_NE(question, nullptr);
    EXPECT_NE(findButton(question, TextResource::yes), nullptr);

    pressBack();
    step();
    EXPECT_EQ(MessageDialog::getDialog(title), nullptr);
    EXPECT_EQ(title->children().size(), children);
    EXPECT_EQ(running(), title);
    EXPECT_FALSE(engine::Director::getInstance().hasEnded());
}

TEST_F(TitleScreen, YesToTheExitQuestionEndsTheApplication)
{
    TitleScene* title = start(TitleScene::create());
    pressBack();
    // The dialog has just appeared, so the guard's frames must pass before the tap.
    waitForTheGuard();
    tap(findButton(MessageDialog::getDialog(title), TextResource::yes));
    EXPECT_TRUE(engine::Director::getInstance().hasEnded());
}

TEST_F(TitleScreen, OtherKeysAreIgnored)
{
    TitleScene* title = start(TitleScene::create());
    for (const engine::Key key : {engine::Key::Enter, engine::Key::Space, engine::Key::A}) {
        press(key);
    }
    EXPECT_EQ(MessageDialog::getDialog(title), nullptr);
}

} // namespace

/*
 * Checks that three different screens return home in the same way, by the back key and by their
 * back button. The table supplies a name and a factory for each screen, and every test loops over
 * it with a freshly started scene, so a screen added there is covered by both tests.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ScreenFixture.h"
#include "screens/AchievementScene.h"
#include "screens/HelpScene.h"
#include "screens/HomeScene.h"
#include "screens/ScoreScene.h"
#include "ui/MessageDialog.h"
#include "ui/TextResource.h"

namespace {

// The score, achievements and help screens share their way home.
struct Screen {
    const char* name;
    std::function<engine::Scene*()> create;
};

const Screen screens[] = {
    {"score", [] { return static_cast<engine::Scene*>(ScoreScene::create()); }},
    {"achievements", [] { return static_cast<engine::Scene*>(AchievementScene::create()); }},
    {"help", [] { return static_cast<engine::Scene*>(HelpScene::create()); }},
};

class HomeReturnTest : public ScreenFixture {
protected:
    bool atHome() const { return dynamic_cast<HomeScene*>(running()) != nullptr; }
};

TEST_F(HomeReturnTest, BackKeyClosesAnOpenBoxFirstThenGoesHome)
{
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        engine::Scene* const scene = start(screen.create());
        bool answered = false;
        // Both answers set the same flag, so if it stays false, the back key closed the box
        // without choosing yes or no.
        MessageDialog::createDialog([&](engine::Node*) { answered = true; }, [&](engine::Node*) { answered = true; },
                                    "?", nullptr, true, scene, MessageDialog::TYPE_YES_NO);
        ASSERT_NE(MessageDialog::getDialog(scene), nullptr);
        pressBack();
        EXPECT_EQ(MessageDialog::getDialog(scene), nullptr);
        // Without these frames a change of scene begun by the first press could still be under
        // way, and the check below would miss it.
        step(40);
        EXPECT_EQ(running(), scene) << "the first press only closed the box";
        EXPECT_FALSE(answered);

        pressBack();
        step(40);
        EXPECT_TRUE(atHome());
    }
}

TEST_F(HomeReturnTest, BackButtonGoesHome)
{
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        engine::Scene* const scene = start(screen.create());
        DialogButton* const back = findButton(scene, TextResource::back);
        ASSERT_NE(back, nullptr);
        // The button must lie in the left half and in the lowest 300 units of the screen.
        EXPECT_LT(back->position().x, 540.0f);
        EXPECT_LT(back->position().y, 300.0f);
        tap(back);
        step(40);
        EXPECT_TRUE(atHome());
    }
}

}  // namespace

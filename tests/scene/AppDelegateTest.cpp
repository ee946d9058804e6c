#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "ads/AdvertiseManager.h"
#include "platform/store/KeyValueStore.h"
#include "screens/AppDelegate.h"
#include "screens/TitleScene.h"

namespace {

class AppStart : public ScreenFixture {
protected:
    void TearDown() override
    {
        // The ad manager is reached through a shared instance, so it is shut down here, before the
        // fixture's own teardown.
        AdvertiseManager::getInstance()->shutdown();
        ScreenFixture::TearDown();
    }

    AppDelegate app;
};

TEST_F(AppStart, LaunchSetsUpTheEngineLoadsTheSettingAndShowsTheTitle)
{
    engine::KeyValueStore::getInstance().setInteger("OperationMode", 5);
    engine::Director& director = engine::Director::getInstance();
    // A different interval beforehand proves that launch sets 1/60 itself.
    director.setFrameInterval(0.5);

    ASSERT_TRUE(app.launch());
    step();
    EXPECT_DOUBLE_EQ(director.frameInterval(), 1.0 / 60.0);
    EXPECT_EQ(director.designSize(), engine::Size(1080, 1920));
    EXPECT_EQ(GameSetting::operationMode, GameSetting::TOUCH);
    EXPECT_NE(dynamic_cast<TitleScene*>(running()), nullptr);
}

TEST_F(AppStart, TheBackgroundStopsTheFramesAndKeepsTheScreen)
{
    ASSERT_TRUE(app.launch());
    step();
    engine::Scene* title = running();
    app.enterBackground();
    EXPECT_TRUE(engine::Director::getInstance().framesStopped());
    app.enterForeground();
    EXPECT_FALSE(engine::Director::getInstance().framesStopped());
    step();
    EXPECT_EQ(running(), title);
}

} // namespace

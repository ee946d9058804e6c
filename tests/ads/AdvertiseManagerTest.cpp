#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "ads/AdvertiseManager.h"
#include "ads/sdk/HouseAdsAd.h"
#include "ads/sdk/HouseAdsBannerStrip.h"
#include "platform/host/Director.h"
#include "platform/host/HeadlessRunner.h"
#include "platform/scene/Scene.h"

namespace {

// The worker's tick in this test: short, so that no real second is slept through.
constexpr auto testTick = std::chrono::milliseconds(5);

// Runs a frame after each worker tick until the real threads have brought the
// condition about (the SDK's calls complete on a thread of their own), for at most
// a few hundred ticks.
bool becomes(engine::HeadlessRunner& runner, const std::function<bool()>& condition)
{
    for (int ticks = 0; ticks < 400 && !condition(); ++ticks) {
        AdvertiseManager::getInstance()->waitForTicks(1);
        runner.step();
    }
    return condition();
}

bool bannerShown()
{
    return AdvertiseManager::getAdParent()->state().banner.visible;
}

bool cardShown()
{
    return AdvertiseManager::getAdParent()->state().interstitial.open;
}

// The whole manager on its real threads: from application start through the
// ad-loading screen and the home screen to the process's exit.
bool bannerDrawn()
{
    for (const engine::Node* child : engine::Director::getInstance().overlay().children()) {
        if (dynamic_cast<const HouseAdsBannerStrip*>(child) != nullptr) {
            return true;
        }
    }
    return false;
}

TEST(AdvertiseManager, RunsTheAdsFromStartToExit)
{
    engine::HeadlessRunner runner;
    engine::Director::getInstance().runScene(engine::Scene::create());
    AdvertiseManager* const ads = AdvertiseManager::getInstance();
    ads->setTickInterval(testTick);
    ads->initialize();
    ASSERT_NE(ads->sdk(), nullptr);
    ads->sdk()->waitIdle(); // banner and interstitial loaded

    // The worker ticks at once and then every tick; past one more tick nothing may
    // show before the ads are enabled.
    ads->waitForTicks(1);
    ads->showInterstitialImage();
    ads->sdk()->waitIdle();
    EXPECT_FALSE(bannerShown());
    EXPECT_FALSE(cardShown());

    ads->updateEnable();
    EXPECT_TRUE(becomes(runner, bannerShown));
    runner.step();
    EXPECT_TRUE(bannerDrawn());
    ads->showInterstitialImage();
    EXPECT_TRUE(becomes(runner, cardShown));

    // With the worker asleep for an hour, shutdown still returns: it wakes the worker
    // on the stop flag rather than waiting the tick out (a fault here hangs the test).
    ads->setTickInterval(std::chrono::hours(1));
    ads->waitForTicks(1);
    ads->shutdown();
    ads->setTickInterval(AdvertiseManager::TickInterval);
    EXPECT_EQ(ads->sdk(), nullptr);
    EXPECT_EQ(HouseAdsAd::liveCount(), 0);
    EXPECT_FALSE(bannerShown());
    runner.step();
    EXPECT_FALSE(bannerDrawn());
}

} // namespace

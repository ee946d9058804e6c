#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "ads/AdvertiseManager.h"
#include "ads/sdk/HouseAdsAd.h"
#include "ads/sdk/HouseAdsBannerStrip.h"
#include "platform/Director.h"
#include "platform/HeadlessRunner.h"
#include "platform/Scene.h"

namespace {

using Clock = std::chrono::steady_clock;

// Runs frames for up to a few worker ticks until the real threads have brought
// the condition about.
bool becomes(engine::HeadlessRunner& runner, const std::function<bool()>& condition)
{
    const auto deadline = Clock::now() + 4 * AdvertiseManager::TickInterval;
    while (!condition()) {
        if (Clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        runner.step();
    }
    return true;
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
    ads->initialize();
    ASSERT_NE(ads->sdk(), nullptr);
    ads->sdk()->waitIdle(); // banner and interstitial loaded

    // The worker ticks at once and then every second; past one more tick nothing
    // may show before the ads are enabled.
    std::this_thread::sleep_for(AdvertiseManager::TickInterval + std::chrono::milliseconds(200));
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

    const auto start = Clock::now();
    ads->shutdown();
    EXPECT_LT(Clock::now() - start, AdvertiseManager::TickInterval);
    EXPECT_EQ(ads->sdk(), nullptr);
    EXPECT_EQ(HouseAdsAd::liveCount(), 0);
    EXPECT_FALSE(bannerShown());
    runner.step();
    EXPECT_FALSE(bannerDrawn());
}

} // namespace

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "ads/AdvertiseManager.h"
#include "ads/sdk/HouseAdsAd.h"

namespace {

using Clock = std::chrono::steady_clock;

// Waits up to a few worker ticks for what the real threads should bring about.
bool becomes(const std::function<bool()>& condition)
{
    const auto deadline = Clock::now() + 4 * AdvertiseManager::TickInterval;
    while (!condition()) {
        if (Clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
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
TEST(AdvertiseManager, RunsTheAdsFromStartToExit)
{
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
    EXPECT_TRUE(becomes(bannerShown));
    ads->showInterstitialImage();
    EXPECT_TRUE(becomes(cardShown));

    const auto start = Clock::now();
    ads->shutdown();
    EXPECT_LT(Clock::now() - start, AdvertiseManager::TickInterval);
    EXPECT_EQ(ads->sdk(), nullptr);
    EXPECT_EQ(HouseAdsAd::liveCount(), 0);
    EXPECT_FALSE(bannerShown());
}

} // namespace

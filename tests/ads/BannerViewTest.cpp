/*
 * Drives a BannerView by hand against an SDK whose steps can be made to fail, checking when the
 * banner shows, when a failure is retried and that the SDK's banner goes with the view.
 * Completions are waited for after each tick, so the countdown can be compared exactly. Tests that
 * need a fault in place before init() build the view on a plain AdsTestbed; the others use
 * BannerBed.
 */
#include <gtest/gtest.h>

#include "AdsTestbed.h"
#include "ads/BannerView.h"
#include "ads/sdk/HouseAdsAd.h"

namespace {

using Step = HouseAdsFaults::Step;

// The banner as the worker thread drives it: one update() per tick, with every SDK
// completion of a tick back before the next one.
struct BannerBed : AdsTestbed {
    BannerBed() { banner.init("banner-unit"); settle(); }

    // Hides the base's two-argument ticks(), hence the qualified call.
    void ticks(const int count) { AdsTestbed::ticks(banner, count); }

    // Being a member of the derived struct, it is built after the base's sdk and screen and
    // destroyed before them.
    BannerView banner{sdk, &screen};
};

TEST(BannerView, StaysHiddenUntilTheAdsAreEnabledEvenWhenLoaded)
{
    BannerBed bed;
    ASSERT_TRUE(bed.banner.isLoaded());
    bed.ticks(5);
    EXPECT_FALSE(bed.banner.isShown());
    EXPECT_FALSE(bed.bannerOnScreen());

    bed.banner.setEnable(true);
    bed.ticks(1);
    EXPECT_TRUE(bed.banner.isShown());
    EXPECT_TRUE(bed.bannerOnScreen());
    EXPECT_TRUE(bed.screen.state().banner.atTop);
}

TEST(BannerView, AFailedInitialisationOrLoadIsRebuiltSixtyTicksLaterAndShown)
{
    for (const Step step : {Step::BannerInit, Step::BannerLoad}) {
        SCOPED_TRACE(HouseAdsFaults::name(step));
        AdsTestbed failing;
        // Not a BannerBed, whose constructor would have loaded the banner before the fault was
        // set.
        failing.fail(step);
        BannerView banner(failing.sdk, &failing.screen);
        banner.init("banner-unit");
        banner.setEnable(true);
        failing.settle();
        EXPECT_EQ(banner.retryCountdown(), BannerView::RetryTicks);
        // The failure is already in, so lifting the fault now lets the rebuild succeed.
        failing.fail(step, false);

        failing.ticks(banner, BannerView::RetryTicks - 1);
        EXPECT_FALSE(banner.isLoaded());
        EXPECT_EQ(banner.retryCountdown(), 1);

        failing.ticks(banner, 1); // the 60th tick rebuilds
        EXPECT_TRUE(banner.isLoaded());
        // The rebuild only loads; showing takes one more tick.
        EXPECT_FALSE(failing.bannerOnScreen());
        EXPECT_EQ(HouseAdsAd::liveCount(), 1); // the failed SDK banner is gone

        failing.ticks(banner, 1);
        EXPECT_TRUE(failing.bannerOnScreen());
    }
}

TEST(BannerView, AFailedShowIsRebuiltSixtyTicksLaterAndShown)
{
    BannerBed bed;
    // Set after the load has succeeded, so the show is the first step to fail.
    bed.fail(Step::BannerShow);
    bed.banner.setEnable(true);
    bed.ticks(1);
    EXPECT_FALSE(bed.bannerOnScreen());
    EXPECT_FALSE(bed.banner.isShown());
    EXPECT_EQ(bed.banner.retryCountdown(), BannerView::RetryTicks);
    bed.fail(Step::BannerShow, false);

    bed.ticks(BannerView::RetryTicks - 1);
    EXPECT_FALSE(bed.bannerOnScreen());
    bed.ticks(2); // the rebuild, then the show
    EXPECT_TRUE(bed.bannerOnScreen());
    EXPECT_TRUE(bed.banner.isShown());
}

TEST(BannerView, KeepsRetryingWhileTheNetworkKeepsFailing)
{
    AdsTestbed bed;
    bed.fail(Step::BannerLoad);
    BannerView banner(bed.sdk, &bed.screen);
    banner.init("banner-unit");
    bed.settle();
    for (int retry = 0; retry < 3; ++retry) {
        bed.ticks(banner, BannerView::RetryTicks);
        // The last tick of each round rebuilds, and that load fails before ticks() returns, so the
        // countdown is back at its full value.
        EXPECT_EQ(banner.retryCountdown(), BannerView::RetryTicks);
    }
    EXPECT_FALSE(banner.isLoaded());
}

TEST(BannerView, DeletesItsSdkBanner)
{
    {
        BannerBed bed;
        bed.banner.setEnable(true);
        bed.ticks(1);
        EXPECT_EQ(HouseAdsAd::liveCount(), 1);
    }
    // Counted after the inner block has destroyed the view.
    EXPECT_EQ(HouseAdsAd::liveCount(), 0);
}

} // namespace

/*
 * Drives an InterstitialView against an SDK whose steps can be made to fail, and checks when a
 * card reaches the screen and when the next ad is loaded. Tests that start from a loaded ad use
 * InterstitialBed, whose view is initialised and settled on construction. Tests that need a fault
 * or latency in place before init() build the view by hand on a bare AdsTestbed. Cool-down and
 * retry are counted in ticks, so a test can step exactly to the boundary.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "AdsTestbed.h"
#include "ads/InterstitialView.h"
#include "ads/sdk/HouseAdsAd.h"

namespace {

using Step = HouseAdsFaults::Step;

// The interstitial as the worker thread and the home screen drive it: one update()
// per tick, show() on entering the home screen, every SDK completion back before
// the next step.
struct InterstitialBed : AdsTestbed {
    explicit InterstitialBed(const bool enable = true)
    {
        view.setEvent([this] { ++shows; });
        view.init("interstitial-unit");
        view.setEnable(enable);
        // Loading completes asynchronously, so an isLoaded() check straight after construction
        // would race without this wait.
        settle();
    }

    void ticks(const int count) { AdsTestbed::ticks(view, count); }

    void enterHome()
    {
        view.show();
        settle();
    }

    // The player closes the card, as he would before going on.
    void closeCard() { screen.closeInterstitial(); }

    // The sdk and the screen belong to the base, which is constructed before this member and
    // destroyed after it.
    InterstitialView view{sdk, &screen};
    std::atomic<int> shows{0};
};

TEST(InterstitialView, ShowsNothingUntilTheAdsAreEnabledEvenWhenLoaded)
{
    InterstitialBed bed(false);
    ASSERT_TRUE(bed.view.isLoaded());
    bed.enterHome();
    EXPECT_EQ(bed.shows.load(), 0);
    EXPECT_FALSE(bed.cardOnScreen());
    // The refused show must not use up the ad: no tick follows that could load another for the
    // second half.
    EXPECT_TRUE(bed.view.isLoaded());

    bed.view.setEnable(true);
    bed.enterHome();
    EXPECT_EQ(bed.shows.load(), 1);
    EXPECT_TRUE(bed.cardOnScreen());
}

TEST(InterstitialView, TwoHomeEntriesWithinTheCoolDownShowAtMostOne)
{
    struct Case {
        int ticksBetween;
        int expectedShows;
    };
    // A show sets the cool-down to CoolDownTicks, so one tick fewer still blocks and the full
    // number lets the second show through. With 0 ticks there is not even an ad, since the reload
    // takes a tick.
    const Case cases[] = {
        {0, 1},
        {1, 1},
        {InterstitialView::CoolDownTicks - 1, 1},
        {InterstitialView::CoolDownTicks, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticksBetween);
        InterstitialBed bed;
        bed.enterHome();
        bed.closeCard();
        bed.ticks(c.ticksBetween);
        bed.enterHome();
        EXPECT_EQ(bed.shows.load(), c.expectedShows);
    }
}

TEST(InterstitialView, AfterAShowTheNextTickLoadsTheNextAdAndKeepsThePreviousAlive)
{
    InterstitialBed bed;
    bed.enterHome();
    EXPECT_EQ(bed.view.coolDown(), InterstitialView::CoolDownTicks);
    // A countdown of 1 means the rebuild is due at the very next tick; 0 means none is pending.
    EXPECT_EQ(bed.view.retryCountdown(), 1);
    EXPECT_FALSE(bed.view.isLoaded());

    bed.ticks(1);
    EXPECT_TRUE(bed.view.isLoaded());
    EXPECT_EQ(bed.view.retryCountdown(), 0);
    EXPECT_EQ(HouseAdsAd::liveCount(), 2); // the shown one lives until the next rebuild
    EXPECT_TRUE(bed.cardOnScreen());
}

TEST(InterstitialView, AFailedShowRetriesSixtyTicksLater)
{
    InterstitialBed bed;
    bed.fail(Step::InterstitialShow);
    bed.enterHome();
    EXPECT_EQ(bed.shows.load(), 1); // the request found an ad
    EXPECT_FALSE(bed.cardOnScreen());
    // A failed show waits the long retry instead of the one-tick reload, and starts no cool-down,
    // so the next loaded ad may show at once.
    EXPECT_EQ(bed.view.retryCountdown(), InterstitialView::RetryTicks);
    EXPECT_EQ(bed.view.coolDown(), 0);
    bed.fail(Step::InterstitialShow, false);

    bed.ticks(InterstitialView::RetryTicks - 1);
    EXPECT_FALSE(bed.view.isLoaded());
    bed.ticks(1);
    EXPECT_TRUE(bed.view.isLoaded());
    bed.enterHome();
    EXPECT_TRUE(bed.cardOnScreen());
}

TEST(InterstitialView, AFailedInitialisationOrLoadRetriesSixtyTicksLater)
{
    for (const Step step : {Step::InterstitialInit, Step::InterstitialLoad}) {
        SCOPED_TRACE(HouseAdsFaults::name(step));
        AdsTestbed failing;
        // Set before init(), which starts loading even while the ads are disabled.
        failing.fail(step);
        InterstitialView view(failing.sdk, &failing.screen);
        view.init("interstitial-unit");
        view.setEnable(true);
        failing.settle();
        EXPECT_EQ(view.retryCountdown(), InterstitialView::RetryTicks);
        failing.fail(step, false);
        failing.ticks(view, InterstitialView::RetryTicks);
        EXPECT_TRUE(view.isLoaded());
    }
}

TEST(InterstitialView, AShowWithoutAnAdButAPendingRetryRebuildsAtTheNextTick)
{
    AdsTestbed bed;
    bed.fail(Step::InterstitialLoad);
    InterstitialView view(bed.sdk, &bed.screen);
    view.init("interstitial-unit");
    view.setEnable(true);
    bed.settle();
    ASSERT_EQ(view.retryCountdown(), InterstitialView::RetryTicks);
    bed.fail(Step::InterstitialLoad, false);

    view.show();
    // The request cuts the pending countdown from RetryTicks to 1 instead of waiting it out.
    EXPECT_EQ(view.retryCountdown(), 1);
    bed.ticks(view, 1);
    EXPECT_TRUE(view.isLoaded());
}

TEST(InterstitialView, AShowWithoutAnAdOrRetryChangesNothing)
{
    AdsTestbed bed;
    bed.sdk.setLatency(std::chrono::milliseconds(200)); // still loading when the home screen asks
    InterstitialView view(bed.sdk, &bed.screen);
    view.init("interstitial-unit");
    view.setEnable(true);
    view.show();
    EXPECT_EQ(view.retryCountdown(), 0);
    bed.settle();
    EXPECT_TRUE(view.isLoaded());
    // The early request is not remembered: the ad that arrives later stays loaded and does not pop
    // up.
    EXPECT_FALSE(bed.cardOnScreen());
}

TEST(InterstitialView, DeletesTheCurrentAndThePreviousSdkInterstitial)
{
    {
        InterstitialBed bed;
        bed.enterHome();
        bed.ticks(1);
        // Proves that two ads exist, so the zero after the scope shows that both were deleted.
        ASSERT_EQ(HouseAdsAd::liveCount(), 2);
    }
    EXPECT_EQ(HouseAdsAd::liveCount(), 0);
}

} // namespace

/*
 * Exercises the ad SDK directly, without the game's own views: the order its calls need, the codes
 * they report, the thread they report on and what becomes of calls and pictures when an ad or the
 * app is destroyed. Calls only queue work, so a test issues them, waits with settle() and then
 * reads the codes kept in Outcome objects and the state of the screen. Tests about dropped calls
 * raise the latency instead, to be sure that the work is still pending.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include "AdsTestbed.h"
#include "ads/sdk/HouseAdsAd.h"
#include "ads/sdk/HouseAdsBannerView.h"
#include "ads/sdk/HouseAdsInterstitial.h"

namespace {

using Step = HouseAdsFaults::Step;

// Records what a completion reported and on which thread.
struct Outcome {
    // Keeps -1 until the completion has run. Both fields are atomic because the SDK's thread
    // writes them and the test's thread reads them.
    std::atomic<int> result{-1};
    std::atomic<bool> onCallerThread{false};

    HouseAdsCompletion completion()
    {
        // Taken when completion() is called, on the test's thread, and compared later on whichever
        // thread runs the completion.
        const auto caller = std::this_thread::get_id();
        // Holds a pointer to this Outcome, which therefore has to outlive the call; the tests wait
        // for the SDK before their outcomes go out of scope.
        return [this, caller](const int code) {
            onCallerThread.store(std::this_thread::get_id() == caller);
            // Stored last, so whoever sees a code here also sees the thread flag that belongs to
            // it.
            result.store(code);
        };
    }
};

TEST(HouseAdsSdk, BannerCallsCompleteOnTheSdkThreadAndDrawTheStrip)
{
    AdsTestbed bed;
    HouseAdsBannerView banner(bed.sdk);
    Outcome init, move, load, show, hide;
    banner.initialize(&bed.screen, "unit", HouseAdsSize::standardBanner(), init.completion());
    banner.moveTo(HouseAdsBannerView::Position::Top, move.completion());
    banner.loadAd({}, load.completion());
    banner.show(show.completion());
    // The four calls were made back to back without waiting, so their success also shows that the
    // SDK carries them out in the order given.
    bed.settle();

    for (const Outcome* outcome : {&init, &move, &load, &show}) {
        EXPECT_EQ(outcome->result.load(), HouseAdsError::None);
        EXPECT_FALSE(outcome->onCallerThread.load());
    }
    // A copy taken while the strip is up, before hide() changes the screen.
    const HouseAdsScreen::Banner strip = bed.screen.state().banner;
    EXPECT_TRUE(strip.visible);
    EXPECT_TRUE(strip.atTop);
    EXPECT_EQ(strip.size.width, 320);
    EXPECT_EQ(strip.size.height, 50);

    banner.hide(hide.completion());
    bed.settle();
    EXPECT_EQ(hide.result.load(), HouseAdsError::None);
    EXPECT_FALSE(bed.bannerOnScreen());
}

TEST(HouseAdsSdk, CallsOutOfOrderReportErrors)
{
    AdsTestbed bed;
    HouseAdsApp cold; // never initialised
    cold.setLatency(std::chrono::milliseconds(0));
    HouseAdsBannerView early(cold);
    HouseAdsBannerView unloaded(bed.sdk);
    HouseAdsInterstitial twice(bed.sdk);
    Outcome beforeAppInit, withoutParent, showUnloaded, loadUninitialised, secondInit, secondApp;

    early.initialize(&bed.screen, "unit", HouseAdsSize::standardBanner(), beforeAppInit.completion());
    HouseAdsBannerView orphan(bed.sdk);
    orphan.initialize(nullptr, "unit", HouseAdsSize::standardBanner(), withoutParent.completion());
    // Initialised but never loaded, so the show that follows has nothing to present. A null
    // completion is accepted when the result is of no interest.
    unloaded.initialize(&bed.screen, "unit", HouseAdsSize::standardBanner(), nullptr);
    unloaded.show(showUnloaded.completion());
    HouseAdsInterstitial bare(bed.sdk);
    bare.loadAd({}, loadUninitialised.completion());
    twice.initialize(&bed.screen, "unit", nullptr);
    twice.initialize(&bed.screen, "unit", secondInit.completion());
    // The testbed's constructor has already initialised this app, which makes this the second
    // time.
    bed.sdk.initialize("again", secondApp.completion());
    bed.settle();
    // cold is an app of its own, and settle() waits only for the testbed's.
    cold.waitIdle();

    EXPECT_EQ(beforeAppInit.result.load(), HouseAdsError::Uninitialized);
    EXPECT_EQ(withoutParent.result.load(), HouseAdsError::InvalidRequest);
    EXPECT_EQ(showUnloaded.result.load(), HouseAdsError::NotLoaded);
    EXPECT_EQ(loadUninitialised.result.load(), HouseAdsError::Uninitialized);
    EXPECT_EQ(secondInit.result.load(), HouseAdsError::InvalidRequest);
    EXPECT_EQ(secondApp.result.load(), HouseAdsError::InvalidRequest);
    EXPECT_FALSE(bed.bannerOnScreen());
}

TEST(HouseAdsSdk, FailingStepsReportTheirErrorCodes)
{
    struct Case {
        Step step;
        int expected;
    };
    const Case cases[] = {
        {Step::InterstitialInit, HouseAdsError::Internal},
        {Step::InterstitialLoad, HouseAdsError::NoFill},
        {Step::InterstitialShow, HouseAdsError::Internal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(HouseAdsFaults::name(c.step));
        // A new SDK for each case keeps one case's fault out of the next.
        AdsTestbed bed;
        bed.fail(c.step);
        HouseAdsInterstitial ad(bed.sdk);
        Outcome init, load, show;
        ad.initialize(&bed.screen, "unit", init.completion());
        ad.loadAd({}, load.completion());
        ad.show(show.completion());
        bed.settle();
        // The three calls are made whichever step fails; only the code of the step at fault is
        // compared.
        const int failed = c.step == Step::InterstitialInit   ? init.result.load()
                           : c.step == Step::InterstitialLoad ? load.result.load()
                                                              : show.result.load();
        EXPECT_EQ(failed, c.expected);
        EXPECT_FALSE(bed.cardOnScreen());
    }
}

TEST(HouseAdsSdk, AnInterstitialShowsOncePerLoadAndStaysUntilClosed)
{
    AdsTestbed bed;
    auto ad = std::make_unique<HouseAdsInterstitial>(bed.sdk);
    Outcome first, second;
    ad->initialize(&bed.screen, "unit", nullptr);
    ad->loadAd({}, nullptr);
    ad->show(first.completion());
    // Queued behind the first show, which uses up the one load, so this one reports NotLoaded.
    ad->show(second.completion());
    bed.settle();
    EXPECT_EQ(first.result.load(), HouseAdsError::None);
    EXPECT_EQ(second.result.load(), HouseAdsError::NotLoaded);

    // Unlike a banner's strip, an open card outlives its ad object: it belongs to the screen until
    // closeInterstitial().
    ad.reset();
    EXPECT_TRUE(bed.cardOnScreen());
    bed.screen.closeInterstitial();
    EXPECT_FALSE(bed.cardOnScreen());
}

TEST(HouseAdsSdk, NoCompletionRunsAfterItsAdObjectIsDeleted)
{
    AdsTestbed bed;
    // Long enough for both calls to be still waiting when the banner is deleted below. With the
    // testbed's latency of 0 they could complete first.
    bed.sdk.setLatency(std::chrono::milliseconds(30));
    std::atomic<int> calls{0};
    auto banner = std::make_unique<HouseAdsBannerView>(bed.sdk);
    banner->initialize(&bed.screen, "unit", HouseAdsSize::standardBanner(), [&](int) { ++calls; });
    banner->loadAd({}, [&](int) { ++calls; });
    banner.reset();
    // Waits until the SDK is idle, so a completion that was going to run would have been counted
    // by now.
    bed.settle();
    EXPECT_EQ(calls.load(), 0);
    EXPECT_EQ(HouseAdsAd::liveCount(), 0);
}

TEST(HouseAdsSdk, DeletingABannerTakesItsStripOffTheScreen)
{
    AdsTestbed bed;
    auto banner = std::make_unique<HouseAdsBannerView>(bed.sdk);
    banner->initialize(&bed.screen, "unit", HouseAdsSize::standardBanner(), nullptr);
    banner->loadAd({}, nullptr);
    banner->show(nullptr);
    bed.settle();
    ASSERT_TRUE(bed.bannerOnScreen());
    banner.reset();
    // Checked without settle(): the strip is gone by the time the destructor returns.
    EXPECT_FALSE(bed.bannerOnScreen());
}

// The process may end while calls are still on their way: stopping the SDK drops
// them, and the thread that was waiting for the first of them stops cleanly.
TEST(HouseAdsSdk, StopsWithCallsStillOnTheirWay)
{
    // Declared outside the block so that it outlives the app, whose pending completion refers to
    // it.
    std::atomic<int> calls{0};
    {
        HouseAdsApp app;
        // Against the 20 ms sleep below, this leaves the call some 480 ms from completing when the
        // app is destroyed.
        app.setLatency(std::chrono::milliseconds(500));
        app.initialize("app", [&](int) { ++calls; });
        std::this_thread::sleep_for(std::chrono::milliseconds(20)); // waiting for it now
    }
    EXPECT_EQ(calls.load(), 0);
}

TEST(HouseAdsFaults, ParsesTheBuildSettingList)
{
    struct Case {
        const char* list;
        bool accepted;
        bool bannerLoad;
        bool interstitialShow;
    };
    // Stray commas at either end are ignored. One unknown name rejects the whole list: in the last
    // case banner-load stays off although it came first and is valid.
    const Case cases[] = {
        {"", true, false, false},
        {"banner-load", true, true, false},
        {"banner-load,interstitial-show", true, true, true},
        {",interstitial-show,", true, false, true},
        {"banner-load,nonsense", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        HouseAdsFaults faults;
        EXPECT_EQ(faults.parse(c.list), c.accepted);
        EXPECT_EQ(faults.isFailing(Step::BannerLoad), c.bannerLoad);
        EXPECT_EQ(faults.isFailing(Step::InterstitialShow), c.interstitialShow);
        // No list names this step, so it must stay off in each case.
        EXPECT_FALSE(faults.isFailing(Step::AppInit));
    }
}

} // namespace

#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "ads/AdBuildSettings.h"
#include "ads/BannerView.h"
#include "ads/InterstitialView.h"
#include "ads/sdk/HouseAdsApp.h"
#include "ads/sdk/HouseAdsScreen.h"

// Starts the ads at application start and keeps them going from a worker thread
// that ticks once a second. Nothing shows until the ad-loading screen has enabled
// the ads, so the title screen stays clean.
class AdvertiseManager {
public:
    // Build settings; house ads run with them empty.
    static constexpr const char* ADMOB_APP_ID = AdBuildSettings::appId;
    static constexpr const char* ADMOB_BANNER_ID = AdBuildSettings::bannerId;
    static constexpr const char* ADMOB_INTERSTITIAL_ID = AdBuildSettings::interstitialId;
    static constexpr const char* ADMOB_REWARDED_VIDEO_ID = AdBuildSettings::rewardedVideoId; // unused: no rewarded ads

    static constexpr auto TickInterval = std::chrono::milliseconds(1000);
    // On the frame clock a tick comes every this many frames (1/60 s each).
    static constexpr long FramesPerTick = 60;

    static AdvertiseManager* getInstance();

    // The surface every ad object appears on; the game draws it (HouseAdsStage).
    static HouseAdsScreen* getAdParent();

    // Headless runs keep the ads on the frame clock: a tick every FramesPerTick
    // frames and the SDK's calls completing by the frames too, each frame's ad work
    // done before the frame is drawn, so that a run with a seed repeats frame for
    // frame, ads included. The threads stay; they take turns with the frames.
    // Before initialize().
    void useFrameClock();

    // Main thread, once at application start: starts the SDK, builds the banner and
    // the interstitial, then the worker thread.
    void initialize();

    // Switches the ads on for good.
    void updateEnable();
    bool isEnabled() const;

    // Main thread, on entering the home screen.
    void showInterstitialImage();

    // Main thread: takes the ads off the screen, stops the worker within one tick
    // and deletes the views and the SDK; afterwards initialize() may start the ads
    // again.
    void shutdown();

    // The SDK while the ads run, otherwise null.
    HouseAdsApp* sdk();

    // For tests of the real threads, which must not sleep through real seconds: the
    // worker's wait between ticks from its next wait on (TickInterval unless set),
    // and a wait until it has finished `count` more ticks.
    void setTickInterval(std::chrono::milliseconds interval);
    void waitForTicks(long count);

    ~AdvertiseManager();

private:
    AdvertiseManager() = default;

    // Does nothing: house ads need no pause of the game.
    static void onShowCoveringAd();

    // What shutdown() does but the drawing, which the engine has taken down
    // already when the process exits.
    void stopAds();
    void run();
    void tick();
    // On the frame clock, once a frame from the ads' drawing: the frame's tick, if
    // one is due, and the SDK's calls due by then, all finished on return.
    void advanceFrame();
    // Lets the worker run one tick and waits for it. Under sleepMutex.
    void runTick(std::unique_lock<std::mutex>& lock);

    HouseAdsScreen screen_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> enabled_{false};
    std::mutex sleepMutex_;
    std::condition_variable sleeper_;
    // The frame clock: frames run, ticks let go and ticks done (the last two under
    // sleepMutex).
    bool frameClock_ = false;
    long frames_ = 0;
    long ticksGranted_ = 0;
    long ticksDone_ = 0;
    std::chrono::milliseconds tickInterval_ = TickInterval;
    std::condition_variable tickDone_;
    std::unique_ptr<HouseAdsApp> app_;
    std::unique_ptr<BannerView> banner_;
    std::unique_ptr<InterstitialView> interstitial_;
    std::thread worker_;
};

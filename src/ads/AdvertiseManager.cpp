/*
 * Runs the ads from one worker thread that alternates a tick of both views with a wait under
 * sleepMutex_. In real time that wait lasts tickInterval_; on the frame clock it lasts until
 * advanceFrame grants another tick, and the frame blocks until the tick is done. Setup goes SDK,
 * views, worker; stopAds ends the worker first and the SDK last, because the views hold a
 * reference to it.
 */
#include "ads/AdvertiseManager.h"

#include "ads/sdk/HouseAdsStage.h"

namespace {

// Made when the library loads, before anything the game builds later, so that it
// is also the last to go at exit, after the engine's objects that draw the ads.
[[maybe_unused]] AdvertiseManager* const loadedInstance = AdvertiseManager::getInstance();

} // namespace

AdvertiseManager* AdvertiseManager::getInstance()
{
    static AdvertiseManager instance;
    return &instance;
}

HouseAdsScreen* AdvertiseManager::getAdParent()
{
    return &getInstance()->screen_;
}

AdvertiseManager::~AdvertiseManager()
{
    stopAds();
}

void AdvertiseManager::useFrameClock()
{
    frameClock_ = true;
}

void AdvertiseManager::initialize()
{
    if (app_) {
        return;
    }
    // An earlier stopAds leaves the flag set, and run() would then end before its first tick.
    stop_.store(false);
    app_ = std::make_unique<HouseAdsApp>();
    if (frameClock_) {
        app_->useFrameClock();
    }
    app_->initialize(ADMOB_APP_ID, nullptr);

    banner_ = std::make_unique<BannerView>(*app_, getAdParent());
    interstitial_ = std::make_unique<InterstitialView>(*app_, getAdParent());
    banner_->init(ADMOB_BANNER_ID);
    interstitial_->init(ADMOB_INTERSTITIAL_ID);
    interstitial_->setEvent(onShowCoveringAd);
    HouseAdsStage::install(getAdParent(), [this] { advanceFrame(); });

    frames_ = 0;
    std::unique_lock lock(sleepMutex_);
    // One tick counts as granted from the start, since run() ticks before it first waits.
    ticksGranted_ = 1;
    ticksDone_ = 0;
    worker_ = std::thread([this] { run(); });
    // On the frame clock the first tick belongs to frame 0, before any frame runs.
    if (frameClock_) {
        tickDone_.wait(lock, [this] { return ticksDone_ >= ticksGranted_; });
    }
}

void AdvertiseManager::advanceFrame()
{
    if (!frameClock_ || !app_) {
        return;
    }
    ++frames_;
    if (frames_ % FramesPerTick == 0) {
        std::unique_lock lock(sleepMutex_);
        runTick(lock);
    }
    // Multiplying before dividing keeps the fraction: frame 90 gives 90 s / 60 = 1.5 s.
    app_->advanceTo(std::chrono::nanoseconds(std::chrono::seconds(frames_)) / FramesPerTick);
}

void AdvertiseManager::runTick(std::unique_lock<std::mutex>& lock)
{
    ++ticksGranted_;
    sleeper_.notify_all();
    tickDone_.wait(lock, [this] { return stop_.load() || ticksDone_ >= ticksGranted_; });
}

void AdvertiseManager::updateEnable()
{
    enabled_.store(true);
}

bool AdvertiseManager::isEnabled() const
{
    return enabled_.load();
}

void AdvertiseManager::showInterstitialImage()
{
    if (interstitial_) {
        interstitial_->show();
    }
}

void AdvertiseManager::shutdown()
{
    HouseAdsStage::uninstall();
    stopAds();
}

void AdvertiseManager::stopAds()
{
    {
        // Set under the lock, the flag cannot change between the worker's check of it and its
        // sleep, so the wake-up is not lost.
        const std::lock_guard lock(sleepMutex_);
        stop_.store(true);
    }
    sleeper_.notify_all();
    if (worker_.joinable()) {
        // tick() uses the views without a lock, so they may go only after the join.
        worker_.join();
    }
    banner_.reset();
    interstitial_.reset();
    app_.reset();
}

HouseAdsApp* AdvertiseManager::sdk()
{
    return app_.get();
}

void AdvertiseManager::setTickInterval(const std::chrono::milliseconds interval)
{
    const std::lock_guard lock(sleepMutex_);
    tickInterval_ = interval;
}

void AdvertiseManager::waitForTicks(const long count)
{
    std::unique_lock lock(sleepMutex_);
    const long target = ticksDone_ + count;
    tickDone_.wait(lock, [this, target] { return stop_.load() || ticksDone_ >= target; });
}

void AdvertiseManager::onShowCoveringAd()
{
}

void AdvertiseManager::run()
{
    std::unique_lock lock(sleepMutex_);
    while (!stop_.load()) {
        // Released during the tick, so that other threads needing sleepMutex_ do not wait for the
        // ad work.
        lock.unlock();
        tick();
        lock.lock();
        ++ticksDone_;
        tickDone_.notify_all();
        // Waking on the stop flag rather than sleeping the whole second lets the
        // game quit at once.
        if (frameClock_) {
            sleeper_.wait(lock, [this] { return stop_.load() || ticksGranted_ > ticksDone_; });
        } else {
            sleeper_.wait_for(lock, tickInterval_, [this] { return stop_.load(); });
        }
    }
}

void AdvertiseManager::tick()
{
    // Repeated on every tick, so views built by a later initialize() are enabled too: nothing here
    // clears enabled_.
    if (enabled_.load()) {
        banner_->setEnable(true);
        interstitial_->setEnable(true);
    }
    banner_->update();
    interstitial_->update();
}

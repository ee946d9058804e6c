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
    return &getInstance()->screen;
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
    if (app) {
        return;
    }
    stop.store(false);
    app = std::make_unique<HouseAdsApp>();
    if (frameClock_) {
        app->useFrameClock();
    }
    app->initialize(ADMOB_APP_ID, nullptr);

    banner = std::make_unique<BannerView>(*app, getAdParent());
    interstitial = std::make_unique<InterstitialView>(*app, getAdParent());
    banner->init(ADMOB_BANNER_ID);
    interstitial->init(ADMOB_INTERSTITIAL_ID);
    interstitial->setEvent(onShowCoveringAd);
    HouseAdsStage::install(getAdParent(), [this] { advanceFrame(); });

    frames_ = 0;
    std::unique_lock lock(sleepMutex);
    ticksGranted_ = 1;
    ticksDone_ = 0;
    worker = std::thread([this] { run(); });
    // On the frame clock the first tick belongs to frame 0, before any frame runs.
    if (frameClock_) {
        tickDone_.wait(lock, [this] { return ticksDone_ >= ticksGranted_; });
    }
}

void AdvertiseManager::advanceFrame()
{
    if (!frameClock_ || !app) {
        return;
    }
    ++frames_;
    if (frames_ % FramesPerTick == 0) {
        std::unique_lock lock(sleepMutex);
        runTick(lock);
    }
    app->advanceTo(std::chrono::nanoseconds(std::chrono::seconds(frames_)) / FramesPerTick);
}

void AdvertiseManager::runTick(std::unique_lock<std::mutex>& lock)
{
    ++ticksGranted_;
    sleeper.notify_all();
    tickDone_.wait(lock, [this] { return stop.load() || ticksDone_ >= ticksGranted_; });
}

void AdvertiseManager::updateEnable()
{
    enabled.store(true);
}

bool AdvertiseManager::isEnabled() const
{
    return enabled.load();
}

void AdvertiseManager::showInterstitialImage()
{
    if (interstitial) {
        interstitial->show();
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
        const std::lock_guard lock(sleepMutex);
        stop.store(true);
    }
    sleeper.notify_all();
    if (worker.joinable()) {
        worker.join();
    }
    banner.reset();
    interstitial.reset();
    app.reset();
}

HouseAdsApp* AdvertiseManager::sdk()
{
    return app.get();
}

void AdvertiseManager::onShowCoveringAd()
{
}

void AdvertiseManager::run()
{
    std::unique_lock lock(sleepMutex);
    while (!stop.load()) {
        lock.unlock();
        tick();
        lock.lock();
        ++ticksDone_;
        tickDone_.notify_all();
        // Waking on the stop flag rather than sleeping the whole second lets the
        // game quit at once.
        if (frameClock_) {
            sleeper.wait(lock, [this] { return stop.load() || ticksGranted_ > ticksDone_; });
        } else {
            sleeper.wait_for(lock, TickInterval, [this] { return stop.load(); });
        }
    }
}

void AdvertiseManager::tick()
{
    if (enabled.load()) {
        banner->setEnable(true);
        interstitial->setEnable(true);
    }
    banner->update();
    interstitial->update();
}

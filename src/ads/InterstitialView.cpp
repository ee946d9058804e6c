/*
 * Takes the full-screen ad through build, load, show and cool-down. Completions lead from
 * initView() to onInitialized() and onLoaded(); show() uses up the loaded ad, and onShown() starts
 * the cool-down and the countdown that lets update() build the next one. Ticks, show requests and
 * completions come on different threads and meet under the base class's lock.
 */
#include "ads/InterstitialView.h"

#include <utility>

#include "ads/sdk/HouseAdsError.h"

InterstitialView::InterstitialView(HouseAdsApp& app, HouseAdsScreen* const screen)
    : AdView(app, screen)
{
}

// The SDK objects are declared before the lock, so they are deleted after it is
// released (see AdView).
InterstitialView::~InterstitialView()
{
    std::unique_ptr<HouseAdsInterstitial> current;
    std::unique_ptr<HouseAdsInterstitial> last;
    const std::lock_guard lock(mutex_);
    disown();
    current = std::move(interstitial_);
    last = std::move(previous_);
}

void InterstitialView::setEvent(std::function<void()> event)
{
    const std::lock_guard lock(mutex_);
    showEvent_ = std::move(event);
}

void InterstitialView::update()
{
    bool rebuild = false;
    {
        const std::lock_guard lock(mutex_);
        if (!enabled_) {
            // Until the ad is enabled, neither the cool-down nor the retry countdown moves.
            return;
        }
        if (coolDownTicks_ > 0) {
            --coolDownTicks_;
        }
        // A loaded ad is kept until it is shown, however long that takes; only the cool-down goes
        // on counting.
        if (loaded_) {
            return;
        }
        rebuild = countDownRetry();
    }
    if (rebuild) {
        initView();
    }
}

void InterstitialView::show()
{
    std::function<void()> event;
    {
        const std::lock_guard lock(mutex_);
        if (!enabled_ || coolDownTicks_ >= 1) {
            return;
        }
        if (!loaded_) {
            // Zero is left alone, since a build or a show is then still under way. A pending retry
            // at 45 drops to 1, so the next update() rebuilds.
            if (countdown_ > 0) {
                countdown_ = 1;
            }
            return;
        }
        // The request itself spends the ad, so a second show() before onShown() finds nothing
        // loaded.
        loaded_ = false;
        interstitial_->show([this](const int result) { onShown(result); });
        event = showEvent_;
    }
    // Called after the lock is released, so the event may call back into this view.
    if (event) {
        event();
    }
}

std::int32_t InterstitialView::coolDown() const
{
    const std::lock_guard lock(mutex_);
    return coolDownTicks_;
}

void InterstitialView::initView()
{
    auto fresh = std::make_unique<HouseAdsInterstitial>(sdk_);
    std::unique_ptr<HouseAdsInterstitial> oldest;
    const std::lock_guard lock(mutex_);
    const std::uint64_t build = beginBuild();
    fresh->initialize(parent_, adUnitId_, [this, build](const int result) { onInitialized(build, result); });
    // The current ad moves to previous_, and the one that was there to oldest, which is destroyed
    // after the lock is released.
    oldest = std::exchange(previous_, std::exchange(interstitial_, std::move(fresh)));
}

void InterstitialView::onInitialized(const std::uint64_t build, const int result)
{
    const std::lock_guard lock(mutex_);
    if (succeeded(build, result)) {
        interstitial_->loadAd(request_, [this, build](const int loadResult) { onLoaded(build, loadResult); });
    }
}

void InterstitialView::onLoaded(const std::uint64_t build, const int result)
{
    const std::lock_guard lock(mutex_);
    if (succeeded(build, result)) {
        loaded_ = true;
        // A late failed show of the previous ad may have set a countdown during this build; left
        // standing, it would resume once this ad is shown.
        countdown_ = 0;
    }
}

// A show counts whichever ad it was: the cool-down holds even if a rebuild came first.
void InterstitialView::onShown(const int result)
{
    const std::lock_guard lock(mutex_);
    if (result != HouseAdsError::None) {
        countdown_ = RetryTicks;
        return;
    }
    coolDownTicks_ = CoolDownTicks;
    // The next ad is built at the next update and loads while the 180 ticks of cool-down run.
    countdown_ = 1;
}

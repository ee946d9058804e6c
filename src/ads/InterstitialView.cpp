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
    const std::lock_guard lock(mutex);
    disown();
    current = std::move(interstitial);
    last = std::move(previous);
}

void InterstitialView::setEvent(std::function<void()> event)
{
    const std::lock_guard lock(mutex);
    showEvent = std::move(event);
}

void InterstitialView::update()
{
    bool rebuild = false;
    {
        const std::lock_guard lock(mutex);
        if (!enabled) {
            return;
        }
        if (coolDownTicks > 0) {
            --coolDownTicks;
        }
        if (loaded) {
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
        const std::lock_guard lock(mutex);
        if (!enabled || coolDownTicks >= 1) {
            return;
        }
        if (!loaded) {
            if (countdown > 0) {
                countdown = 1;
            }
            return;
        }
        loaded = false;
        interstitial->show([this](const int result) { onShown(result); });
        event = showEvent;
    }
    if (event) {
        event();
    }
}

std::int32_t InterstitialView::coolDown() const
{
    const std::lock_guard lock(mutex);
    return coolDownTicks;
}

void InterstitialView::initView()
{
    auto fresh = std::make_unique<HouseAdsInterstitial>(sdk);
    std::unique_ptr<HouseAdsInterstitial> oldest;
    const std::lock_guard lock(mutex);
    const std::uint64_t build = beginBuild();
    fresh->initialize(parent, adUnitId, [this, build](const int result) { onInitialized(build, result); });
    oldest = std::exchange(previous, std::exchange(interstitial, std::move(fresh)));
}

void InterstitialView::onInitialized(const std::uint64_t build, const int result)
{
    const std::lock_guard lock(mutex);
    if (succeeded(build, result)) {
        interstitial->loadAd(request, [this, build](const int loadResult) { onLoaded(build, loadResult); });
    }
}

void InterstitialView::onLoaded(const std::uint64_t build, const int result)
{
    const std::lock_guard lock(mutex);
    if (succeeded(build, result)) {
        loaded = true;
        countdown = 0;
    }
}

// A show counts whichever ad it was: the cool-down holds even if a rebuild came first.
void InterstitialView::onShown(const int result)
{
    const std::lock_guard lock(mutex);
    if (result != HouseAdsError::None) {
        countdown = RetryTicks;
        return;
    }
    coolDownTicks = CoolDownTicks;
    countdown = 1;
}

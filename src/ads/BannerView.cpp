#include "ads/BannerView.h"

#include <utility>

BannerView::BannerView(HouseAdsApp& app, HouseAdsScreen* const screen)
    : AdView(app, screen)
{
}

// The SDK banners are declared before the lock, so they are deleted after it is
// released (see AdView).
BannerView::~BannerView()
{
    std::unique_ptr<HouseAdsBannerView> last;
    const std::lock_guard lock(mutex);
    disown();
    last = std::move(banner);
}

void BannerView::update()
{
    bool rebuild = false;
    {
        const std::lock_guard lock(mutex);
        if (enabled) {
            if (loaded && !shown) {
                shown = true;
                banner->show([this, build = currentBuild()](const int result) { onShown(build, result); });
            }
        } else if (shown) {
            shown = false;
            banner->hide(nullptr);
        }
        rebuild = countDownRetry();
    }
    if (rebuild) {
        initView();
    }
}

bool BannerView::isShown() const
{
    const std::lock_guard lock(mutex);
    return shown;
}

// The old banner's strip goes with it, so the new one shows as soon as it has loaded.
void BannerView::initView()
{
    auto fresh = std::make_unique<HouseAdsBannerView>(sdk);
    std::unique_ptr<HouseAdsBannerView> old;
    const std::lock_guard lock(mutex);
    const std::uint64_t build = beginBuild();
    shown = false;
    fresh->initialize(parent, adUnitId, HouseAdsSize::standardBanner(),
                      [this, build](const int result) { onInitialized(build, result); });
    old = std::exchange(banner, std::move(fresh));
}

void BannerView::onInitialized(const std::uint64_t build, const int result)
{
    const std::lock_guard lock(mutex);
    if (succeeded(build, result)) {
        banner->moveTo(HouseAdsBannerView::Position::Top, nullptr);
        banner->loadAd(request, [this, build](const int loadResult) { onLoaded(build, loadResult); });
    }
}

void BannerView::onLoaded(const std::uint64_t build, const int result)
{
    const std::lock_guard lock(mutex);
    if (succeeded(build, result)) {
        loaded = true;
    }
}

// A banner that could not be shown starts over from a new SDK banner, as any other
// failure does, rather than passing for shown.
void BannerView::onShown(const std::uint64_t build, const int result)
{
    const std::lock_guard lock(mutex);
    if (isCurrent(build) && !succeeded(build, result)) {
        shown = false;
        loaded = false;
    }
}

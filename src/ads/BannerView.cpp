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
    const std::lock_guard lock(mutex_);
    disown();
    last = std::move(banner_);
}

void BannerView::update()
{
    bool rebuild = false;
    {
        const std::lock_guard lock(mutex_);
        if (enabled_) {
            if (loaded_ && !shown_) {
                shown_ = true;
                banner_->show([this, build = currentBuild()](const int result) { onShown(build, result); });
            }
        } else if (shown_) {
            shown_ = false;
            banner_->hide(nullptr);
        }
        rebuild = countDownRetry();
    }
    if (rebuild) {
        initView();
    }
}

bool BannerView::isShown() const
{
    const std::lock_guard lock(mutex_);
    return shown_;
}

// The old banner's strip goes with it, so the new one shows as soon as it has loaded.
void BannerView::initView()
{
    auto fresh = std::make_unique<HouseAdsBannerView>(sdk_);
    std::unique_ptr<HouseAdsBannerView> old;
    const std::lock_guard lock(mutex_);
    const std::uint64_t build = beginBuild();
    shown_ = false;
    fresh->initialize(parent_, adUnitId_, HouseAdsSize::standardBanner(),
                      [this, build](const int result) { onInitialized(build, result); });
    old = std::exchange(banner_, std::move(fresh));
}

void BannerView::onInitialized(const std::uint64_t build, const int result)
{
    const std::lock_guard lock(mutex_);
    if (succeeded(build, result)) {
        banner_->moveTo(HouseAdsBannerView::Position::Top, nullptr);
        banner_->loadAd(request_, [this, build](const int loadResult) { onLoaded(build, loadResult); });
    }
}

void BannerView::onLoaded(const std::uint64_t build, const int result)
{
    const std::lock_guard lock(mutex_);
    if (succeeded(build, result)) {
        loaded_ = true;
    }
}

// A banner that could not be shown starts over from a new SDK banner, as any other
// failure does, rather than passing for shown.
void BannerView::onShown(const std::uint64_t build, const int result)
{
    const std::lock_guard lock(mutex_);
    if (isCurrent(build) && !succeeded(build, result)) {
        shown_ = false;
        loaded_ = false;
    }
}

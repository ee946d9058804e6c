#include "ads/AdView.h"

#include "ads/sdk/HouseAdsError.h"

AdView::AdView(HouseAdsApp& app, HouseAdsScreen* const screen)
    : sdk(app)
    , parent(screen)
{
}

HouseAdsRequest AdView::getAdRequest()
{
    return {};
}

void AdView::init(const std::string& id)
{
    {
        const std::lock_guard lock(mutex);
        adUnitId = id;
        request = getAdRequest();
    }
    initView();
}

void AdView::setEnable(const bool enable)
{
    const std::lock_guard lock(mutex);
    enabled = enable;
}

bool AdView::isLoaded() const
{
    const std::lock_guard lock(mutex);
    return loaded;
}

std::int32_t AdView::retryCountdown() const
{
    const std::lock_guard lock(mutex);
    return countdown;
}

bool AdView::countDownRetry()
{
    if (countdown < 1) {
        return false;
    }
    --countdown;
    return countdown == 0;
}

std::uint64_t AdView::beginBuild()
{
    loaded = false;
    return ++builds;
}

std::uint64_t AdView::currentBuild() const
{
    return builds;
}

bool AdView::isCurrent(const std::uint64_t build) const
{
    return build == builds;
}

bool AdView::succeeded(const std::uint64_t build, const int result)
{
    if (!isCurrent(build)) {
        return false;
    }
    if (result != HouseAdsError::None) {
        countdown = RetryTicks;
        return false;
    }
    return true;
}

void AdView::disown()
{
    ++builds;
}

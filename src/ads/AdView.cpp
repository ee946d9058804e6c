/*
 * Tells the newest SDK object from the ones it replaced and counts down to a retry. beginBuild()
 * numbers each object, its completions bring the number back, and succeeded() turns a stale one
 * away before it can touch the countdown.
 */
#include "ads/AdView.h"

#include "ads/sdk/HouseAdsError.h"

AdView::AdView(HouseAdsApp& app, HouseAdsScreen* const screen)
    : sdk_(app)
    , parent_(screen)
{
}

HouseAdsRequest AdView::getAdRequest()
{
    return {};
}

void AdView::init(const std::string& id)
{
    {
        const std::lock_guard lock(mutex_);
        adUnitId_ = id;
        request_ = getAdRequest();
    }
    // initView() takes the same mutex, which is not recursive, so the lock must be released first.
    initView();
}

void AdView::setEnable(const bool enable)
{
    const std::lock_guard lock(mutex_);
    enabled_ = enable;
}

bool AdView::isLoaded() const
{
    const std::lock_guard lock(mutex_);
    return loaded_;
}

std::int32_t AdView::retryCountdown() const
{
    const std::lock_guard lock(mutex_);
    return countdown_;
}

bool AdView::countDownRetry()
{
    // Zero means that no retry is pending. From 60, the 60th call returns true.
    if (countdown_ < 1) {
        return false;
    }
    --countdown_;
    return countdown_ == 0;
}

std::uint64_t AdView::beginBuild()
{
    loaded_ = false;
    return ++builds_;
}

std::uint64_t AdView::currentBuild() const
{
    return builds_;
}

bool AdView::isCurrent(const std::uint64_t build) const
{
    return build == builds_;
}

bool AdView::succeeded(const std::uint64_t build, const int result)
{
    if (!isCurrent(build)) {
        return false;
    }
    if (result != HouseAdsError::None) {
        countdown_ = RetryTicks;
        return false;
    }
    return true;
}

void AdView::disown()
{
    ++builds_;
}

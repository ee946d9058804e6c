/*
 * Runs work under the same mutex that cut() takes, so cut() cannot return halfway through it.
 */
#include "ads/sdk/HouseAdsLifeline.h"

void HouseAdsLifeline::run(const std::function<void()>& work)
{
    const std::lock_guard lock(mutex_);
    if (alive_) {
        work();
    }
}

void HouseAdsLifeline::cut()
{
    const std::lock_guard lock(mutex_);
    alive_ = false;
}

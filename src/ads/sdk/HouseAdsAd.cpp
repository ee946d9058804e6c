/*
 * Turns each ad call into a task for the SDK's thread and ties it to the life of its ad object.
 * The calls nest: completeInitialized() wraps the work in a check of the object, the form with a
 * step adds the fault check around that, and the plain complete() posts the result.
 */
#include "ads/sdk/HouseAdsAd.h"

#include "ads/sdk/HouseAdsError.h"

std::atomic<int> HouseAdsAd::live{0};

HouseAdsAd::HouseAdsAd(HouseAdsApp& app)
    : sdk_(app)
{
    ++live;
}

HouseAdsAd::~HouseAdsAd()
{
    retire();
    --live;
}

int HouseAdsAd::liveCount()
{
    return live.load();
}

void HouseAdsAd::complete(Work work, HouseAdsCompletion done)
{
    // The task shares ownership of the lifeline, so it can still consult it after the ad object is
    // gone.
    sdk_.post([line = lifeline_, work = std::move(work), done = std::move(done)] {
        line->run([&] {
            const int result = work();
            if (done) {
                done(result);
            }
        });
    });
}

void HouseAdsAd::complete(const HouseAdsFaults::Step step, const int failure, Work work,
                          HouseAdsCompletion done)
{
    complete([&faults = sdk_.faults(), step, failure, work = std::move(work)] {
        // Looked up when the task runs, not when the call is made. A failing step skips its work,
        // so the object's state stays as it was.
        return faults.isFailing(step) ? failure : work();
    }, std::move(done));
}

void HouseAdsAd::completeInitialized(const HouseAdsFaults::Step step, const int failure, Work work,
                                     HouseAdsCompletion done)
{
    complete(step, failure, [this, work = std::move(work)] {
        return initialized_ ? work() : HouseAdsError::Uninitialized;
    }, std::move(done));
}

int HouseAdsAd::attach(HouseAdsScreen* const parent)
{
    if (!sdk_.isInitialized()) {
        return HouseAdsError::Uninitialized;
    }
    if (initialized_ || parent == nullptr) {
        return HouseAdsError::InvalidRequest;
    }
    screen_ = parent;
    initialized_ = true;
    return HouseAdsError::None;
}

int HouseAdsAd::loadCreative()
{
    creative_ = sdk_.nextCreative();
    loaded_ = true;
    return HouseAdsError::None;
}

void HouseAdsAd::retire()
{
    lifeline_->cut();
}

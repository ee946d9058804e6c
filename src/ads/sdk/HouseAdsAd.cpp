#include "ads/sdk/HouseAdsAd.h"

#include "ads/sdk/HouseAdsError.h"

std::atomic<int> HouseAdsAd::live{0};

HouseAdsAd::HouseAdsAd(HouseAdsApp& app)
    : sdk(app)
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
    sdk.post([line = lifeline, work = std::move(work), done = std::move(done)] {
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
    complete([&faults = sdk.faults(), step, failure, work = std::move(work)] {
        return faults.isFailing(step) ? failure : work();
    }, std::move(done));
}

void HouseAdsAd::completeInitialized(const HouseAdsFaults::Step step, const int failure, Work work,
                                     HouseAdsCompletion done)
{
    complete(step, failure, [this, work = std::move(work)] {
        return initialized ? work() : HouseAdsError::Uninitialized;
    }, std::move(done));
}

int HouseAdsAd::attach(HouseAdsScreen* const parent)
{
    if (!sdk.isInitialized()) {
        return HouseAdsError::Uninitialized;
    }
    if (initialized || parent == nullptr) {
        return HouseAdsError::InvalidRequest;
    }
    screen = parent;
    initialized = true;
    return HouseAdsError::None;
}

int HouseAdsAd::loadCreative()
{
    creative = sdk.nextCreative();
    loaded = true;
    return HouseAdsError::None;
}

void HouseAdsAd::retire()
{
    lifeline->cut();
}

/*
 * Queues the initialisation, load and show of a full-screen ad as work for the SDK's thread. A
 * load hands the chosen creative to the screen ahead of time, and a show opens that same creative
 * and uses it up.
 */
#include "ads/sdk/HouseAdsInterstitial.h"

#include "ads/sdk/HouseAdsError.h"

using Step = HouseAdsFaults::Step;

HouseAdsInterstitial::HouseAdsInterstitial(HouseAdsApp& app)
    : HouseAdsAd(app)
{
}

// An open card stays until the player closes it, even when its ad object is gone.
HouseAdsInterstitial::~HouseAdsInterstitial()
{
    // Waiting work holds a plain pointer to this object, so it is cut off while the object is
    // still whole.
    retire();
}

void HouseAdsInterstitial::initialize(HouseAdsScreen* const parent, const std::string& /*adUnitId*/,
                                      HouseAdsCompletion done)
{
    // Runs only after the latency, so the parent must still exist then.
    complete(Step::InterstitialInit, HouseAdsError::Internal, [this, parent] { return attach(parent); },
             std::move(done));
}

void HouseAdsInterstitial::loadAd(const HouseAdsRequest& /*request*/, HouseAdsCompletion done)
{
    completeInitialized(Step::InterstitialLoad, HouseAdsError::NoFill, [this] {
        const int result = loadCreative();
        if (result == HouseAdsError::None) {
            screen_->loadInterstitial(creative_);
        }
        return result;
    }, std::move(done));
}

void HouseAdsInterstitial::show(HouseAdsCompletion done)
{
    completeInitialized(Step::InterstitialShow, HouseAdsError::Internal, [this] {
        if (!loaded_) {
            return HouseAdsError::NotLoaded;
        }
        // Cleared before the card opens: a second show without a new load ends in NotLoaded.
        loaded_ = false;
        screen_->openInterstitial(creative_);
        return HouseAdsError::None;
    }, std::move(done));
}

#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "ads/sdk/HouseAdsApp.h"
#include "ads/sdk/HouseAdsCompletion.h"
#include "ads/sdk/HouseAdsFaults.h"
#include "ads/sdk/HouseAdsLifeline.h"
#include "ads/sdk/HouseAdsScreen.h"

// What every ad object shares: its calls do their work on the SDK's thread and
// report there. The state of a derived ad object is touched only by that work, so
// it needs no lock; its destructor cuts the lifeline first, and from then on no
// work or completion of it runs.
class HouseAdsAd {
public:
    virtual ~HouseAdsAd();

    HouseAdsAd(const HouseAdsAd&) = delete;
    HouseAdsAd& operator=(const HouseAdsAd&) = delete;

    // Ad objects alive in the process, to prove that nothing leaks.
    static int liveCount();

protected:
    // Does the call's part on the SDK's thread and returns its result code.
    using Work = std::function<int()>;

    explicit HouseAdsAd(HouseAdsApp& sdk);

    // After the latency: what the work returns, then the completion, if any.
    void complete(Work work, HouseAdsCompletion done);

    // The same, but the step reports the failure code while it is set to fail.
    void complete(HouseAdsFaults::Step step, int failure, Work work, HouseAdsCompletion done);

    // The same for a call that needs the object initialised (Uninitialized otherwise).
    void completeInitialized(HouseAdsFaults::Step step, int failure, Work work,
                             HouseAdsCompletion done);

    // The work of an initialisation: Uninitialized before the app has initialised,
    // InvalidRequest without a parent or a second time.
    int attach(HouseAdsScreen* parent);

    // The work of a load: the next house creative.
    int loadCreative();

    // Every derived destructor calls this before touching its own state.
    void retire();

    HouseAdsApp& sdk_;
    HouseAdsScreen* screen_ = nullptr;
    int creative_ = 0;
    bool initialized_ = false;
    bool loaded_ = false;

private:
    std::shared_ptr<HouseAdsLifeline> lifeline_ = std::make_shared<HouseAdsLifeline>();
    static std::atomic<int> live;
};

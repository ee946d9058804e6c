#pragma once

#include <cstdint>
#include <mutex>
#include <string>

#include "ads/sdk/HouseAdsApp.h"
#include "ads/sdk/HouseAdsRequest.h"
#include "ads/sdk/HouseAdsScreen.h"

// What the banner and the interstitial share: their ad unit and request, the
// enabled and loaded flags and the retry countdown. The worker thread, the main
// thread and the SDK's thread all reach this state, so it sits behind one lock;
// SDK objects are deleted outside it, since deleting one waits for a completion
// of it that may be waiting for the lock.
class AdView {
public:
    // Updates (about a second each) from a failure to the rebuild that retries.
    static constexpr std::int32_t RetryTicks = 60;

    virtual ~AdView() = default;

    AdView(const AdView&) = delete;
    AdView& operator=(const AdView&) = delete;

    // Keeps the ad-unit ID and the request, then builds the SDK object.
    void init(const std::string& id);

    void setEnable(bool enable);

    bool isLoaded() const;
    std::int32_t retryCountdown() const;

    // What every ad load asks for: nothing in particular.
    static HouseAdsRequest getAdRequest();

protected:
    // The SDK and the screen the ad appears on; both outlive the view.
    AdView(HouseAdsApp& sdk, HouseAdsScreen* parent);

    // Replaces the SDK object with a new one and starts initialising it.
    virtual void initView() = 0;

    // The following need the lock held.

    // One update of the retry countdown: true when it has just run out.
    bool countDownRetry();

    // A new SDK object is being built: it has no ad yet. Returns its build number,
    // which its completions carry.
    std::uint64_t beginBuild();

    // The build number of the SDK object built last, for its completions.
    std::uint64_t currentBuild() const;

    // The completion comes from the SDK object built last: what a replaced one
    // reports is ignored.
    bool isCurrent(std::uint64_t build) const;

    // Whether a step of the SDK object built last succeeded. Its failure schedules
    // the rebuild RetryTicks updates later.
    bool succeeded(std::uint64_t build, int result);

    // No completion still on its way belongs to the view any more.
    void disown();

    HouseAdsApp& sdk_;
    HouseAdsScreen* const parent_;

    mutable std::mutex mutex_;
    std::string adUnitId_;
    HouseAdsRequest request_;
    std::int32_t countdown_ = 0;
    bool enabled_ = false;
    bool loaded_ = false;

private:
    std::uint64_t builds_ = 0;
};

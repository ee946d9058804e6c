#pragma once

#include <atomic>
#include <chrono>
#include <string>

#include "ads/sdk/HouseAdsCompletion.h"
#include "ads/sdk/HouseAdsDispatcher.h"
#include "ads/sdk/HouseAdsFaults.h"

// The house-ads SDK of one process: initialised once with the application's ID, it
// owns the thread on which every ad object's calls complete. It must outlive every
// ad object made with it.
class HouseAdsApp {
public:
    // How long a call takes before it completes, like a round trip to an ad server.
    static constexpr std::chrono::milliseconds DefaultLatency{120};

    // The failing steps start as the build setting QUILLAMO_ADS_FAULTS lists them,
    // or the environment variable of that name when it is set: scripted test runs
    // step frames far faster than the clock the ads keep, so they turn the ads off.
    HouseAdsApp();

    HouseAdsApp(const HouseAdsApp&) = delete;
    HouseAdsApp& operator=(const HouseAdsApp&) = delete;

    // Any ID is accepted: house ads need no account. A second call fails with
    // InvalidRequest.
    void initialize(const std::string& appId, HouseAdsCompletion done);

    // Only meaningful on the SDK's thread, where the initialisation completes.
    bool isInitialized() const;

    HouseAdsFaults& faults();
    const HouseAdsFaults& faults() const;
    void setLatency(std::chrono::milliseconds latency);

    // Runs the task on the SDK's thread after the latency.
    void post(HouseAdsDispatcher::Task task);

    // Returns once every call made so far has completed, with what they set off.
    void waitIdle();

    // Calls complete by the frame clock that advanceTo moves instead of the wall
    // clock (see HouseAdsDispatcher). Before initialize().
    void useFrameClock();
    void advanceTo(HouseAdsDispatcher::Clock::duration elapsed);

    // The next ad in the rotation of the house creatives.
    int nextCreative();

private:
    HouseAdsFaults failures_;
    std::atomic<std::chrono::milliseconds::rep> latencyMs_{DefaultLatency.count()};
    std::atomic<bool> initialized_{false};
    std::atomic<bool> initializing_{false};
    std::atomic<int> creatives_{0};
    // Last: the thread stops before the state its tasks use goes away.
    HouseAdsDispatcher dispatcher_;
};

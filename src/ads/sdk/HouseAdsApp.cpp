/*
 * Gives the ad objects one queue for delayed work, along with the settings and counters that work
 * consults. Calls go through post(), which reads the latency at that moment and hands the task to
 * the dispatcher. The flags, the latency and the creative counter are atomic, so they need no
 * lock.
 */
#include "ads/sdk/HouseAdsApp.h"

#include <cstdio>
#include <cstdlib>

#include "ads/sdk/HouseAdsError.h"

#ifndef QUILLAMO_ADS_FAULTS
#define QUILLAMO_ADS_FAULTS ""
#endif

HouseAdsApp::HouseAdsApp()
{
    const char* const environment = std::getenv("QUILLAMO_ADS_FAULTS");
    // Only an unset variable falls back to the build setting; one that is set but empty replaces
    // it.
    const char* const list = environment != nullptr ? environment : QUILLAMO_ADS_FAULTS;
    if (!failures_.parse(list)) {
        std::fprintf(stderr, "house ads: QUILLAMO_ADS_FAULTS names an unknown step: \"%s\"\n", list);
    }
}

void HouseAdsApp::initialize(const std::string& /*appId*/, HouseAdsCompletion done)
{
    // The exchange gives false to one caller alone, even if two race. A first call that fails
    // still uses up the turn, and later ones get InvalidRequest.
    const bool first = !initializing_.exchange(true);
    post([this, first, done = std::move(done)] {
        int result = HouseAdsError::None;
        if (!first) {
            result = HouseAdsError::InvalidRequest;
        } else if (failures_.isFailing(HouseAdsFaults::Step::AppInit)) {
            result = HouseAdsError::Internal;
        } else {
            initialized_.store(true);
        }
        if (done) {
            done(result);
        }
    });
}

bool HouseAdsApp::isInitialized() const
{
    return initialized_.load();
}

HouseAdsFaults& HouseAdsApp::faults()
{
    return failures_;
}

const HouseAdsFaults& HouseAdsApp::faults() const
{
    return failures_;
}

void HouseAdsApp::setLatency(const std::chrono::milliseconds latency)
{
    latencyMs_.store(latency.count());
}

void HouseAdsApp::post(HouseAdsDispatcher::Task task)
{
    dispatcher_.post(std::chrono::milliseconds(latencyMs_.load()), std::move(task));
}

void HouseAdsApp::waitIdle()
{
    dispatcher_.waitIdle();
}

void HouseAdsApp::useFrameClock()
{
    dispatcher_.useFrameClock();
}

void HouseAdsApp::advanceTo(const HouseAdsDispatcher::Clock::duration elapsed)
{
    dispatcher_.advanceTo(elapsed);
}

int HouseAdsApp::nextCreative()
{
    // Returns the value before the increment, so loads receive 0, 1, 2 and so on.
    return creatives_.fetch_add(1);
}

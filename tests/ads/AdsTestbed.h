#pragma once

#include <chrono>

#include "ads/sdk/HouseAdsApp.h"
#include "ads/sdk/HouseAdsError.h"
#include "ads/sdk/HouseAdsScreen.h"

// An initialised SDK whose calls complete at once on its own thread, and the
// screen its ads appear on. A test makes the calls, then settle() waits for every
// completion, so it decides exactly what has come back before the next tick.
struct AdsTestbed {
    AdsTestbed()
    {
        sdk.faults().parse(""); // whatever the build or the environment says
        sdk.setLatency(std::chrono::milliseconds(0));
        sdk.initialize("test-app", nullptr);
        settle();
    }

    void settle() { sdk.waitIdle(); }

    // Ticks of the worker thread on a view, each one's completions back before the next.
    template <typename View>
    void ticks(View& view, const int count)
    {
        for (int i = 0; i < count; ++i) {
            view.update();
            settle();
        }
    }

    void fail(const HouseAdsFaults::Step step, const bool failing = true)
    {
        sdk.faults().setFailing(step, failing);
    }

    bool bannerOnScreen() const { return screen.state().banner.visible; }
    bool cardOnScreen() const { return screen.state().interstitial.open; }

    HouseAdsScreen screen;
    HouseAdsApp sdk;
};

#pragma once

#include <cstdint>
#include <mutex>

#include "ads/sdk/HouseAdsSize.h"

// The surface the house ads appear on: the parent of every ad object. The SDK's
// thread writes what should be on screen; the game's main thread reads it once a
// frame and draws it (HouseAdsStage), so no engine node is ever touched from the
// SDK's side.
class HouseAdsScreen {
public:
    struct Banner {
        bool visible = false;
        bool atTop = true;
        HouseAdsSize size;
        int creative = 0;
    };

    struct Interstitial {
        bool open = false;
        int creative = 0;
        // The creative loaded and not shown yet (-1: none): its card can be made
        // before it opens.
        int loaded = -1;
    };

    struct State {
        Banner banner;
        Interstitial interstitial;
        // Grows with every change, so the drawing side rebuilds only when needed.
        std::uint64_t revision = 0;
    };

    // The banner strip of this ad object, where and how it is to be drawn.
    void showBanner(const void* owner, const Banner& banner);

    // Takes the strip away if this ad object is the one that put it there.
    void hideBanner(const void* owner);

    // An interstitial ad loaded `creative`, to be opened later.
    void loadInterstitial(int creative);
    void openInterstitial(int creative);

    // The player closed the card.
    void closeInterstitial();

    State state() const;

private:
    mutable std::mutex mutex_;
    State current_;
    const void* bannerOwner_ = nullptr;
};

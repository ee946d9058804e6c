#pragma once

#include <functional>
#include <memory>

#include "ads/AdView.h"
#include "ads/sdk/HouseAdsInterstitial.h"

// The full-screen ad shown on entering the home screen. The worker thread enables
// and updates it once a second and the main thread asks it to show. After a show
// it cools down for CoolDownTicks updates and the next ad is built and loaded at
// the next update; failures are retried RetryTicks updates later by a rebuild.
class InterstitialView : public AdView {
public:
    static constexpr std::int32_t CoolDownTicks = 180;

    InterstitialView(HouseAdsApp& sdk, HouseAdsScreen* parent);
    // Deletes the current and the previous SDK interstitial.
    ~InterstitialView() override;

    // Called after each show request that found a loaded ad, on the caller's thread.
    void setEvent(std::function<void()> event);

    // One tick of the worker thread: cool down, count the retry down.
    void update();

    // Shows the loaded ad when enabled and cooled down; without an ad but with a
    // retry pending, brings the rebuild forward to the next update.
    void show();

    std::int32_t coolDown() const;

private:
    void initView() override;
    void onInitialized(std::uint64_t build, int result);
    void onLoaded(std::uint64_t build, int result);
    void onShown(int result);

    std::int32_t coolDownTicks_ = 0;
    std::function<void()> showEvent_;
    std::unique_ptr<HouseAdsInterstitial> interstitial_;
    // The one shown last stays alive until the next rebuild: its show may still be
    // completing.
    std::unique_ptr<HouseAdsInterstitial> previous_;
};

#pragma once

#include <memory>

#include "ads/AdView.h"
#include "ads/sdk/HouseAdsBannerView.h"

// The banner at the top of the screen. The worker thread enables and updates it
// once a second; a failed initialisation, load or show is retried by rebuilding
// the SDK banner RetryTicks updates later, for ever. Once shown it stays shown.
class BannerView : public AdView {
public:
    BannerView(HouseAdsApp& sdk, HouseAdsScreen* parent);
    // Deletes the SDK banner; no completion of it runs afterwards.
    ~BannerView() override;

    // One tick of the worker thread: show or hide, count the retry down.
    void update();

    bool isShown() const;

private:
    void initView() override;
    void onInitialized(std::uint64_t build, int result);
    void onLoaded(std::uint64_t build, int result);
    void onShown(std::uint64_t build, int result);

    bool shown_ = false;
    std::unique_ptr<HouseAdsBannerView> banner_;
};

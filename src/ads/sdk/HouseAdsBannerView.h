#pragma once

#include <string>

#include "ads/sdk/HouseAdsAd.h"
#include "ads/sdk/HouseAdsRequest.h"
#include "ads/sdk/HouseAdsScreen.h"
#include "ads/sdk/HouseAdsSize.h"

// A banner strip of house ads, full width at the top or the bottom of its parent
// screen. Each call completes on the SDK's thread.
class HouseAdsBannerView : public HouseAdsAd {
public:
    enum class Position { Top, Bottom };

    explicit HouseAdsBannerView(HouseAdsApp& sdk);
    // Takes its strip off the screen.
    ~HouseAdsBannerView() override;

    // Fails with Uninitialized before the app has initialised, with InvalidRequest
    // without a parent, for an empty size or a second time. House ads serve every
    // ad unit alike; the ID only names the placement.
    void initialize(HouseAdsScreen* parent, const std::string& adUnitId, HouseAdsSize size,
                    HouseAdsCompletion done);

    void moveTo(Position position, HouseAdsCompletion done);

    // Picks the next house banner; a failing load reports NoFill.
    void loadAd(const HouseAdsRequest& request, HouseAdsCompletion done);

    // Fails with NotLoaded before an ad was loaded.
    void show(HouseAdsCompletion done);
    void hide(HouseAdsCompletion done);

private:
    // Puts the strip as it now is on the screen, if it is showing.
    void refresh() const;

    HouseAdsSize size_;
    Position position_ = Position::Top;
    bool visible_ = false;
};

#pragma once

#include <string>

#include "ads/sdk/HouseAdsAd.h"
#include "ads/sdk/HouseAdsRequest.h"
#include "ads/sdk/HouseAdsScreen.h"

// A full-screen house ad card over the game, which the player closes. One loaded
// ad shows once; load again for the next. Each call completes on the SDK's thread.
class HouseAdsInterstitial : public HouseAdsAd {
public:
    explicit HouseAdsInterstitial(HouseAdsApp& sdk);
    ~HouseAdsInterstitial() override;

    // Fails with Uninitialized before the app has initialised, with InvalidRequest
    // without a parent or a second time.
    void initialize(HouseAdsScreen* parent, const std::string& adUnitId, HouseAdsCompletion done);

    // Picks the next house card; a failing load reports NoFill.
    void loadAd(const HouseAdsRequest& request, HouseAdsCompletion done);

    // Opens the card; completes once it is on the screen. NotLoaded without an ad.
    void show(HouseAdsCompletion done);
};

#include "ads/sdk/HouseAdsBannerView.h"

#include "ads/sdk/HouseAdsError.h"

using Step = HouseAdsFaults::Step;

HouseAdsBannerView::HouseAdsBannerView(HouseAdsApp& app)
    : HouseAdsAd(app)
{
}

HouseAdsBannerView::~HouseAdsBannerView()
{
    retire();
    if (screen != nullptr) {
        screen->hideBanner(this);
    }
}

void HouseAdsBannerView::initialize(HouseAdsScreen* const parent, const std::string& /*adUnitId*/,
                                    const HouseAdsSize bannerSize, HouseAdsCompletion done)
{
    complete(Step::BannerInit, HouseAdsError::Internal, [this, parent, bannerSize] {
        if (!bannerSize.isValid()) {
            return HouseAdsError::InvalidRequest;
        }
        size = bannerSize;
        return attach(parent);
    }, std::move(done));
}

void HouseAdsBannerView::moveTo(const Position where, HouseAdsCompletion done)
{
    complete([this, where] {
        if (!initialized) {
            return HouseAdsError::Uninitialized;
        }
        position = where;
        refresh();
        return HouseAdsError::None;
    }, std::move(done));
}

void HouseAdsBannerView::loadAd(const HouseAdsRequest& /*request*/, HouseAdsCompletion done)
{
    completeInitialized(Step::BannerLoad, HouseAdsError::NoFill, [this] {
        const int result = loadCreative();
        refresh();
        return result;
    }, std::move(done));
}

void HouseAdsBannerView::show(HouseAdsCompletion done)
{
    completeInitialized(Step::BannerShow, HouseAdsError::Internal, [this] {
        if (!loaded) {
            return HouseAdsError::NotLoaded;
        }
        visible = true;
        refresh();
        return HouseAdsError::None;
    }, std::move(done));
}

void HouseAdsBannerView::hide(HouseAdsCompletion done)
{
    completeInitialized(Step::BannerShow, HouseAdsError::Internal, [this] {
        visible = false;
        screen->hideBanner(this);
        return HouseAdsError::None;
    }, std::move(done));
}

void HouseAdsBannerView::refresh() const
{
    if (visible) {
        screen->showBanner(this, {true, position == Position::Top, size, creative});
    }
}

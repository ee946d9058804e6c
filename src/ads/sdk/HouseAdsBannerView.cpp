/*
 * Turns the calls on a banner ad object into changes of the shared screen state. Each call hands
 * the base class a lambda with the work and the caller's completion, and what the lambda returns
 * is its result code. Size, position, creative and visibility are kept here; refresh() pushes them
 * to the screen together, so moving or loading while hidden only changes what the next show()
 * displays.
 */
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
    if (screen_ != nullptr) {
        // The screen ignores this when another view has put up its strip since.
        screen_->hideBanner(this);
    }
}

void HouseAdsBannerView::initialize(HouseAdsScreen* const parent, const std::string& /*adUnitId*/,
                                    const HouseAdsSize bannerSize, HouseAdsCompletion done)
{
    complete(Step::BannerInit, HouseAdsError::Internal, [this, parent, bannerSize] {
        if (!bannerSize.isValid()) {
            return HouseAdsError::InvalidRequest;
        }
        size_ = bannerSize;
        return attach(parent);
    }, std::move(done));
}

void HouseAdsBannerView::moveTo(const Position where, HouseAdsCompletion done)
{
    complete([this, where] {
        if (!initialized_) {
            return HouseAdsError::Uninitialized;
        }
        position_ = where;
        refresh();
        return HouseAdsError::None;
    }, std::move(done));
}

void HouseAdsBannerView::loadAd(const HouseAdsRequest& /*request*/, HouseAdsCompletion done)
{
    completeInitialized(Step::BannerLoad, HouseAdsError::NoFill, [this] {
        const int result = loadCreative();
        // Runs whatever the load returned; a strip already showing is sent again with the current
        // creative_.
        refresh();
        return result;
    }, std::move(done));
}

void HouseAdsBannerView::show(HouseAdsCompletion done)
{
    completeInitialized(Step::BannerShow, HouseAdsError::Internal, [this] {
        if (!loaded_) {
            return HouseAdsError::NotLoaded;
        }
        visible_ = true;
        refresh();
        return HouseAdsError::None;
    }, std::move(done));
}

void HouseAdsBannerView::hide(HouseAdsCompletion done)
{
    completeInitialized(Step::BannerShow, HouseAdsError::Internal, [this] {
        // loaded_ stays as it is, so show() can bring the strip back without another load.
        visible_ = false;
        screen_->hideBanner(this);
        return HouseAdsError::None;
    }, std::move(done));
}

void HouseAdsBannerView::refresh() const
{
    if (visible_) {
        screen_->showBanner(this, {true, position_ == Position::Top, size_, creative_});
    }
}

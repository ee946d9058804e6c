#include "ads/sdk/HouseAdsScreen.h"

void HouseAdsScreen::showBanner(const void* const owner, const Banner& banner)
{
    const std::lock_guard lock(mutex);
    bannerOwner = owner;
    current.banner = banner;
    current.banner.visible = true;
    ++current.revision;
}

void HouseAdsScreen::hideBanner(const void* const owner)
{
    const std::lock_guard lock(mutex);
    if (owner != bannerOwner) {
        return;
    }
    bannerOwner = nullptr;
    current.banner.visible = false;
    ++current.revision;
}

void HouseAdsScreen::openInterstitial(const int creative)
{
    const std::lock_guard lock(mutex);
    current.interstitial = {true, creative};
    ++current.revision;
}

void HouseAdsScreen::closeInterstitial()
{
    const std::lock_guard lock(mutex);
    if (current.interstitial.open) {
        current.interstitial.open = false;
        ++current.revision;
    }
}

HouseAdsScreen::State HouseAdsScreen::state() const
{
    const std::lock_guard lock(mutex);
    return current;
}

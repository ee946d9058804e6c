/*
 * Keeps one shared ad state behind a mutex: the writers change it and raise its revision, and
 * state() returns a copy made under the same lock, so a reader never sees half a change.
 */
#include "ads/sdk/HouseAdsScreen.h"

void HouseAdsScreen::showBanner(const void* const owner, const Banner& banner)
{
    const std::lock_guard lock(mutex_);
    bannerOwner_ = owner;
    current_.banner = banner;
    current_.banner.visible = true;
    ++current_.revision;
}

void HouseAdsScreen::hideBanner(const void* const owner)
{
    const std::lock_guard lock(mutex_);
    // Another owner's showBanner() may have taken the strip over since; a late hide from the
    // earlier owner then changes nothing.
    if (owner != bannerOwner_) {
        return;
    }
    bannerOwner_ = nullptr;
    current_.banner.visible = false;
    ++current_.revision;
}

void HouseAdsScreen::loadInterstitial(const int creative)
{
    const std::lock_guard lock(mutex_);
    current_.interstitial.loaded = creative;
    ++current_.revision;
}

void HouseAdsScreen::openInterstitial(const int creative)
{
    const std::lock_guard lock(mutex_);
    // Opening also resets `loaded` to -1, whichever creative was waiting there.
    current_.interstitial = {true, creative, -1};
    ++current_.revision;
}

void HouseAdsScreen::closeInterstitial()
{
    const std::lock_guard lock(mutex_);
    if (current_.interstitial.open) {
        current_.interstitial.open = false;
        ++current_.revision;
    }
}

HouseAdsScreen::State HouseAdsScreen::state() const
{
    const std::lock_guard lock(mutex_);
    return current_;
}

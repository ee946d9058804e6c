#pragma once

// Size of a banner in the ad's own units; the screen scales it to full width.
struct HouseAdsSize {
    int width = 320;
    int height = 50;

    // The standard phone banner.
    static constexpr HouseAdsSize standardBanner() { return {320, 50}; }

    bool isValid() const { return width > 0 && height > 0; }
};

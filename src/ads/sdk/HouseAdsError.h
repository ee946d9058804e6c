#pragma once

// Result codes of every house-ads call, as the completion reports them: 0 is
// success, anything else an error the caller may retry.
struct HouseAdsError {
    static constexpr int None = 0;
    static constexpr int Uninitialized = 1;  // the app or the ad object was not initialised
    static constexpr int InvalidRequest = 2; // bad arguments, or a second initialisation
    static constexpr int NoFill = 3;         // no ad to serve for this request
    static constexpr int NotLoaded = 4;      // show without a loaded ad
    static constexpr int Internal = 5;       // the serving side failed
};

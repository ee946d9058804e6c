#pragma once

// The build hands the ad IDs in as macros named like AdvertiseManager's constants.
// Their values are taken here and the macros removed, so that the constants can
// carry those names. Without the build's values the IDs are empty, which house
// ads accept.
#ifndef ADMOB_APP_ID
#define ADMOB_APP_ID ""
#endif
#ifndef ADMOB_BANNER_ID
#define ADMOB_BANNER_ID ""
#endif
#ifndef ADMOB_INTERSTITIAL_ID
#define ADMOB_INTERSTITIAL_ID ""
#endif
#ifndef ADMOB_REWARDED_VIDEO_ID
#define ADMOB_REWARDED_VIDEO_ID ""
#endif

namespace AdBuildSettings {

inline constexpr const char* appId = ADMOB_APP_ID;
inline constexpr const char* bannerId = ADMOB_BANNER_ID;
inline constexpr const char* interstitialId = ADMOB_INTERSTITIAL_ID;
inline constexpr const char* rewardedVideoId = ADMOB_REWARDED_VIDEO_ID;

} // namespace AdBuildSettings

#undef ADMOB_APP_ID
#undef ADMOB_BANNER_ID
#undef ADMOB_INTERSTITIAL_ID
#undef ADMOB_REWARDED_VIDEO_ID

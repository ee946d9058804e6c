#pragma once

#include <array>
#include <atomic>
#include <string>

// Which steps of the SDK fail on purpose. Tests switch them at will; the build
// setting QUILLAMO_ADS_FAULTS (or the environment variable of that name) gives the
// start values, so that a whole game can be played against a failing ad network.
// Read on the SDK's thread, written anywhere.
class HouseAdsFaults {
public:
    enum class Step {
        AppInit,
        BannerInit,
        BannerLoad,
        BannerShow,
        InterstitialInit,
        InterstitialLoad,
        InterstitialShow,
    };
    static constexpr int StepCount = 7;

    // Every step succeeds.
    HouseAdsFaults() = default;

    void setFailing(Step step, bool failing);
    bool isFailing(Step step) const;

    // A comma-separated list of step names ("banner-load,interstitial-show"); every
    // listed step fails, the others succeed. False, and nothing changed, when a name
    // is unknown.
    bool parse(const std::string& list);

    static const char* name(Step step);

private:
    std::array<std::atomic<bool>, StepCount> failing_{};
};

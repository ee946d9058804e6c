/*
 * Holds one atomic flag per SDK step, so steps can be switched on one thread and read on another
 * without a lock. The enum values serve as indexes into both the flags and the names.
 */
#include "ads/sdk/HouseAdsFaults.h"

#include <sstream>

namespace {

// In the order of Step, since name() and parse() match names to steps by position.
constexpr std::array<const char*, HouseAdsFaults::StepCount> StepNames = {
    "app-init",          "banner-init",       "banner-load",       "banner-show",
    "interstitial-init", "interstitial-load", "interstitial-show",
};

int indexOf(const HouseAdsFaults::Step step)
{
    return static_cast<int>(step);
}

} // namespace

void HouseAdsFaults::setFailing(const Step step, const bool fails)
{
    failing_[indexOf(step)].store(fails);
}

bool HouseAdsFaults::isFailing(const Step step) const
{
    return failing_[indexOf(step)].load();
}

bool HouseAdsFaults::parse(const std::string& list)
{
    std::array<bool, StepCount> listed{};
    std::istringstream names(list);
    std::string word;
    while (std::getline(names, word, ',')) {
        // Stray commas are skipped, and an empty list clears every flag. Spaces are not trimmed,
        // so a name with a space before it counts as unknown.
        if (word.empty()) {
            continue;
        }
        bool known = false;
        for (int i = 0; i < StepCount; ++i) {
            if (word == StepNames[i]) {
                listed[i] = known = true;
            }
        }
        if (!known) {
            return false;
        }
    }
    for (int i = 0; i < StepCount; ++i) {
        failing_[i].store(listed[i]);
    }
    return true;
}

const char* HouseAdsFaults::name(const Step step)
{
    return StepNames[indexOf(step)];
}

/*
 * Moves shown towards target: calcPlus fixes the step, and each update adds it, cut off at target.
 */
#include "rules/DisplayScore.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

void DisplayScore::calcPlus(const unsigned frames)
{
    if (target == shown) {
        return;
    }
    const long long perFrames = frames == 0 ? 1 : frames;
    const long long gap = std::llabs(static_cast<long long>(target) - shown);
    // A gap of 100 over 30 frames gives step 3, so 34 updates.
    step = gap < perFrames ? 1 : static_cast<int>(std::min(gap / perFrames, static_cast<long long>(INT_MAX)));
}

void DisplayScore::update()
{
    if (step > 0) {
        shown = static_cast<int>(std::min(static_cast<long long>(shown) + step, static_cast<long long>(target)));
    }
}

#include <gtest/gtest.h>

#include <chrono>

#include "platform/draw/SpareTime.h"

namespace {

using engine::SpareTime;
using namespace std::chrono_literals;

// Counted by estimates, a frame's allowance is spent by the work that fits and only
// by it: what would pass the end waits, and smaller work after it may still fit.
TEST(SpareTimeTest, ByEstimatesSpendsOnlyWhatFits)
{
    SpareTime spare = SpareTime::byEstimates(6ms);
    struct Case {
        std::chrono::milliseconds cost;
        bool fits;
        bool overAfter;
    };
    const Case cases[] = {{4ms, true, false}, {3ms, false, false}, {2ms, true, true}, {1ms, false, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(spare.take(c.cost), c.fits) << c.cost.count() << " ms";
        EXPECT_EQ(spare.over(), c.overAfter) << c.cost.count() << " ms";
    }
}

TEST(SpareTimeTest, OnTheClockGoesByTheEnd)
{
    const auto now = SpareTime::Clock::now();
    SpareTime gone = SpareTime::until(now - 1ms);
    EXPECT_TRUE(gone.over());
    EXPECT_FALSE(gone.take(0ms));
    SpareTime plenty = SpareTime::until(now + 1h);
    EXPECT_FALSE(plenty.over());
    EXPECT_TRUE(plenty.take(1ms));
    EXPECT_TRUE(plenty.take(1ms)) << "the clock, not the estimates, is what is spent";
    EXPECT_FALSE(plenty.take(2h));
}

}  // namespace

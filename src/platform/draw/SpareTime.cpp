/*
 * Tells whether work still fits in a frame, either against a deadline on the clock or against an
 * allowance that take() draws down.
 */
#include "platform/draw/SpareTime.h"

namespace engine {

SpareTime::SpareTime(const bool estimated, const Clock::time_point end, const Clock::duration allowance)
    : estimated_(estimated), end_(end), left_(allowance)
{
}

SpareTime SpareTime::until(const Clock::time_point end)
{
    return {false, end, Clock::duration::zero()};
}

SpareTime SpareTime::byEstimates(const Clock::duration allowance)
{
    return {true, Clock::time_point{}, allowance};
}

bool SpareTime::over() const
{
    return estimated_ ? left_ <= Clock::duration::zero() : Clock::now() >= end_;
}

bool SpareTime::take(const Clock::duration cost)
{
    // Nothing is subtracted here: the work itself moves the clock towards end_.
    if (!estimated_) {
        return Clock::now() + cost <= end_;
    }
    if (cost > left_) {
        return false;
    }
    left_ -= cost;
    return true;
}

}  // namespace engine

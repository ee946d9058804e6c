#include "records/DailyClock.h"

#include <chrono>
#include <cstdint>
#include <optional>

namespace {

std::optional<CalendarDay>& fixedDay()
{
    static std::optional<CalendarDay> day;
    return day;
}

} // namespace

CalendarDay DailyClock::today()
{
    if (fixedDay()) {
        return *fixedDay();
    }
    // The system clock counts Unix time, whose days are exactly 86400 seconds long.
    const auto days = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    const auto number = static_cast<std::int32_t>(days.time_since_epoch().count());
    // A clock set before 1970 plays the first day rather than none.
    return CalendarDay::fromNumber(number).value_or(CalendarDay{});
}

void DailyClock::fix(const CalendarDay& day)
{
    fixedDay() = day;
}

void DailyClock::release()
{
    fixedDay().reset();
}

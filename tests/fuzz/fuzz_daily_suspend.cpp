// DailySuspend::LoadDay of any body stored as the daily snapshot's day: a day of the
// calendar, or false with the output untouched.
#include <cstddef>
#include <cstdint>

#include "FuzzStore.h"
#include "records/DailySuspend.h"
#include "rules/CalendarDay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::storeBody("DAILY_SUSPEND_DAY", data, size);
    std::int32_t day = -12345;
    if (DailySuspend::LoadDay(day)) {
        fuzz::require(CalendarDay::fromNumber(day).has_value());
    } else {
        fuzz::require(day == -12345);
    }
    return 0;
}

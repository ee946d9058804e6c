// DailyRecords::Load of any body stored under the daily challenge's key: no days, or
// days in order, each in the calendar and played at least once.
#include <cstddef>
#include <cstdint>

#include "FuzzStore.h"
#include "records/DailyRecords.h"
#include "rules/CalendarDay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::storeBody(DailyRecords::Key, data, size);
    const DailyRecords records = DailyRecords::Load();
    fuzz::require(records.days().size() <= DailyRecords::MaxDays);
    std::int32_t previous = -1;
    for (const DailyRecords::Day& day : records.days()) {
        fuzz::require(day.number > previous && CalendarDay::fromNumber(day.number) && day.attempts > 0);
        previous = day.number;
    }
    if (!records.days().empty()) {
        records.streak(records.days().back().number);
    }
    return 0;
}

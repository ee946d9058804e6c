#pragma once

#include <cstdint>

#include "records/SuspendData.h"

// The snapshot of a daily game left in play, kept apart from the ordinary games'
// snapshot of each mode, so that pausing one kind of game never overwrites the
// other: "DAILY_SUSPEND" holds the snapshot in SuspendData's body, and
// "DAILY_SUSPEND_DAY" a record body with the day (CalendarDay::number) it belongs
// to. Both are written in one batch of the store.
class DailySuspend {
public:
    // False when the store could not keep them (the older pair then stays).
    static bool Save(std::int32_t day, const SuspendData::State& state);
    // True with both outputs filled when the pair reads whole and the snapshot is of
    // the daily game's condition; on false neither has changed.
    static bool Load(std::int32_t& day, SuspendData::State& state);
    // The day of the stored snapshot; false when there is none or it is damaged.
    static bool LoadDay(std::int32_t& day);
    static bool Remove();
};

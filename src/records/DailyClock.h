#pragma once

#include "rules/CalendarDay.h"

// Which day it is for the daily challenge: the system clock's date in UTC, so that a
// day's board is the same day for every player wherever he lives. The host's --date
// and the tests fix it, so a scripted run or a test knows what "today" is.
class DailyClock {
public:
    static CalendarDay today();
    // From now on today() is `day`.
    static void fix(const CalendarDay& day);
    // Back to the system clock.
    static void release();
};

#pragma once

#include <cstdint>

#include "platform/base/Size.h"

namespace engine {
class Node;
}

class DailyRecords;

// One month of the daily challenge on a panel: the month's name, the weekdays'
// heads, and a cell per day, Sunday first; a day played is filled and shows its best
// points, today is framed, the days to come are faint. Cells are named "day_D" and
// the best inside one "day_best", for whoever looks them up.
class DailyCalendar {
public:
    static engine::Node* create(const engine::Size& size, int year, int month, const DailyRecords& records,
                                std::int32_t today);

    // Where the month's name sits on the panel, from its top; the screen sets its
    // month arrows beside it.
    static constexpr float headingDrop = 72.0f;
};

#pragma once

#include <cstdint>

#include "condition/GameCondition.h"

// Whether the game to play next, or being played, is the daily challenge, and of
// which day. The daily screen sets the day before it builds the game scene, the
// game selection clears it before an ordinary game; the game scene reads it to seed
// the day's lines and to keep the game's snapshot and records apart. Main thread only.
class DailyCondition {
public:
    static constexpr std::int32_t NoDay = -1;

    // CalendarDay::number of the daily game's day, or NoDay for an ordinary game.
    static std::int32_t day;

    static bool isDaily() { return day != NoDay; }

    // Every daily game is the same: a standard game on normal, cleared after 100 lines.
    static GameCondition condition();
};

#pragma once

#include <string>

#include "rules/CalendarDay.h"
#include "ui/Text.h"

// The captions of the daily challenge, in both languages, and its dates written out
// from the game's own tables of month and weekday names (no locale is asked, so a
// date reads the same on every machine).
class DailyText {
public:
    static const Text title;
    static const Text homeIcon;
    static const Text todayBest;
    static const Text notPlayed;
    static const Text streak;
    // "%d": the number of days.
    static const Text streakOneDay;
    static const Text streakDays;
    // "%s": the number of attempts, already formatted.
    static const Text attempts;
    static const Text oneAttempt;
    static const Text play;
    static const Text playAgain;
    // Said after the date: the day changes at midnight UTC.
    static const Text utc;
    static const Text exportReplay;
    static const Text replaySaved;
    static const Text replayNotSaved;

    // "Friday, 1 January 2027" / "2027年1月1日（金）".
    static std::string longDate(const CalendarDay& day);
    // "January 2027" / "2027年1月".
    static std::string month(int year, int month);
    // The one- or two-letter name of weekday 0 (Sunday) to 6 in the calendar's head.
    static const char* weekdayInitial(int weekday);
};

#pragma once

#include <cstdint>
#include <optional>
#include <string>

// A day of the proleptic Gregorian calendar, as the daily challenge counts days: in
// UTC, numbered from 1970-01-01 (day 0) so that the next day is always one more.
// Pure arithmetic on whole numbers, the same on every platform and in every locale.
class CalendarDay {
public:
    // 1970-01-01.
    constexpr CalendarDay() = default;
    // Null for a date that does not exist (2027-02-29, month 13) or lies outside
    // the years 1970 to 9999.
    static std::optional<CalendarDay> of(int year, int month, int day);
    // Null unless the number is one of the days of(...) accepts.
    static std::optional<CalendarDay> fromNumber(std::int32_t number);
    // "YYYY-MM-DD" exactly (ten characters); null for anything else.
    static std::optional<CalendarDay> parse(const std::string& text);

    static int daysInMonth(int year, int month);

    int year() const { return year_; }
    int month() const { return month_; }
    int day() const { return day_; }
    std::int32_t number() const;
    // 0 for Sunday to 6 for Saturday.
    int weekday() const;
    // "YYYY-MM-DD".
    std::string text() const;

    bool operator==(const CalendarDay&) const = default;

    static constexpr int FirstYear = 1970;
    static constexpr int LastYear = 9999;

private:
    constexpr CalendarDay(int year, int month, int day) : year_(year), month_(month), day_(day) {}

    int year_ = FirstYear;
    int month_ = 1;
    int day_ = 1;
};

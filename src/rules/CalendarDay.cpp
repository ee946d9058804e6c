/*
 * Converts between calendar dates and day numbers with integer arithmetic alone. Dates from
 * outside enter through of, fromNumber or parse, which give null for anything out of range, so the
 * other methods can rely on a valid day from 1970 on.
 */
#include "rules/CalendarDay.h"

#include <cstdio>

namespace {

bool isLeapYear(const int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Days from 1970-01-01 to the given civil date, and back: the usual era-based
// conversion (400-year eras of 146097 days, the year taken to start in March so
// that the leap day is the last day of a year).
std::int32_t daysFromCivil(int year, const int month, const int day)
{
    // January and February belong to the year that began the March before.
    year -= month <= 2 ? 1 : 0;
    const int era = year / 400;
    const int yearOfEra = year - era * 400;
    // Counts months from March as 0; (153 * m + 2) / 5 is the number of days before month m: 0 for
    // March, 31 for April, 61 for May.
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 719468 is the count for 1970-01-01 itself: era 4 gives 584388 and the day of the era is
    // 135080, so the result is 0.
    return era * 146097 + dayOfEra - 719468;
}

} // namespace

int CalendarDay::daysInMonth(const int year, const int month)
{
    static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        // A length of 0 makes of() refuse any day of a month that does not exist.
        return 0;
    }
    return lengths[month - 1] + (month == 2 && isLeapYear(year) ? 1 : 0);
}

std::optional<CalendarDay> CalendarDay::of(const int year, const int month, const int day)
{
    if (year < FirstYear || year > LastYear || day < 1 || day > daysInMonth(year, month)) {
        return std::nullopt;
    }
    return CalendarDay(year, month, day);
}

std::optional<CalendarDay> CalendarDay::fromNumber(const std::int32_t number)
{
    static const std::int32_t last = daysFromCivil(LastYear, 12, 31);
    if (number < 0 || number > last) {
        return std::nullopt;
    }
    const int z = number + 719468;
    const int era = z / 146097;
    const int dayOfEra = z - era * 146097;
    // Takes out the leap days before dividing. The last day of an era, 146096, becomes 145999 and
    // so year 399, not 400.
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    // Shifted months 10 and 11 are January and February, which belong to the next calendar year.
    const int month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    const int year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return CalendarDay(year, month, day);
}

std::optional<CalendarDay> CalendarDay::parse(const std::string& text)
{
    // The length is tested first, so the fixed positions read below exist.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const auto digits = [&text](const std::size_t from, const std::size_t count, int& value) {
        value = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9') {
                return false;
            }
            value = value * 10 + (text[i] - '0');
        }
        return true;
    };
    int year = 0;
    int month = 0;
    int day = 0;
    if (!digits(0, 4, year) || !digits(5, 2, month) || !digits(8, 2, day)) {
        return std::nullopt;
    }
    return of(year, month, day);
}

std::int32_t CalendarDay::number() const
{
    return daysFromCivil(year_, month_, day_);
}

int CalendarDay::weekday() const
{
    // 1970-01-01 was a Thursday.
    return static_cast<int>((number() + 4) % 7);
}

std::string CalendarDay::text() const
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year_, month_, day_);
    return text;
}

/*
 * Pins down how calendar dates, day numbers and seeds correspond. A date is parsed or built into a
 * day, the day gives its number, weekday and text, and the seed is computed from the day. Fixed
 * rows catch a change in the values themselves, while a sweep over consecutive numbers catches
 * gaps, repeats and shared seeds. The remaining tests cover the edges: malformed or impossible
 * dates, the first and last day numbers, and month lengths.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "rules/CalendarDay.h"
#include "rules/DailySeed.h"

namespace {

struct KnownDay {
    // Parsed and also compared with the day's own text, so it must be in the exact form text()
    // writes, zeros included.
    const char* text;
    // Days since 1970-01-01, which is 0; 2024-02-29 is 19782 and the next day 19783.
    std::int32_t number;
    int weekday;  // 0 Sunday
    std::uint32_t seed;
};

// Worked out apart from the game, from the mixing its header documents: if one of
// these moves, every player's board of that day has moved.
const KnownDay knownDays[] = {
    {"1970-01-01", 0, 4, 0xAF8BDC10u},
    {"2000-02-29", 11016, 2, 0xE75AEE5Au},
    {"2024-02-29", 19782, 4, 0x33333007u},
    {"2024-03-01", 19783, 5, 0x897700DAu},
    {"2026-12-31", 20818, 4, 0xB6BFF5FDu},
    {"2027-01-01", 20819, 5, 0xE9CF100Du},
    {"2027-01-31", 20849, 0, 0x5C07D11Bu},
    {"2027-02-01", 20850, 1, 0x62F79859u},
    {"2027-02-28", 20877, 0, 0xD47C2B1Au},
    {"2027-03-01", 20878, 1, 0x47AA194Eu},
    {"2100-02-28", 47540, 0, 0xD6A0292Bu},
    {"2100-03-01", 47541, 1, 0x8DBB7E42u},
    {"9999-12-31", 2932896, 5, 0x3B4D7966u},
};

TEST(DailySeed, KnownDaysHaveTheirNumbersWeekdaysAndSeeds)
{
    for (const KnownDay& known : knownDays) {
        SCOPED_TRACE(known.text);
        const std::optional<CalendarDay> day = CalendarDay::parse(known.text);
        // Ends the whole test on an empty result, so the dereferences below never see one.
        ASSERT_TRUE(day);
        EXPECT_EQ(day->number(), known.number);
        EXPECT_EQ(day->weekday(), known.weekday);
        EXPECT_EQ(day->text(), known.text);
        EXPECT_EQ(DailySeed::of(*day), known.seed);
        const std::optional<CalendarDay> back = CalendarDay::fromNumber(known.number);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, *day);
    }
}

TEST(DailySeed, EveryDayOfTwoCenturiesRoundTripsAndHasASeedOfItsOwn)
{
    const std::int32_t first = CalendarDay::of(2000, 1, 1)->number();
    const std::int32_t last = CalendarDay::of(2199, 12, 31)->number();
    std::set<std::uint32_t> seeds;
    std::optional<CalendarDay> previous;
    for (std::int32_t number = first; number <= last; ++number) {
        const std::optional<CalendarDay> day = CalendarDay::fromNumber(number);
        ASSERT_TRUE(day) << number;
        ASSERT_EQ(day->number(), number);
        ASSERT_EQ(CalendarDay::parse(day->text()), day);
        // Empty on the first pass, which has no day before it to compare with.
        if (previous) {
            // The next day is the next date: the day, else the month, else the year moves on.
            const bool sameMonth = day->month() == previous->month() && day->year() == previous->year();
            // From 31 January to 1 February both sides are false: the month differs, and 1 is not
            // 32.
            ASSERT_EQ(sameMonth, day->day() == previous->day() + 1) << day->text();
            // Needed beside the check above, which would also accept a jump from 30 January to 2
            // February.
            ASSERT_EQ(day->day() == 1, !sameMonth) << day->text();
        }
        seeds.insert(DailySeed::of(*day));
        previous = day;
    }
    // The set drops duplicates, so one shared seed among the 73049 days leaves it short.
    EXPECT_EQ(seeds.size(), static_cast<std::size_t>(last - first + 1));
}

TEST(DailySeed, TwoDaysDifferAndTheSameDayRepeats)
{
    const CalendarDay day = *CalendarDay::of(2027, 1, 1);
    EXPECT_EQ(DailySeed::of(day), DailySeed::of(*CalendarDay::parse("2027-01-01")));
    EXPECT_NE(DailySeed::of(day), DailySeed::of(*CalendarDay::of(2027, 1, 2)));
    // Same month and day, another year: the year must count too.
    EXPECT_NE(DailySeed::of(day), DailySeed::of(*CalendarDay::of(2026, 1, 1)));
}

TEST(CalendarDay, RefusesDatesThatDoNotExist)
{
    const char* const refused[] = {"2027-02-29", "2100-02-29", "2027-13-01", "2027-00-10", "2027-04-31", "2027-01-00",
                                   "1969-12-31", "2027-1-01",  "2027/01/01", "20270101",   "2027-01-01 ", "",
                                   "２０２７-01-01", "2027-0a-01"};
    for (const char* text : refused) {
        EXPECT_FALSE(CalendarDay::parse(text)) << text;
    }
    // Divisible by 400, so a leap year, unlike 2100 above.
    EXPECT_TRUE(CalendarDay::parse("2000-02-29"));
    EXPECT_FALSE(CalendarDay::fromNumber(-1));
    // Day 2932896 is the last one accepted.
    EXPECT_FALSE(CalendarDay::fromNumber(CalendarDay::of(9999, 12, 31)->number() + 1));
}

TEST(CalendarDay, MonthLengths)
{
    struct Case {
        int year;
        int month;
        int days;
    };
    // Months 0 and 13 give 0 days.
    const Case cases[] = {{2027, 1, 31}, {2027, 2, 28}, {2024, 2, 29}, {2000, 2, 29}, {2100, 2, 28},
                          {2027, 4, 30}, {2027, 12, 31}, {2027, 0, 0},  {2027, 13, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(CalendarDay::daysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
    }
}

} // namespace

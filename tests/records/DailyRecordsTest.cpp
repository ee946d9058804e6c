/*
 * Checks the table of played days: how attempts fold into one entry per day, how a streak is
 * counted back from today, how many days are kept and what the store gives back. The in-memory
 * tests fill a table through addAttempt alone, while those on the DailyRecordsStore fixture also
 * pass it through the data directory. Damaged tables are made by changing or cutting the bytes of
 * a written one, and must load as no days at all. The clock test sets a fixed day that outlives
 * the call, so it has to release it again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "records/DailyClock.h"
#include "records/DailyRecords.h"
#include "records/SaveData.h"
#include "rules/CalendarDay.h"
#include "support/TempDataDir.h"

namespace {

// Takes only dates that exist in the calendar, because the result is dereferenced straight away.
std::int32_t dayOf(const int year, const int month, const int day)
{
    return CalendarDay::of(year, month, day)->number();
}

// The attempts are all alike, since a streak depends only on which days were played.
DailyRecords played(const std::vector<std::int32_t>& days)
{
    DailyRecords records;
    for (const std::int32_t day : days) {
        records.addAttempt(day, 1000, 10);
    }
    return records;
}

using DailyRecordsStore = TempDataDir;

TEST(DailyRecords, TheBestOfADayIsItsHighestScoreAndEveryAttemptCounts)
{
    DailyRecords records;
    const std::int32_t day = dayOf(2027, 1, 1);
    records.addAttempt(day, 5000, 40);
    records.addAttempt(day, 12000, 70);
    records.addAttempt(day, 9000, 100);
    records.addAttempt(day - 3, 100, 2);
    ASSERT_NE(records.find(day), nullptr);
    // The 70 comes from the same attempt as the best score of 12000; the attempt with 100 scored
    // less and only adds to the count of 3.
    EXPECT_EQ(*records.find(day), (DailyRecords::Day{day, 12000, 70, 3}));
    EXPECT_EQ(records.find(day - 1), nullptr);
    ASSERT_EQ(records.days().size(), 2u);
    // Days stand in ascending order, not in the order they were added: day - 3 came last but is
    // first.
    EXPECT_EQ(records.days()[0].number, day - 3);
}

TEST(DailyRecords, StreakCountsConsecutiveDaysOverGapsAndMonthEnds)
{
    struct Case {
        const char* name;
        std::vector<std::int32_t> days;
        std::int32_t today;
        int streak;
    };
    const std::int32_t jan31 = dayOf(2027, 1, 31);
    const std::int32_t feb1 = dayOf(2027, 2, 1);
    const std::int32_t dec31 = dayOf(2026, 12, 31);
    const std::int32_t leap = dayOf(2028, 2, 29);
    // The run is counted back from today, or from yesterday while today has no attempt. With today
    // at 1 February, playing 30 and 31 January gives 2, but playing only 30 January gives 0, as
    // both later days are missing.
    const Case cases[] = {
        {"nothing played", {}, feb1, 0},
        {"today only", {feb1}, feb1, 1},
        {"across a month's end", {jan31 - 1, jan31, feb1}, feb1, 3},
        {"across a year's end", {dec31 - 1, dec31, dec31 + 1}, dec31 + 1, 3},
        {"across a leap day", {leap - 1, leap, leap + 1}, leap + 1, 3},
        {"today not yet played keeps yesterday's", {jan31 - 1, jan31}, feb1, 2},
        {"a day missed ends it", {jan31 - 3, jan31 - 2, jan31}, feb1, 1},
        {"a gap before today", {jan31 - 5, jan31 - 4, feb1}, feb1, 1},
        {"two days missed: nothing", {jan31 - 1}, feb1, 0},
        {"only the run up to today", {jan31 - 9, jan31 - 8, jan31 - 7, jan31 - 1, jan31, feb1}, feb1, 3},
        {"days after today do not count", {feb1 + 1}, feb1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(played(c.days).streak(c.today), c.streak) << c.name;
    }
}

TEST(DailyRecords, KeepsTheNewestDaysBeyondItsLimit)
{
    DailyRecords records;
    const std::int32_t first = dayOf(2027, 1, 1);
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(DailyRecords::MaxDays) + 5; ++i) {
        records.addAttempt(first + i, 10, 1);
    }
    ASSERT_EQ(records.days().size(), DailyRecords::MaxDays);
    // Five days too many were added, so the five oldest, first to first + 4, have been dropped.
    EXPECT_EQ(records.days().front().number, first + 5);
}

TEST_F(DailyRecordsStore, SavedDaysLoadBack)
{
    DailyRecords records;
    records.addAttempt(dayOf(2026, 12, 31), 4321, 55);
    records.addAttempt(dayOf(2027, 1, 1), 98765, 100);
    // A second, lower attempt on the same day makes its stored count 2 while the best stays 98765.
    records.addAttempt(dayOf(2027, 1, 1), 100, 3);
    ASSERT_TRUE(records.Save());
    EXPECT_EQ(DailyRecords::Load().days(), records.days());
}

TEST_F(DailyRecordsStore, MissingOrBrokenValuesReadAsNoDays)
{
    EXPECT_TRUE(DailyRecords::Load().days().empty());

    // Garbage that is not even a container.
    ASSERT_TRUE(store().setBytes(DailyRecords::Key, Bytes{1, 2, 3, 4, 5}));
    EXPECT_TRUE(DailyRecords::Load().days().empty());

    DailyRecords records = played({dayOf(2027, 1, 1), dayOf(2027, 1, 2)});
    const Bytes good = records.write();
    // Sound containers around bodies that are not: every one reads as nothing.
    const auto broken = [&good](const std::size_t at, const std::uint8_t value) {
        Bytes body = good;
        body[at] = value;
        return body;
    };
    // Offsets into the written body: the version byte, then a four-byte count with its high byte
    // first, then 16 bytes for each day from offset 8. Writing 3 at count + 3 thus claims three
    // days where two follow, and 0xFF in the top byte of a day number makes it negative.
    const std::size_t version = 3;
    const std::size_t count = 4;
    const std::size_t secondDay = 8 + 16;
    const std::vector<std::pair<const char*, Bytes>> bodies = {
        {"another version", broken(version, 2)},
        {"more days than bytes", broken(count + 3, 3)},
        {"a count beyond the limit", broken(count, 0x7F)},
        {"days out of order", broken(secondDay + 3, 0)},
        {"a day before the calendar", broken(secondDay, 0xFF)},
        {"cut before the end", Bytes(good.begin(), good.end() - 6)},
        {"no days section", Bytes{0xF0, 0x01, 0xFF}},
    };
    for (const auto& [name, body] : bodies) {
        ASSERT_TRUE(SaveData::Save(DailyRecords::Key, body)) << name;
        EXPECT_TRUE(DailyRecords::Load().days().empty()) << name;
    }
    // The unchanged body loads through the same path, so the refusals above come from the damage
    // alone.
    ASSERT_TRUE(SaveData::Save(DailyRecords::Key, good));
    EXPECT_EQ(DailyRecords::Load().days().size(), 2u);
}

TEST(DailyClock, AFixedDayIsTodayUntilReleased)
{
    const CalendarDay day = *CalendarDay::of(2027, 2, 28);
    DailyClock::fix(day);
    EXPECT_EQ(DailyClock::today(), day);
    // The fixed day is shared by the whole process and would otherwise still be today for later
    // tests.
    DailyClock::release();
    // The system's day: some day after the game was written.
    EXPECT_GE(DailyClock::today().number(), CalendarDay::of(2026, 1, 1)->number());
}

} // namespace

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "records/Bytes.h"

// What the daily challenge remembers, under a key of its own ("DAILY") and apart
// from the rankings, history and totals of the ordinary games: for each day played,
// its best game (points, and the lines of that game) and how many attempts were
// finished. The streak and the calendar are read from these days.
//
// Stored as a record body (the store's checksum and scrambler around it) with one
// section: a format version byte (1), the number of days, then per day its number
// (CalendarDay::number), best points, lines and attempts, oldest day first. A body
// of another version, or with days out of order, out of the calendar or without an
// attempt, reads as no days at all.
class DailyRecords {
public:
    struct Day {
        std::int32_t number = 0;
        std::uint32_t points = 0;
        std::uint32_t lines = 0;
        std::uint32_t attempts = 0;
        bool operator==(const Day&) const = default;
    };

    static constexpr std::uint8_t Version = 1;
    // Ten years of daily play; the oldest days go first beyond that.
    static constexpr std::size_t MaxDays = 3660;

    // One finished attempt on `day`: counted, and its best when it scored more.
    void addAttempt(std::int32_t day, std::uint32_t points, std::uint32_t lines);
    // Null when `day` was not played.
    const Day* find(std::int32_t day) const;
    // Consecutive days with a finished attempt, up to `today`; while today has none
    // yet the streak up to yesterday still stands.
    int streak(std::int32_t today) const;
    // Oldest first.
    const std::vector<Day>& days() const { return days_; }

    // The stored days; none when the key is missing or its value damaged.
    static DailyRecords Load();
    // False when the store could not keep them.
    bool Save() const;

    // The body, and its reading from what SaveData::Load gives (the body followed by
    // its checksum): true with `out` replaced, or false with `out` untouched.
    Bytes write() const;
    static bool read(const Bytes& body, DailyRecords& out);

    static const char* const Key;

private:
    std::vector<Day> days_;
};

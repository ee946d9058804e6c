#pragma once

#include <array>
#include <cstdint>

// Lifetime experience to player level: 101 entries, level 0 to the end marker 100.
class ExpTable {
public:
    struct Entry {
        std::uint32_t level;
        std::int32_t span;       // experience from the previous level to this one
        std::uint32_t threshold; // total experience at which this level is reached
    };

    static constexpr int EntryCount = 101;

    static const ExpTable& getInstance();

    // The entry of the level an experience total belongs to: the first whose
    // threshold is above it; the end marker (level 100) from 503,649 on.
    Entry Find(std::uint32_t experience) const;

    // Entry 0 to EntryCount - 1; an index outside reads the nearest end.
    const Entry& getEntry(int index) const;

private:
    ExpTable();
    void Initialize();

    std::array<Entry, EntryCount> entries_{};
};

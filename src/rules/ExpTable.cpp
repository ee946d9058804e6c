/*
 * Fills the level table once, in the constructor run by the first getInstance call, and finds
 * levels by binary search over its rising thresholds.
 */
#include "rules/ExpTable.h"

#include <algorithm>
#include <limits>

namespace {

// How much more each level costs than the one before it.
int spanStep(const int level)
{
    // Spans thus grow from 1,000 at level 1 to 1,900 at level 19, 9,800 at level 98 and 9,999 at
    // level 99.
    if (level <= 18) {
        return 50;
    }
    return level <= 97 ? 100 : 199;
}

} // namespace

const ExpTable& ExpTable::getInstance()
{
    static const ExpTable table;
    return table;
}

ExpTable::ExpTable()
{
    Initialize();
}

void ExpTable::Initialize()
{
    entries_[0] = {0, 0, 0};
    int span = 1'000;
    std::uint32_t threshold = 0;
    for (int level = 1; level < EntryCount - 1; ++level) {
        threshold += static_cast<std::uint32_t>(span);
        entries_[level] = {static_cast<std::uint32_t>(level), span, threshold};
        span += spanStep(level);
    }
    entries_[EntryCount - 1] = {EntryCount - 1, 0, std::numeric_limits<std::uint32_t>::max()};
}

const ExpTable::Entry& ExpTable::getEntry(const int index) const
{
    return entries_[std::clamp(index, 0, EntryCount - 1)];
}

ExpTable::Entry ExpTable::Find(const std::uint32_t experience) const
{
    // Strictly above: a total of 999 gives level 1, 1,000 already level 2.
    const auto above = std::upper_bound(entries_.begin(), entries_.end(), experience,
                                        [](const std::uint32_t e, const Entry& entry) { return e < entry.threshold; });
    // Only the largest 32-bit total has no threshold above it.
    return above == entries_.end() ? entries_.back() : *above;
}

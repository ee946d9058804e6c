#pragma once

#include <algorithm>
#include <array>

// The levels of a game in one place: how long a level waits between new lines, how
// play climbs through them, and so how far a stored game may go.
namespace LevelTable {

// The highest level: the nightmare difficulty starts there.
constexpr int highestLevel = 21;
// Play climbs one level every linesPerLevel × level lines, up to this one.
constexpr int highestLevelByPlay = 20;
constexpr int linesPerLevel = 5;

// The wait before the next line by level, level 1 first.
constexpr std::array<int, highestLevel> lineWaits = {
    1000, 900, 800, 700, 600, 500, 500, 500, 400, 400,
    300, 300, 300, 300, 300, 200, 200, 200, 200, 200, 100,
};
// Level 1's, the longest.
constexpr int longestLineWait = lineWaits[0];

// A level outside 1..21 can only come from a damaged snapshot; it reads as the nearest one.
constexpr int lineWaitFor(int level)
{
    return lineWaits[static_cast<std::size_t>(std::clamp(level, 1, highestLevel) - 1)];
}

} // namespace LevelTable

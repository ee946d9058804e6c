#pragma once

#include <cstdint>
#include <limits>

// A count of a lifetime stops at the largest value it can be stored as: wrapping
// round would turn a player's millions into a handful.
inline std::uint32_t saturatingAdd(std::uint32_t a, std::uint32_t b)
{
    return b > std::numeric_limits<std::uint32_t>::max() - a ? std::numeric_limits<std::uint32_t>::max() : a + b;
}

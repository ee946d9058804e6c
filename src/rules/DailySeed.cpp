/*
 * Packs a date into one unsigned number and mixes its bits; the multiplications rely on unsigned
 * 32-bit wrap-around.
 */
#include "rules/DailySeed.h"

std::uint32_t DailySeed::of(const CalendarDay& day)
{
    std::uint32_t x = static_cast<std::uint32_t>(day.year()) * 10000u + static_cast<std::uint32_t>(day.month()) * 100u
                    + static_cast<std::uint32_t>(day.day());
    x ^= 0x9E3779B9u;
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x;
}

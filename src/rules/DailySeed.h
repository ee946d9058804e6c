#pragma once

#include <cstdint>

#include "rules/CalendarDay.h"

// The seed of the daily challenge's game: every player on a given UTC day gets the
// same lines, on every platform. The date is written as the whole number
// year × 10000 + month × 100 + day (20270101 for 2027-01-01), XORed with
// 0x9E3779B9 and put through a fixed 32-bit avalanche mix (xor-shift 16, × 0x7FEB352D,
// xor-shift 15, × 0x846CA68B, xor-shift 16), so neighbouring days get unrelated
// seeds. Only unsigned 32-bit arithmetic: no library hash, no locale. Changing any
// of it changes every day's board, so it stays as it is.
class DailySeed {
public:
    static std::uint32_t of(const CalendarDay& day);
};

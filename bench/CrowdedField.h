#pragma once

#include <cstdint>

#include "rules/Field.h"
#include "rules/Pavune2nd.h"

// A board as it looks late in a game: ten settled lines, rows 0 to 9 nearly full,
// and a next line waiting. The same board for every run of a seed.
inline Field crowdedField(const std::uint32_t seed)
{
    Zemlo::Pavune2nd::sharedEngine().seed(seed);
    Field field;
    field.initProc(7, 11);
    for (int line = 0; line < 11; ++line) {
        field.newLine();
        field.blkShave();
        field.blkFall();
    }
    return field;
}

/*
 * Checks that fixing the seed source makes its draws repeatable: the same fixed value restarts the
 * same run of eight seeds, a neighbouring value gives another run, and two draws in a row differ.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "rules/SeedSource.h"

namespace {

std::vector<std::uint32_t> drawSeeds(const int count)
{
    std::vector<std::uint32_t> seeds;
    for (int i = 0; i < count; ++i) {
        seeds.push_back(SeedSource::draw());
    }
    return seeds;
}

TEST(SeedSource, FixedSeedRepeatsTheSameSequence)
{
    SeedSource::fix(1234);
    const std::vector<std::uint32_t> first = drawSeeds(8);
    SeedSource::fix(1234);
    EXPECT_EQ(drawSeeds(8), first);
    SeedSource::fix(1235);
    EXPECT_NE(drawSeeds(8), first);
}

TEST(SeedSource, SuccessiveSeedsDiffer)
{
    SeedSource::fix(99);
    const std::vector<std::uint32_t> seeds = drawSeeds(2);
    EXPECT_NE(seeds[0], seeds[1]);
}

} // namespace

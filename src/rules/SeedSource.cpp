#include "rules/SeedSource.h"

#include <optional>
#include <random>

namespace {

// Engaged once a seed has been fixed; it then hands out the seeds.
std::optional<std::mt19937>& fixedSeeds()
{
    static std::optional<std::mt19937> seeds;
    return seeds;
}

} // namespace

void SeedSource::fix(const std::uint32_t seed)
{
    fixedSeeds().emplace(seed);
}

std::uint32_t SeedSource::draw()
{
    std::optional<std::mt19937>& seeds = fixedSeeds();
    if (seeds) {
        return static_cast<std::uint32_t>((*seeds)());
    }
    std::random_device device("/dev/urandom");
    return static_cast<std::uint32_t>(device());
}

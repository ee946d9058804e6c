#pragma once

#include <cstdint>

// Where every random engine of the game takes its seed. Normally each seed comes
// from the system's random device; a host option or a test can fix the seed, and
// then the seeds come repeatably from it, so whole games replay the same way.
class SeedSource {
public:
    // From now on, draw() yields the repeatable sequence that starts from this seed.
    static void fix(std::uint32_t seed);

    // One seed value for one engine.
    static std::uint32_t draw();
};

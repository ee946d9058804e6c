/*
 * Turns level, chain and removal counts into points with stateless integer arithmetic; base comes
 * first, and its result feeds the block and bonus functions.
 */
#include "rules/ResolutionPoints.h"

#include <algorithm>

namespace {

int bonusFor(const int base, const int chain, const int count, const int perBlock)
{
    if (chain < ResolutionPoints::BonusChain || count < 5) {
        return 0;
    }
    // The fifth block is the first one paid: base 100 with 6 erased gives 100 * 2 * 10 = 2000.
    return base * (count - 4) * perBlock;
}

} // namespace

int ResolutionPoints::chainFactor(const int chain)
{
    return std::clamp(chain, 1, 5);
}

int ResolutionPoints::base(const int level, const int chain)
{
    // The division truncates, so levels 1 to 5 give 1 and level 6 gives 2; level 6 at chain 3
    // yields 60.
    return ((level + 4) / 5) * 10 * chainFactor(chain);
}

int ResolutionPoints::erased(const int base, const int number)
{
    return number == 7 ? 2 * base : base;
}

int ResolutionPoints::dropped(const int base, const int number)
{
    return number == 7 ? 4 * base : 2 * base;
}

int ResolutionPoints::eraseBonus(const int base, const int chain, const int shaveCount)
{
    return bonusFor(base, chain, shaveCount, 10);
}

int ResolutionPoints::dropBonus(const int base, const int chain, const int fallCount)
{
    return bonusFor(base, chain, fallCount, 20);
}

int ResolutionPoints::allClearBonus(const int base, const int chain)
{
    return chain < BonusChain ? 0 : base * 200;
}

/*
 * Lengthens a chain, holding at Cap while best still catches up.
 */
#include "rules/Chain.h"

#include <algorithm>

void Chain::add()
{
    if (current < Cap) {
        ++current;
    }
    best = std::max(best, current);
}

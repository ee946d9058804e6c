/*
 * Moves the player's column step by step, checking each target against 0 and width before storing
 * it.
 */
#include "rules/PlayerBlock.h"

bool PlayerBlock::move(const int dx, int)
{
    const int direction = dx > 0 ? 1 : -1;
    // Widening before negating keeps the lowest int from overflowing.
    const long long steps = dx > 0 ? dx : -static_cast<long long>(dx);
    for (long long step = 0; step < steps; ++step) {
        const int next = x + direction;
        if (next < 0 || next >= width) {
            return false;
        }
        x = next;
    }
    return true;
}

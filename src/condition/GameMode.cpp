/*
 * Gives a mode its display name by using its number as a table index.
 */
#include "condition/GameMode.h"

#include "condition/DisplayNameTable.h"

const char* gameModeName(const GameMode mode)
{
    static constexpr const char* names[] = {"STANDARD", "ENDLESS", "SCORE_ATTACK", "STAGE_CLEAR"};
    return lookupDisplayName(names, static_cast<std::int32_t>(mode));
}

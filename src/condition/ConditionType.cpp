#include "condition/ConditionType.h"

#include "condition/DisplayNameTable.h"

const char* conditionTypeName(const ConditionType type)
{
    // REACH_SCORE has no display name of its own.
    static constexpr const char* names[] = {"NONE", "TURN_ZERO", "REACH_LINES", "FALLING_BLOCKS", "SEVEN_BLOCKS"};
    return lookupDisplayName(names, static_cast<std::int32_t>(type));
}

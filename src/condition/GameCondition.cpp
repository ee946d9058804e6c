/*
 * Tells known game kinds from damaged ones by range checks on the enum numbers, which holds only
 * while each enum runs without gaps.
 */
#include "condition/GameCondition.h"

static_assert(sizeof(GameCondition) == 6 * sizeof(std::int32_t), "six 32-bit fields, stored in this order");

namespace {

bool within(int value, int lowest, int highest)
{
    return value >= lowest && value <= highest;
}

bool knownType(ConditionType type)
{
    return within(static_cast<int>(type), static_cast<int>(ConditionType::NONE),
                  static_cast<int>(ConditionType::REACH_SCORE));
}

} // namespace

bool GameCondition::isKnown() const
{
    // Difficulty and the two condition values are not looked at here.
    return within(static_cast<int>(gameMode), static_cast<int>(GameMode::STANDARD),
                  static_cast<int>(GameMode::STAGE_CLEAR))
        && knownType(successCondition) && knownType(failureCondition);
}

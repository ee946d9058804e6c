/*
 * Starts the program with no daily game chosen, and builds the fixed daily condition afresh for
 * each caller.
 */
#include "condition/DailyCondition.h"

std::int32_t DailyCondition::day = DailyCondition::NoDay;

GameCondition DailyCondition::condition()
{
    GameCondition condition;
    condition.gameMode = GameMode::STANDARD;
    condition.difficulty = GameDifficulty::NORMAL;
    condition.successCondition = ConditionType::REACH_LINES;
    condition.successValue = 100;
    condition.failureCondition = ConditionType::NONE;
    condition.failureValue = 0;
    return condition;
}

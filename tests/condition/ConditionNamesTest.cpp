/*
 * Checks the name lookups of three enums and the starting level, for values inside and outside
 * their tables, and the defaults of a new GameCondition. Raw integers are cast to the enums to
 * reach the values that have no enumerator.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "condition/ConditionType.h"
#include "condition/GameCondition.h"
#include "condition/GameDifficulty.h"
#include "condition/GameMode.h"

namespace {

// One integer is read as all three enums, and may be valid in just one: 4 is SEVEN_BLOCKS as a
// condition but an error as a mode or difficulty.
struct NameCase {
    std::int32_t value;
    const char* mode;
    const char* difficulty;
    const char* condition;
};

// Values outside each table, including REACH_SCORE (5), read "--ERROR--".
constexpr NameCase nameCases[] = {
    {-1, "--ERROR--", "--ERROR--", "--ERROR--"},
    {0, "STANDARD", "EASY", "NONE"},
    {1, "ENDLESS", "NORMAL", "TURN_ZERO"},
    {2, "SCORE_ATTACK", "HARD", "REACH_LINES"},
    {3, "STAGE_CLEAR", "NIGHTMARE", "FALLING_BLOCKS"},
    {4, "--ERROR--", "--ERROR--", "SEVEN_BLOCKS"},
    {5, "--ERROR--", "--ERROR--", "--ERROR--"},
    {INT32_MAX, "--ERROR--", "--ERROR--", "--ERROR--"},
};

TEST(ConditionNames, TablesAndValuesOutsideThem)
{
    for (const NameCase& c : nameCases) {
        SCOPED_TRACE(c.value);
        // The std::string makes this a comparison of text; two char pointers would be compared by
        // address.
        EXPECT_EQ(std::string(gameModeName(static_cast<GameMode>(c.value))), c.mode);
        EXPECT_EQ(std::string(gameDifficultyName(static_cast<GameDifficulty>(c.value))), c.difficulty);
        EXPECT_EQ(std::string(conditionTypeName(static_cast<ConditionType>(c.value))), c.condition);
    }
}

TEST(ConditionNames, StartingLevelFallsBackToOneOutsideTheTable)
{
    EXPECT_EQ(startingLevel(GameDifficulty::EASY), 1);
    EXPECT_EQ(startingLevel(GameDifficulty::NORMAL), 11);
    EXPECT_EQ(startingLevel(GameDifficulty::HARD), 16);
    EXPECT_EQ(startingLevel(GameDifficulty::NIGHTMARE), 21);
    // 4 is the first value past NIGHTMARE; -7 catches a lookup that checks only the upper bound.
    EXPECT_EQ(startingLevel(static_cast<GameDifficulty>(4)), 1);
    EXPECT_EQ(startingLevel(static_cast<GameDifficulty>(-7)), 1);
}

TEST(ConditionNames, NewConditionIsAStandardNormalGameWithoutConditions)
{
    const GameCondition condition;
    EXPECT_EQ(condition.gameMode, GameMode::STANDARD);
    // NORMAL is 1, so a zero-filled condition would not equal the default.
    EXPECT_EQ(condition.difficulty, GameDifficulty::NORMAL);
    EXPECT_EQ(condition.successCondition, ConditionType::NONE);
    EXPECT_EQ(condition.successValue, 0);
    EXPECT_EQ(condition.failureCondition, ConditionType::NONE);
    EXPECT_EQ(condition.failureValue, 0);
}

} // namespace

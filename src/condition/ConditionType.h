#pragma once

#include <cstdint>

// What clears a game (success condition) or fails it besides the bottom row
// (failure condition). Each condition comes with one integer value.
enum class ConditionType : std::int32_t {
    NONE = 0,
    TURN_ZERO = 1,
    REACH_LINES = 2,
    FALLING_BLOCKS = 3,
    SEVEN_BLOCKS = 4,
    REACH_SCORE = 5,
};

// "NONE" ... "SEVEN_BLOCKS"; REACH_SCORE and any other value give "--ERROR--".
const char* conditionTypeName(ConditionType type);

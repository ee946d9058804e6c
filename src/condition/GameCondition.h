#pragma once

#include <cstdint>

#include "condition/ConditionType.h"
#include "condition/GameDifficulty.h"
#include "condition/GameMode.h"

// The game to play: six 32-bit fields, in the order the suspended game stores them.
struct GameCondition {
    GameMode gameMode = GameMode::STANDARD;
    GameDifficulty difficulty = GameDifficulty::NORMAL;
    ConditionType successCondition = ConditionType::NONE;
    std::int32_t successValue = 0;
    ConditionType failureCondition = ConditionType::NONE;
    std::int32_t failureValue = 0;

    // Whether the mode and both condition types are kinds this game knows; any other
    // value in stored bytes is damage.
    bool isKnown() const;

    bool operator==(const GameCondition&) const = default;
};

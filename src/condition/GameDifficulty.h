#pragma once

#include <cstdint>

// Sets the level a new game starts at.
enum class GameDifficulty : std::int32_t {
    EASY = 0,
    NORMAL = 1,
    HARD = 2,
    NIGHTMARE = 3,
};

// "EASY" ... "NIGHTMARE"; "--ERROR--" for any other value.
const char* gameDifficultyName(GameDifficulty difficulty);

// 1, 11, 16 or 21; a value outside the table (a damaged snapshot) starts at level 1.
int startingLevel(GameDifficulty difficulty);

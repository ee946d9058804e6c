#pragma once

#include <cstdint>

// Kind of game. The rankings, the history and the suspended game are kept per mode.
enum class GameMode : std::int32_t {
    STANDARD = 0,
    ENDLESS = 1,
    SCORE_ATTACK = 2,
    STAGE_CLEAR = 3,
};

// "STANDARD" ... "STAGE_CLEAR"; "--ERROR--" for any other value.
const char* gameModeName(GameMode mode);

#pragma once

#include <cstdint>

// The phases of one game, in the order a game passes through them.
enum class GamePhase : std::int32_t {
    Init = 0,    // scene built, nothing running yet
    Ready = 1,   // start banner; the first lines scroll in; no input
    Main = 2,    // the game is played
    Clear = 3,   // won; clear banner
    Failed = 4,  // lost or given up; failed banner
    Over = 5,    // result screen after a loss
    Result = 6,  // result screen after a clear
};

#pragma once

#include "condition/GameCondition.h"

// What carries a game from the menus into the play scene and back. Main thread only.
namespace GlobalControlData {

// The game to play next, or being played.
extern GameCondition gameCondition;

// The play scene shall continue the suspended game of gameCondition.gameMode.
extern bool resumeFromSuspendData;

} // namespace GlobalControlData

#pragma once

#include "condition/GameCondition.h"

// What the menus remember between visits. Main thread only.
namespace GlobalControlData {

// The game chosen to play next; the play scene is handed a copy as it starts.
extern GameCondition gameCondition;

} // namespace GlobalControlData

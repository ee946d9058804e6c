/*
 * Defines the shared hand-over state, which starts as a standard game of normal difficulty.
 */
#include "condition/GlobalControlData.h"

namespace GlobalControlData {

GameCondition gameCondition;
bool resumeFromSuspendData = false;
bool retire = false;

} // namespace GlobalControlData

#include "condition/GlobalControlData.h"

namespace GlobalControlData {

GameCondition gameCondition;
bool resumeFromSuspendData = false;

} // namespace GlobalControlData

/*
 * Defines the one shared condition, a standard game on normal until set.
 */
#include "condition/GlobalControlData.h"

namespace GlobalControlData {

GameCondition gameCondition;

} // namespace GlobalControlData

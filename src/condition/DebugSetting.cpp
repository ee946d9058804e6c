/*
 * Defines the developer switches with their start values: everything off, autoplay mode 0.
 */
#include "condition/DebugSetting.h"

namespace DebugSetting {

bool isDebugMode = false;
bool isAutoPlay = false;
int autoPlayMode = 0;
bool isNextBlockVisible = false;
bool isDebugInformationVisible = false;

} // namespace DebugSetting

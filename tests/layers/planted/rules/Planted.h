#pragma once

// A rules header reaching up into the screens: the layer check must refuse it
// (tests/CMakeLists.txt, layers.plantedUpwardInclude).
#include "screens/HomeScene.h"

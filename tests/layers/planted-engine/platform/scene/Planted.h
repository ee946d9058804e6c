#pragma once

// A scene-graph header reaching up to the director, as a node once asked it for its
// scheduler: the layer check must refuse it (tests/CMakeLists.txt,
// layers.plantedEngineUpwardInclude).
#include "platform/host/Director.h"

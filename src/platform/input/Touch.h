#pragma once

#include "platform/base/Vec2.h"

namespace engine {

// One finger (or the mouse). Locations are design coordinates, y up.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;
};

}  // namespace engine

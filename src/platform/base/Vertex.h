#pragma once

#include "platform/base/Rgba.h"
#include "platform/base/Vec2.h"

namespace engine {

// One corner of a drawn triangle: design coordinates, colour (multiplies the
// texture), texture coordinates 0..1 from the texture's upper-left corner.
struct Vertex {
    Vec2 position;
    Rgba color;
    Vec2 uv;
};

}  // namespace engine

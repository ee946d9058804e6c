#include "platform/Canvas.h"

#include <array>

namespace engine {

void Canvas::drawQuad(const Texture* texture, const Transform& world, const Rect& local, const Rect& uv,
                      const Rgba& tint, const BlendFunc& blend)
{
    // Corners in content coordinates (y up); uv rows run from the image's top down.
    const std::array<Vertex, 4> vertices{{
        {world.apply({local.x, local.y}), tint, {uv.x, uv.y + uv.height}},
        {world.apply({local.right(), local.y}), tint, {uv.x + uv.width, uv.y + uv.height}},
        {world.apply({local.right(), local.top()}), tint, {uv.x + uv.width, uv.y}},
        {world.apply({local.x, local.top()}), tint, {uv.x, uv.y}},
    }};
    // Both triangles share the diagonal from the lower-left to the upper-right corner.
    static constexpr std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
    drawTriangles(texture, vertices, indices, blend);
}

}  // namespace engine

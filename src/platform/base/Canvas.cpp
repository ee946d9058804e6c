/*
 * Turns dots and quads into triangles for the backend's drawTriangles, and answers false for the
 * three base-frame calls, the default for a canvas that keeps no base.
 */
#include "platform/base/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {

void Canvas::drawDot(const Transform& world, const Vec2& centre, float radius, const Rgba& color,
                     const BlendFunc& blend)
{
    // Enough segments that the edge stays round at full size.
    const int segments = std::clamp(static_cast<int>(radius), 16, 96);
    // The centre is vertex 0, so rim point i becomes vertex 1 + i.
    std::vector<Vertex> vertices{{world.apply(centre), color, {0, 0}}};
    std::vector<int> indices;
    for (int i = 0; i < segments; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        const Vec2 rim{centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
        vertices.push_back({world.apply(rim), color, {0, 0}});
        // The modulo closes the fan: with 16 segments the last triangle is 0, 16, 1, back to the
        // first rim point.
        indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % segments});
    }
    drawTriangles(nullptr, vertices, indices, blend);
}

bool Canvas::onlyInside(const Rect&, bool)
{
    return false;
}

bool Canvas::keepBase()
{
    return false;
}

bool Canvas::startOnBase()
{
    return false;
}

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
    // Two triangles sharing the diagonal from corner 0 to corner 2. DrawList recognises quads by
    // this exact index and corner order, so a change here must be made there too.
    static constexpr std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
    drawTriangles(texture, vertices, indices, blend);
}

}  // namespace engine

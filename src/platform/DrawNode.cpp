/*
 * Collects dots and, at each draw, turns them all into triangle fans sent to the canvas as one
 * untextured batch. The dots stay until clear(), so every draw builds the triangles anew with the
 * current transform and tint.
 */
#include "platform/DrawNode.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Canvas.h"

namespace engine {

DrawNode* DrawNode::create()
{
    return engine::create<DrawNode>();
}

void DrawNode::addDot(const Vec2& centre, float radius, const Rgba& color)
{
    dots_.push_back({centre, radius, color});
}

void DrawNode::clear()
{
    dots_.clear();
}

void DrawNode::draw(Canvas& canvas, const Transform& world, const Rgba& tint)
{
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (const Dot& dot : dots_) {
        // Enough segments that the edge stays round at full size.
        const int segments = std::clamp(static_cast<int>(dot.radius), 16, 96);
        const Rgba color = dot.color.tintedBy(tint);
        // Indices count across the whole batch: after a first dot of radius 20, with 20 rim
        // points, the second centre is vertex 21.
        const int centre = static_cast<int>(vertices.size());
        vertices.push_back({world.apply(dot.centre), color, {0, 0}});
        for (int i = 0; i < segments; ++i) {
            const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
            const Vec2 rim{dot.centre.x + dot.radius * std::cos(angle), dot.centre.y + dot.radius * std::sin(angle)};
            vertices.push_back({world.apply(rim), color, {0, 0}});
            // The modulo closes the fan: with 16 segments the last triangle joins rim point 15
            // back to rim point 0.
            indices.insert(indices.end(), {centre, centre + 1 + i, centre + 1 + (i + 1) % segments});
        }
    }
    if (!indices.empty()) {
        canvas.drawTriangles(nullptr, vertices, indices, blend());
    }
}

}  // namespace engine

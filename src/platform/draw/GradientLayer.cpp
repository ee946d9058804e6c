/*
 * Draws a single quad whose corners carry the two colours, each tinted at draw time, and leaves
 * the shading between them to the canvas.
 */
#include "platform/draw/GradientLayer.h"

#include <array>

#include "platform/base/Canvas.h"

namespace engine {

GradientLayer* GradientLayer::create(const Rgba& top, const Rgba& bottom, const Size& size)
{
    return engine::create<GradientLayer>(top, bottom, size);
}

bool GradientLayer::init(const Rgba& top, const Rgba& bottom, const Size& size)
{
    setAnchor({0.0f, 0.0f});
    setContentSize(size);
    top_ = top;
    bottom_ = bottom;
    return Node::init();
}

void GradientLayer::draw(Canvas& canvas, const Transform& world, const Rgba& tint)
{
    const Size size = contentSize();
    const Rgba top = top_.tintedBy(tint);
    const Rgba bottom = bottom_.tintedBy(tint);
    // Counter-clockwise from the node's origin, y up: the corners at y = 0 take the bottom colour,
    // while v runs the other way, 1 there and 0 at full height.
    const std::array<Vertex, 4> vertices{{
        {world.apply({0, 0}), bottom, {0, 1}},
        {world.apply({size.width, 0}), bottom, {1, 1}},
        {world.apply({size.width, size.height}), top, {1, 0}},
        {world.apply({0, size.height}), top, {0, 0}},
    }};
    // Both triangles share the diagonal from corner 0 to corner 2.
    static constexpr std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
    canvas.drawTriangles(nullptr, vertices, indices, blend());
}

}  // namespace engine

/*
 * Keeps dots in a list and hands them to the canvas in the order they were added, each time the
 * node is drawn.
 */
#include "platform/draw/DrawNode.h"

#include "platform/base/Canvas.h"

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
    for (const Dot& dot : dots_) {
        // Tinting yields a new colour, so the stored one never drifts from frame to frame.
        canvas.drawDot(world, dot.centre, dot.radius, dot.color.tintedBy(tint), blend());
    }
}

}  // namespace engine

/*
 * Draws a rectangle of one colour as a single untextured quad. init splits the colour into the
 * node's colour and opacity, while draw paints with the tint it is handed.
 */
#include "platform/draw/ColorLayer.h"

#include "platform/base/Canvas.h"
#include "platform/scene/NodeServices.h"

namespace engine {

ColorLayer* ColorLayer::create(const Rgba& color)
{
    return create(color, NodeServices::visibleArea().size());
}

ColorLayer* ColorLayer::create(const Rgba& color, const Size& size)
{
    return engine::create<ColorLayer>(color, size);
}

bool ColorLayer::init(const Rgba& color, const Size& size)
{
    setAnchor({0.0f, 0.0f});
    setContentSize(size);
    setColor(color.rgb());
    setOpacity(color.a);
    return Node::init();
}

void ColorLayer::draw(Canvas& canvas, const Transform& world, const Rgba& tint)
{
    const Size size = contentSize();
    // Starts at (0, 0) in the node's own coordinates and leaves placement to world; without a
    // texture the uv rectangle picks no pixels.
    canvas.drawQuad(nullptr, world, {0, 0, size.width, size.height}, {0, 0, 1, 1}, tint, blend());
}

}  // namespace engine

/*
 * Shows a fixed-size window onto a container node that may be taller. Dragging and setInnerSize()
 * both go through setScrollOffset(), which limits the offset and lets placeContainer() move the
 * container. Drawing is clipped to the view's own rectangle.
 */
#include "platform/ScrollView.h"

#include <algorithm>

#include "platform/Canvas.h"
#include "platform/TouchListener.h"

namespace engine {

ScrollView* ScrollView::create(const Size& viewSize)
{
    return engine::create<ScrollView>(viewSize);
}

bool ScrollView::init(const Size& viewSize)
{
    setAnchor({0.0f, 0.0f});
    setContentSize(viewSize);
    container_ = Node::create();
    container_->setAnchor({0.0f, 0.0f});
    container_->setContentSize(viewSize);
    addChild(container_);

    TouchListener* drag = TouchListener::create();
    drag->onBegan = [this](const Touch& touch) { return isShown() && hitTest(touch.location); };
    drag->onMoved = [this](const Touch& touch) {
        setScrollOffset(offset_ + (touch.location.y - touch.previousLocation.y));
    };
    addListener(drag);
    // Runs after both sizes are set, because the position is computed from them.
    placeContainer();
    return Node::init();
}

void ScrollView::setInnerSize(const Size& size)
{
    container_->setContentSize(size);
    // A smaller inner area can leave the old offset out of range, so it is limited again.
    setScrollOffset(offset_);
}

Size ScrollView::innerSize() const
{
    return container_->contentSize();
}

float ScrollView::maxScrollOffset() const
{
    return std::max(innerSize().height - contentSize().height, 0.0f);
}

void ScrollView::setScrollOffset(float offset)
{
    // No bounce: the inner area stops dead at either end.
    offset_ = std::clamp(offset, 0.0f, maxScrollOffset());
    placeContainer();
}

void ScrollView::placeContainer()
{
    // Offset 0 lines up the top edges, since y points up: with a view 100 high and an inner area
    // of 300, y runs from -200 to 0 at offset 200.
    container_->setPosition(0.0f, contentSize().height - innerSize().height + offset_);
}

void ScrollView::visit(Canvas& canvas, const Transform& parentWorld, const Rgba& parentTint)
{
    const Transform world = parentWorld * localTransform();
    const Size size = contentSize();
    const Vec2 a = world.apply({0, 0});
    const Vec2 b = world.apply({size.width, size.height});
    // A negative scale can swap the corners, hence min and abs.
    canvas.pushClip({std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
    Node::visit(canvas, parentWorld, parentTint);
    canvas.popClip();
}

}  // namespace engine

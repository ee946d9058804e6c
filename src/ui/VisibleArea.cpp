/*
 * Takes a snapshot of the director's visible origin and size, from which fractions are turned into
 * points.
 */
#include "ui/VisibleArea.h"

#include "platform/host/Director.h"

VisibleArea VisibleArea::get()
{
    const engine::Director& director = engine::Director::getInstance();
    return {director.visibleOrigin(), director.visibleSize()};
}

engine::Vec2 VisibleArea::at(const float fx, const float fy) const
{
    return {origin.x + fx * size.width, origin.y + fy * size.height};
}

#pragma once

#include "platform/Size.h"
#include "platform/Vec2.h"

namespace engine {

// An axis-aligned rectangle. In design space (x, y) is the lower-left corner; as a
// rectangle of an image (texture rectangles, cells, cap insets) (x, y) is the
// upper-left corner in image pixels, y down, the way image sheets are measured.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    constexpr bool operator==(const Rect& o) const = default;

    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr bool contains(const Vec2& p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    constexpr bool empty() const { return width <= 0.0f || height <= 0.0f; }
};

}  // namespace engine

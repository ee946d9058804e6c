#pragma once

#include "platform/base/Size.h"
#include "platform/base/Vec2.h"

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
    constexpr float area() const { return empty() ? 0.0f : width * height; }
    constexpr bool intersects(const Rect& o) const
    {
        return !empty() && !o.empty() && x < o.right() && o.x < right() && y < o.top() && o.y < top();
    }
    // The overlap of two rectangles (empty when they do not meet).
    constexpr Rect intersection(const Rect& o) const
    {
        const float left = x > o.x ? x : o.x;
        const float bottom = y > o.y ? y : o.y;
        const float r = right() < o.right() ? right() : o.right();
        const float t = top() < o.top() ? top() : o.top();
        return r > left && t > bottom ? Rect{left, bottom, r - left, t - bottom} : Rect{};
    }
    // The smallest rectangle holding both; an empty one adds nothing.
    constexpr Rect united(const Rect& o) const
    {
        if (empty()) {
            return o;
        }
        if (o.empty()) {
            return *this;
        }
        const float left = x < o.x ? x : o.x;
        const float bottom = y < o.y ? y : o.y;
        const float r = right() > o.right() ? right() : o.right();
        const float t = top() > o.top() ? top() : o.top();
        return {left, bottom, r - left, t - bottom};
    }
    constexpr Rect expanded(float margin) const
    {
        return {x - margin, y - margin, width + 2.0f * margin, height + 2.0f * margin};
    }
};

}  // namespace engine

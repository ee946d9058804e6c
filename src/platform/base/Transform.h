#pragma once

#include "platform/base/Vec2.h"

namespace engine {

// A 2D affine transform: p' = (a·x + c·y + tx, b·x + d·y + ty).
struct Transform {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    static Transform identity() { return {}; }
    static Transform translation(const Vec2& offset);

    // this × other: applies other first, then this.
    Transform operator*(const Transform& other) const;
    Vec2 apply(const Vec2& p) const;
    Transform inverse() const;
};

}  // namespace engine

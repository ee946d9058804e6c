/*
 * Composes, applies and inverts 2D affine transforms.
 */
#include "platform/base/Transform.h"

namespace engine {

Transform Transform::translation(const Vec2& offset)
{
    Transform t;
    t.tx = offset.x;
    t.ty = offset.y;
    return t;
}

Transform Transform::operator*(const Transform& o) const
{
    Transform r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    return r;
}

Vec2 Transform::apply(const Vec2& p) const
{
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
}

Transform Transform::inverse() const
{
    const float det = a * d - b * c;
    // A transform that flattens the plane, such as a scale of 0 on one axis, has no inverse;
    // callers get the identity, not an error.
    if (det == 0.0f) {
        return identity();
    }
    Transform r;
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    // The offset is undone through the inverted matrix, so r.a to r.d must be set first.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

}  // namespace engine

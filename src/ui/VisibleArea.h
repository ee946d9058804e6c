#pragma once

#include "platform/base/Size.h"
#include "platform/base/Vec2.h"

// The part of the design area the screen shows: screens lay themselves out in it,
// with positions given as fractions of its width and height.
struct VisibleArea {
    engine::Vec2 origin;
    engine::Size size;

    static VisibleArea get();

    // The point at fractions (fx, fy) of the width and height.
    engine::Vec2 at(float fx, float fy) const;
};

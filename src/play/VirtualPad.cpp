/*
 * Turns the positions of one finger into a stroke: offset, direction, capped distance, and flags
 * for tap, movement and long press. startPad opens a stroke, updatePad follows it, update ages it
 * by the frame time and endPad closes it. The direction and speed queries read what the last
 * updatePad or endPad left in the shared fields.
 */
#include "play/VirtualPad.h"

#include <cmath>

using engine::Vec2;

namespace {
// A still press longer than this starts the slide hold; a shorter release is a tap.
constexpr float longPressSeconds = 0.5f;
constexpr float tapSeconds = 0.2f;
}

bool VirtualPad::init()
{
    startPos = clampedPos = rawPos = Vec2{};
    radius = 200;
    deadZone = 10;
    return true;
}

void VirtualPad::update(float dt)
{
    if (!active) {
        return;
    }
    pressTime += dt;
    // moved stays set for the rest of the stroke, so a finger that strays and comes back to its
    // start can no longer begin a long press.
    if (!longPress && pressTime > longPressSeconds && !moved) {
        longPress = true;
    }
}

void VirtualPad::startPad(int x, int y, int id)
{
    touchId = id;
    pressTime = 0.0f;
    active = true;
    tapped = moved = longPress = false;
    startPos = clampedPos = rawPos = Vec2{static_cast<float>(x), static_cast<float>(y)};
}

void VirtualPad::updatePad(int x, int y, int id)
{
    if (!active || id != touchId) {
        return;
    }
    clampedPos = rawPos = Vec2{static_cast<float>(x), static_cast<float>(y)};
    delta = rawPos - startPos;
    distance = static_cast<int>(std::sqrt(delta.x * delta.x + delta.y * delta.y));
    const float angle = std::atan2(delta.y, delta.x);
    direction = Vec2{std::cos(angle), std::sin(angle)};
    // The cap touches clampedPos and distance but not delta: a drag of 300 to the right gives
    // distance 200 while delta.x stays 300, and the swipe in PlayerControls counts its columns
    // from delta.
    if (distance > radius) {
        clampedPos = startPos + direction * static_cast<float>(radius);
        distance = radius;
    }
    // get4Way reads delta and direction, so this test has to come after both are set.
    if (!moved && get4Way() != 5) {
        moved = true;
    }
}

void VirtualPad::endPad(int id)
{
    if (id != touchId) {
        return;
    }
    // Must be worked out before the next line clears moved.
    tapped = pressTime < tapSeconds && !moved;
    active = moved = longPress = false;
    distance = 0;
    delta = direction = Vec2{};
}

bool VirtualPad::insideDeadZone() const
{
    return delta.x * delta.x + delta.y * delta.y < static_cast<float>(deadZone * deadZone);
}

// Directions follow a numeric keypad: 8 up, 2 down, 4 left, 6 right, 5 none.
int VirtualPad::get4Way() const
{
    if (insideDeadZone()) {
        return 5;
    }
    // k is the cosine of 45°, so each of the four ways covers a quarter circle.
    constexpr float k = 0.70710677f;
    const float c = direction.x;
    const float s = direction.y;
    const bool vertical = -k <= c && c <= k;
    const bool horizontal = -k <= s && s <= k;
    if (vertical && s > 0) return 8;
    if (vertical && s < 0) return 2;
    if (c < 0 && horizontal) return 4;
    if (c > 0 && horizontal) return 6;
    return 0;
}

int VirtualPad::get8Way() const
{
    if (insideDeadZone()) {
        return 5;
    }
    // a and b are the cosines of 22° and 68°. At 45° the cosine 0.707 lies between them and the
    // sine is positive, which gives 9.
    constexpr float a = 0.927184f;
    constexpr float b = 0.374607f;
    const float c = direction.x;
    const float s = direction.y;
    const bool right = b <= c && c <= a;
    const bool middle = -b <= c && c <= b;
    const bool left = -a <= c && c <= -b;
    const bool level = -b <= s && s <= b;
    if (right && s > 0) return 9;
    if (middle && s > 0) return 8;
    if (left && s > 0) return 7;
    if (right && s < 0) return 3;
    if (middle && s < 0) return 2;
    if (left && s < 0) return 1;
    if (c < 0 && level) return 4;
    if (c > 0 && level) return 6;
    return 0;
}

int VirtualPad::getSpeed() const
{
    if (distance >= 200) return 10;
    if (distance >= 150) return 8;
    if (distance >= 110) return 6;
    if (distance >= 70) return 4;
    if (distance >= 30) return 2;
    return 0;
}

#pragma once

#include "platform/base/Vec2.h"

// Follows one stroke of one finger: where it began, where it is now, whether it
// has left the dead zone, and whether it was a tap or a long still press.
class VirtualPad {
public:
    bool init();
    void update(float dt);
    void startPad(int x, int y, int id);
    void updatePad(int x, int y, int id);
    void endPad(int id);
    int get4Way() const;
    int get8Way() const;
    int getSpeed() const;

    bool active = false;
    bool tapped = false;
    bool moved = false;
    bool longPress = false;
    engine::Vec2 startPos;
    engine::Vec2 clampedPos;
    engine::Vec2 rawPos;
    engine::Vec2 delta;
    engine::Vec2 direction;   // cos, sin of the angle of delta
    int radius = 200;
    int deadZone = 10;
    int distance = 0;
    int touchId = -1;
    float pressTime = 0.0f;

private:
    bool insideDeadZone() const;
};

#pragma once

// Follows one stroke of one finger: where it began, where it is now, whether it
// has left the dead zone, and whether it was a tap or a long still press.
class VirtualPad {
public:
    struct Vec2 {
        float x = 0.0f;
        float y = 0.0f;
    };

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
    Vec2 startPos;
    Vec2 clampedPos;
    Vec2 rawPos;
    Vec2 delta;
    Vec2 direction;   // cos, sin of the angle of delta
    int radius = 200;
    int deadZone = 10;
    int distance = 0;
    int touchId = -1;
    float pressTime = 0.0f;

private:
    bool insideDeadZone() const;
};

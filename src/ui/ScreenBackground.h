#pragma once

#include "platform/base/Rgb.h"

namespace engine {
class Sprite;
}

// "background.webp" behind a whole screen: scaled up to the visible height when it
// is shorter, centred on the visible area, tinted.
class ScreenBackground {
public:
    static engine::Sprite* create(const engine::Rgb& tint = engine::Rgb::White);
};

#pragma once

#include <string>
#include <vector>

#include "platform/draw/Sprite.h"
#include "platform/base/Vec2.h"

// The short ripple drawn where the player touches the screen.
class TouchEffect {
public:
    // A ripple at `position` that removes itself when done; the caller adds it to
    // the scene. Null when its image cannot be loaded.
    static engine::Sprite* Create(const engine::Vec2& position);
    // The picture files it draws, for the screen before to have read ahead.
    static std::vector<std::string> pictures();
};

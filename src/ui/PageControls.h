#pragma once

#include <functional>

#include "platform/draw/DrawNode.h"
#include "platform/base/Vec2.h"

// The paging of the score and help screens: a row of dots near the bottom, spread
// over the middle third of the screen, one of them lit, and previous/next arrows
// side by side under it.
class PageControls {
public:
    // Where the dot of page `index` of `count` pages sits.
    static engine::Vec2 dotPosition(int index, int count);
    // The dim dots of every page.
    static engine::DrawNode* createDots(int count);
    // The lit dot of page `index`.
    static engine::DrawNode* createCurrentDot(int index, int count);
    // Adds the previous (icon 8) and next (icon 9) arrows to `screen`; ← and → press
    // them from the keyboard.
    static bool addArrows(engine::Node* screen, const std::function<void()>& previous,
                          const std::function<void()>& next);
};

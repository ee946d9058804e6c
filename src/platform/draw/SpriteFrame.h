#pragma once

#include "platform/base/Rect.h"

namespace engine {

class Texture;

// A named rectangle of an image sheet (SpriteFrameCache holds them by name).
// `rect` is in image pixels from the sheet's upper-left corner.
struct SpriteFrame {
    Texture* texture = nullptr;
    Rect rect;
};

}  // namespace engine

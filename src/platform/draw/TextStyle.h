#pragma once

#include <string>

#include "platform/base/Rgba.h"
#include "platform/draw/TextAlign.h"
#include "platform/base/Vec2.h"

namespace engine {

// Everything that decides how a label's text looks; a label re-renders its texture
// only when its text or this changes. Sizes are design units.
struct TextStyle {
    std::string font;          // a font file name the game uses, or a system font name
    bool systemFont = false;
    float size = 24.0f;
    float lineWidth = 0.0f;    // wrap lines longer than this; 0 = no wrapping
    TextAlign align = TextAlign::Left;
    Rgba textColor;
    Rgba outlineColor{0, 0, 0, 0};
    float outlineWidth = 0.0f;  // 0 = no outline
    Rgba glowColor{0, 0, 0, 0};
    bool glow = false;
    Rgba shadowColor{0, 0, 0, 0};
    Vec2 shadowOffset;
    float shadowBlur = 0.0f;
    bool shadow = false;

    bool operator==(const TextStyle& o) const = default;
};

}  // namespace engine

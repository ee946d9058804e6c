#pragma once

#include <string>

#include "platform/base/Rgba.h"

namespace engine {
class Label;
}

// The outlined labels of the play screen, the banners and the result screens.
namespace PlayText {

engine::Label* create(const std::string& text, const char* font, float size, const engine::Rgba& outline,
                      float outlineWidth, const engine::Rgba& color = engine::Rgba{});

// Points and bonuses: yellow with a faint white outline.
engine::Label* createYellow(const std::string& text, float size);

} // namespace PlayText

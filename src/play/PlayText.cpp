/*
 * Creates labels and gives them a text colour and an outline, handing a null from the engine on to
 * the caller.
 */
#include "play/PlayText.h"

#include "platform/draw/Label.h"
#include "rules/Global.h"

namespace PlayText {

engine::Label* create(const std::string& text, const char* font, float size, const engine::Rgba& outline,
                      float outlineWidth, const engine::Rgba& color)
{
    engine::Label* label = engine::Label::create(text, font, size);
    if (label != nullptr) {
        label->setTextColor(color);
        label->setOutline(outline, outlineWidth);
    }
    return label;
}

// This can return null as well, since it only fills in create()'s arguments.
engine::Label* createYellow(const std::string& text, float size)
{
    return create(text, Global::lgFont, size, engine::Rgba{255, 255, 255, 48}, 3.0f, engine::Rgba{255, 255, 0, 255});
}

} // namespace PlayText

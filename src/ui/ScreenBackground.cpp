/*
 * Makes the background sprite and leaves adding it to the caller, who gets null if the picture
 * gives no sprite.
 */
#include "ui/ScreenBackground.h"

#include "platform/host/Director.h"
#include "platform/draw/Sprite.h"
#include "ui/VisibleArea.h"

engine::Sprite* ScreenBackground::create(const engine::Rgb& tint)
{
    engine::Sprite* background = engine::Sprite::create("background.webp");
    if (!background) {
        return nullptr;
    }
    const VisibleArea area = VisibleArea::get();
    const float height = background->contentSize().height;
    // A picture 1600 high on 2000 visible is scaled by 1.25; a taller one keeps its size.
    if (height < area.size.height) {
        background->setScale(area.size.height / height);
    }
    background->setColor(tint);
    background->setPosition(area.at(0.5f, 0.5f));
    return background;
}

/*
 * Makes the background sprite that screens add behind their content, tinted and centred in the
 * visible area, or returns null when the picture cannot be loaded.
 */
#include "screens/ScreenBackground.h"

#include "platform/Director.h"
#include "platform/Sprite.h"

engine::Sprite* ScreenBackground::create(const engine::Rgb& tint)
{
    engine::Sprite* background = engine::Sprite::create("background.webp");
    if (!background) {
        return nullptr;
    }
    const engine::Director& director = engine::Director::instance();
    const engine::Vec2 origin = director.visibleOrigin();
    const engine::Size visible = director.visibleSize();
    const float height = background->contentSize().height;
    // Enlarges only, never shrinks: a picture 1000 high on a visible height of 1250 gets scale
    // 1.25.
    if (height < visible.height) {
        background->setScale(visible.height / height);
    }
    background->setColor(tint);
    background->setPosition(origin.x + visible.width / 2.0f, origin.y + visible.height / 2.0f);
    return background;
}

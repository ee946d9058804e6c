#include "play/FloatingLabels.h"

#include <string>

#include "platform/Delay.h"
#include "platform/Director.h"
#include "platform/FadeOut.h"
#include "platform/FadeTo.h"
#include "platform/Label.h"
#include "platform/MoveBy.h"
#include "platform/RemoveSelf.h"
#include "platform/ScaleTo.h"
#include "platform/Sequence.h"
#include "platform/Show.h"
#include "platform/Spawn.h"
#include "platform/Sprite.h"
#include "platform/TintTo.h"
#include "play/PlayText.h"
#include "records/AccessSetting.h"
#include "rules/Global.h"

namespace {

constexpr int chainZ = 7;
constexpr int labelZ = 999;
constexpr int flashZ = 9;
const engine::Rgba chainOutline{255, 255, 255, 48};

// Hidden and flattened, the label waits, pops open and floats away.
void popAndRise(engine::Node& scene, engine::Label* label, float scaleX, engine::Action* wait)
{
    label->setVisible(false);
    if (AccessSetting::reducedMotion) {
        // With reduced motion the number only shows and fades where it stands.
        label->run(engine::Sequence::create(wait, engine::Show::create(), engine::FadeOut::create(1.0f),
                                            engine::RemoveSelf::create()));
        scene.addChild(label, labelZ);
        return;
    }
    label->setScale(scaleX, 0.1f);
    label->run(engine::Sequence::create(
        wait, engine::Show::create(), engine::ScaleTo::create(0.05f, 1.0f, 1.0f),
        engine::Spawn::create(engine::MoveBy::create(1.0f, {0.0f, 60.0f}), engine::FadeOut::create(1.0f)),
        engine::RemoveSelf::create()));
    scene.addChild(label, labelZ);
}

struct BonusLook {
    const char* caption;
    float captionSize;
    float amountSize;
    float firstWait;
    float secondWait;
};

BonusLook lookOf(FrameEvents::BonusKind kind)
{
    switch (kind) {
    case FrameEvents::BonusKind::AllClear: return {"ALL CLEAR BONUS!!", 84, 84, 0.45f, 0.25f};
    case FrameEvents::BonusKind::Erase: return {"BONUS", 48, 72, 0.45f, 0.5f};
    case FrameEvents::BonusKind::Drop: return {"BONUS", 48, 72, 0.65f, 0.5f};
    }
    return {"BONUS", 48, 72, 0.45f, 0.5f};
}

} // namespace

namespace FloatingLabels {

void chain(engine::Node& scene, const FrameEvents::ChainLabel& at)
{
    engine::Label* caption = PlayText::create("CHAIN", Global::lgFont, 60, chainOutline, 3);
    engine::Label* count = PlayText::create(std::to_string(at.count), Global::lgFont, 120, chainOutline, 6);
    if (caption == nullptr || count == nullptr) {
        return;
    }
    caption->setName("chain_label");
    caption->setPosition(at.x, at.y + caption->contentSize().height / 2 + 4);
    count->setName("chain");
    count->setPosition(at.x, at.y - count->contentSize().height / 2 - 4);
    // The count zooms in from twice its size, unless motion is reduced.
    count->setScale(AccessSetting::reducedMotion ? 1.0f : 2.0f);
    for (engine::Label* label : {caption, count}) {
        label->run(engine::Sequence::create(
            engine::Spawn::create(engine::ScaleTo::create(0.1f, 1.0f), engine::FadeTo::create(0.5f, 0)),
            engine::Delay::create(0.01f), engine::RemoveSelf::create()));
        scene.addChild(label, chainZ);
    }
}

void points(engine::Node& scene, const FrameEvents::PointLabel& at)
{
    engine::Label* label = PlayText::createYellow(std::to_string(at.points), 48);
    if (label == nullptr) {
        return;
    }
    label->setPosition(at.x, at.y);
    popAndRise(scene, label, 1.0f, engine::Delay::create(at.delay));
}

void bonus(engine::Node& scene, const FrameEvents::BonusLabel& at)
{
    const BonusLook look = lookOf(at.kind);
    const std::string texts[2] = {look.caption, std::to_string(at.amount)};
    const float sizes[2] = {look.captionSize, look.amountSize};
    for (int i = 0; i < 2; ++i) {
        engine::Label* label = PlayText::createYellow(texts[i], sizes[i]);
        if (label == nullptr) {
            continue;
        }
        const float height = label->contentSize().height;
        if (at.kind == FrameEvents::BonusKind::AllClear) {
            label->setPosition(at.x, at.y - i * height);
        } else if (at.kind == FrameEvents::BonusKind::Erase) {
            label->setPosition(at.x, at.y + 48 - i * height / 1.5f);
        } else {
            label->setPosition(at.x, at.y - i * height / 1.5f);
        }
        popAndRise(scene, label, 0.9f,
                   engine::Sequence::create(engine::Delay::create(look.firstWait), engine::Delay::create(look.secondWait)));
    }
}

void powerFlash(engine::Node& scene)
{
    // The cleared board shows what the power did; the flash is only for the eye.
    if (AccessSetting::reducedMotion) {
        return;
    }
    const engine::Director& director = engine::Director::getInstance();
    const engine::Size visible = director.visibleSize();
    const engine::Vec2 origin = director.visibleOrigin();
    engine::Sprite* flash = engine::Sprite::create();
    flash->setTextureRect({0, 0, visible.width, visible.height});
    flash->setName("power_effect");
    flash->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
    flash->setBlend(engine::BlendFunc::Invert);
    flash->setColor(engine::Rgb::Black);
    flash->run(engine::Sequence::create(engine::TintTo::create(0.75f, engine::Rgb::White),
                                        engine::TintTo::create(0.75f, engine::Rgb::Black), engine::RemoveSelf::create()));
    scene.addChild(flash, flashZ);
}

} // namespace FloatingLabels

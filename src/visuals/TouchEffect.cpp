/*
 * Makes a one-shot ring sprite whose action sequence swells it, brightens then dims it, and
 * finally takes it out of the scene, so no one has to track it.
 */
#include "visuals/TouchEffect.h"

#include <string>
#include <vector>

#include "platform/actions/FadeTo.h"
#include "platform/actions/RemoveSelf.h"
#include "platform/actions/ScaleTo.h"
#include "platform/actions/Sequence.h"
#include "platform/actions/Spawn.h"
#include "platform/draw/Sprite.h"

namespace {

constexpr const char* RingFile = "touch.webp";

}  // namespace

engine::Sprite* TouchEffect::Create(const engine::Vec2& position)
{
    engine::Sprite* const ring = engine::Sprite::create(RingFile, {0.0f, 0.0f, 360.0f, 360.0f});
    if (ring == nullptr) {
        return nullptr;
    }
    ring->setPosition(position);
    ring->setColor(engine::Rgb::White);
    ring->setOpacity(63);
    ring->setScale(0.125f);
    // The 360-pixel picture grows from 45 to 153 and then 180 across, in about 0.4 seconds.
    // RemoveSelf must stay last, since steps run in order.
    ring->run(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(0.175f, 0.425f), engine::FadeTo::create(0.175f, 127)),
        engine::Spawn::create(engine::ScaleTo::create(0.224f, 0.5f), engine::FadeTo::create(0.224f, 31)),
        engine::RemoveSelf::create()));
    return ring;
}

std::vector<std::string> TouchEffect::pictures()
{
    return {RingFile};
}

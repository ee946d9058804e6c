/*
 * Keeps a block's tile as a child sprite and rebuilds it whenever the kind, the number or the
 * palette changes. Hit, Fall and Vanish end the block: each schedules the removal of the node
 * itself along with its animation. Flash and Residual only add short-lived sprites that remove
 * themselves. The pointer to the tile is null before the first number and after a hit, so the
 * methods that touch the tile check it first.
 */
#include "visuals/Block.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/actions/Blink.h"
#include "platform/input/CustomEventListener.h"
#include "platform/actions/Delay.h"
#include "platform/actions/FadeOut.h"
#include "platform/actions/FadeTo.h"
#include "platform/actions/MoveTo.h"
#include "platform/actions/RemoveSelf.h"
#include "platform/actions/ScaleTo.h"
#include "platform/actions/Sequence.h"
#include "platform/actions/Spawn.h"
#include "platform/draw/Sprite.h"
#include "records/AccessSetting.h"
#include "ui/Utils.h"
#include "visuals/BlockPalette.h"

namespace {

constexpr const char* TrailFile = "residual.webp";
constexpr float TileSize = 120.0f;
constexpr float TrailWidth = 120.0f;
constexpr float TrailHeight = 720.0f;
// A falling block moves 29.4 units × c² below its start after c steps of 0.1 s:
// a free fall, tuned to read well at 60 frames per second.
constexpr float FallStepSeconds = 0.1f;
constexpr float FallAcceleration = 29.4f;
constexpr int FallMaxSteps = 99;
constexpr float FadeSeconds = 0.75f;
constexpr float RemovalSeconds = 5.0f;

// Must build names exactly as Utils::RegisterSpriteFrame2 does, or the lookup in makeSprite finds
// nothing: number 3 on the standard sheet is "block.webp/003".
std::string frameName(int number)
{
    char name[64];
    std::snprintf(name, sizeof name, "%s/%03d", BlockPalette::sheet(), number);
    return name;
}

}  // namespace

void Block::registerFrames()
{
    // Seven tiles in one row, numbered from 1, so a block's number is also its frame number. Every
    // new block calls this, but frames that exist already are skipped.
    Utils::RegisterSpriteFrame2(BlockPalette::sheet(), 7, 120, 120, 7, 1, 0, 0);
}

Block* Block::create()
{
    return engine::create<Block>();
}

bool Block::init()
{
    if (!Node::init()) {
        return false;
    }
    registerFrames();
    setContentSize({TileSize, TileSize});
    // Another palette chosen in the pause dialog shows on the board at once.
    addListener(engine::CustomEventListener::create(AccessSetting::paletteChangedEvent, [this](void*) {
        // The frames of the new sheet have to exist before makeSprite looks them up.
        registerFrames();
        if (picture != nullptr) {
            // makeSprite starts again with a whole tile, so the visible slice and the opacity of a
            // block that is still sliding in are saved here and put back. Only x is taken from the
            // new picture, as it belongs to the new frame.
            const engine::Rect rect = picture->textureRect();
            const std::uint8_t opacity = picture->opacity();
            makeSprite();
            picture->setTextureRect({picture->textureRect().x, rect.y, rect.width, rect.height});
            picture->setOpacity(opacity);
        }
    }));
    return true;
}

engine::Vec2 Block::centre() const
{
    return {contentSize().width / 2.0f, contentSize().height / 2.0f};
}

void Block::setKind(const BlockKind newKind)
{
    kind = newKind;
    makeSprite();
}

void Block::setNumber(const int newNumber)
{
    number = newNumber;
    makeSprite();
}

void Block::makeSprite()
{
    // The number starts at 0, so a kind set before the first number is just stored and takes
    // effect when the number arrives.
    if (number < 1) {
        return;
    }
    if (picture != nullptr) {
        picture->removeAllChildren();
        picture->removeFromParent();
        picture = nullptr;
    }
    engine::Sprite* const tile = engine::Sprite::createFromFrame(frameName(number));
    if (tile == nullptr) {
        return;
    }
    // The shade is a child of the tile, so it moves with the tile and goes when the tile is
    // replaced.
    if (kind == Guide) {
        // A guide is a ghost of the block: dimmed, glowing, darkened in the middle.
        engine::Sprite* const shade = engine::Sprite::create(tile->texture(), tile->textureRect());
        shade->setColor(engine::Rgb::Black);
        shade->setOpacity(64);
        shade->setPosition(tile->contentSize().width / 2.0f, tile->contentSize().height / 2.0f);
        tile->addChild(shade, 0, "Help");
        tile->setOpacity(192);
        tile->setBlend(engine::BlendFunc::Additive);
    }
    tile->setPosition(centre());
    addChild(tile, 0, "Block");
    picture = tile;
}

void Block::setSlide(const int s)
{
    if (picture == nullptr) {
        return;
    }
    const engine::Rect rect = picture->textureRect();
    if (s < 0) {
        picture->setTextureRect({rect.x, 0.0f, rect.width, TileSize});
        picture->setOpacity(255);
        return;
    }
    // For s = 30 the slice starts at row 90 and is 30 high, with opacity 255 * 30 / 120 = 63. The
    // cap keeps the slice inside the tile and the opacity at 255 or less when s exceeds 120.
    const int rows = std::min(s, static_cast<int>(TileSize));
    const float shown = static_cast<float>(rows);
    picture->setTextureRect({rect.x, TileSize - shown, rect.width, shown});
    picture->setOpacity(static_cast<std::uint8_t>(255 * rows / 120));
}

void Block::removeAfter(const float seconds)
{
    run(engine::Sequence::create(engine::Delay::create(seconds), engine::RemoveSelf::create()));
}

// The tile fades after `delay` seconds (at once when the delay is not positive).
void Block::fadePicture(const float delay)
{
    if (picture == nullptr) {
        return;
    }
    if (delay > 0.0f) {
        picture->run(engine::Sequence::create(engine::Delay::create(delay), engine::FadeOut::create(FadeSeconds)));
    } else {
        picture->run(engine::FadeOut::create(FadeSeconds));
    }
}

void Block::Hit(const bool calm)
{
    // Scheduled before the check of the picture, so that a block without a tile is removed as
    // well. Five seconds leave ample time for either animation below, which lasts 0.3 s.
    removeAfter(RemovalSeconds);
    if (picture == nullptr) {
        return;
    }
    if (calm || AccessSetting::reducedMotion) {
        picture->run(engine::Sequence::create(engine::FadeOut::create(0.3f), engine::RemoveSelf::create()));
        // The sprite plays on and removes itself; clearing the pointer now keeps later calls such
        // as setSlide or Flash from touching a sprite that is about to go.
        picture = nullptr;
        return;
    }
    picture->run(engine::Sequence::create(engine::Blink::create(0.25f, 2),
                                          engine::ScaleTo::create(0.05f, 1.5f, 0.1f),
                                          engine::RemoveSelf::create()));
    picture = nullptr;
}

void Block::Fall(const float delay)
{
    const engine::Vec2 start = position();
    std::vector<engine::Action*> steps;
    if (delay > 0.0f) {
        steps.push_back(engine::Delay::create(delay));
    }
    for (int c = 1; c <= FallMaxSteps; ++c) {
        // Each target is measured from the start, not from the previous step: 29.4, 117.6, then
        // 264.6 units down. From y = 600 the fifth target is -135, so the loop ends there and the
        // fall takes 0.5 s.
        const engine::Vec2 target{start.x, start.y - FallAcceleration * static_cast<float>(c * c)};
        steps.push_back(engine::MoveTo::create(FallStepSeconds, target));
        if (target.y < 0.0f) {
            break;
        }
    }
    // The node goes as soon as its last move ends, so no separate removal timer is needed here.
    steps.push_back(engine::RemoveSelf::create());
    run(engine::Sequence::create(steps));
    // The move runs on the node and the fade on its tile, both after the same delay, so they start
    // together.
    fadePicture(delay);
}

void Block::Vanish(const float delay)
{
    // The five seconds count from this call and include the delay; a delay above 4.25 s would cut
    // the 0.75 s fade short.
    removeAfter(RemovalSeconds);
    fadePicture(delay);
}

void Block::Flash()
{
    if (picture == nullptr || AccessSetting::reducedMotion) {
        return;
    }
    // Uses the tile's current texture rectangle, so a tile that is partly slid in gets a glint
    // over its visible slice only.
    engine::Sprite* const glint = engine::Sprite::create(picture->texture(), picture->textureRect());
    glint->setPosition(picture->contentSize().width / 2.0f, picture->contentSize().height / 2.0f);
    glint->setOpacity(224);
    glint->setBlend(engine::BlendFunc::Additive);
    glint->run(engine::Sequence::create(engine::FadeTo::create(0.25f, 0), engine::RemoveSelf::create()));
    picture->addChild(glint, 0, "Flash");
}

void Block::Residual(const float direction)
{
    if (picture == nullptr) {
        return;
    }
    const bool up = direction > 0.0f;
    engine::Sprite* const trail = engine::Sprite::create(TrailFile, {up ? TrailWidth : 0.0f, 0.0f, TrailWidth, TrailHeight});
    if (trail == nullptr) {
        return;
    }
    // The trail touches the tile's edge and reaches away from it: down for a shot,
    // up for a catch.
    const float reach = picture->contentSize().height / 2.0f - trail->contentSize().height / 2.0f;
    // With a 120 high tile and a 720 high trail, reach is -300: a shot's trail is centred 300
    // below the tile's centre and its top lines up with the tile's top. A catch mirrors this.
    trail->setPosition(centre() + engine::Vec2{0.0f, up ? -reach : reach});
    trail->setColor(BlockPalette::trailTint(number));
    trail->setOpacity(224);
    trail->run(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(0.25f, 0.5f, 0.8f), engine::FadeOut::create(0.25f)),
        engine::RemoveSelf::create()));
    addChild(trail, -1, "Residual");
}

std::vector<std::string> Block::pictures()
{
    return {BlockPalette::sheet(), TrailFile};
}

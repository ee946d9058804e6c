/*
 * Builds the marker from a picture, a glow and four chevrons, all cells of one sheet, and starts
 * their endless animations in init. Later changes of kind or direction go through makeSprite,
 * which only alters texture cell, visibility, rotation and position, so the animations are never
 * restarted. init fails if any part cannot be made, and makeSprite relies on that by using them
 * all unchecked.
 */
#include "visuals/Cursor_TouchMode.h"

#include <string>
#include <vector>

#include "platform/actions/Delay.h"
#include "platform/actions/FadeTo.h"
#include "platform/actions/RepeatForever.h"
#include "platform/actions/Sequence.h"
#include "platform/draw/Sprite.h"

namespace {

constexpr const char* SheetFile = "cursor.webp";
constexpr float CellSize = 168.0f;
constexpr float PictureRow = 168.0f;
constexpr float ChevronRow = 336.0f;
// The chevrons light up one after another, this far apart, in a 1.5 s cycle.
constexpr float RippleSeconds = 0.125f;

engine::Sprite* cell(const float x, const float y)
{
    return engine::Sprite::create(SheetFile, {x, y, CellSize, CellSize});
}

}  // namespace

Cursor_TouchMode* Cursor_TouchMode::create()
{
    return engine::create<Cursor_TouchMode>();
}

bool Cursor_TouchMode::init()
{
    if (!Node::init()) {
        return false;
    }
    setContentSize({CellSize, CellSize});
    picture = cell(0.0f, PictureRow);
    if (picture == nullptr) {
        return false;
    }
    picture->setPosition(CellSize / 2.0f, CellSize / 2.0f);
    addChild(picture);
    return addGlow() && addChevrons();
}

bool Cursor_TouchMode::addGlow()
{
    glow = cell(CellSize, ChevronRow);
    if (glow == nullptr) {
        return false;
    }
    glow->setPosition(CellSize / 2.0f, CellSize / 2.0f);
    glow->setOpacity(191);
    // A cycle of 2 s: half a second down to 127, a rest, half a second back to 191, a rest.
    glow->run(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeTo::create(0.5f, 127), engine::Delay::create(0.5f),
        engine::FadeTo::create(0.5f, 191), engine::Delay::create(0.5f))));
    addChild(glow);
    return true;
}

bool Cursor_TouchMode::addChevrons()
{
    for (int i = 0; i < ChevronCount; ++i) {
        engine::Sprite* const chevron = cell(0.0f, ChevronRow);
        if (chevron == nullptr) {
            return false;
        }
        const float lead = static_cast<float>(i) * RippleSeconds;
        chevron->setPosition(chevronPosition(i));
        chevron->setOpacity(0);
        // The closing wait makes up for the lead, so every chevron's cycle lasts 1.5 s and the
        // ripple never drifts apart. Chevron 2 waits 0.25 s, spends 0.5 s on fades and rests, then
        // waits 0.75 s.
        chevron->run(engine::RepeatForever::create(engine::Sequence::create(
            engine::Delay::create(lead), engine::FadeTo::create(RippleSeconds, 191),
            engine::Delay::create(RippleSeconds), engine::FadeTo::create(RippleSeconds, 0),
            engine::Delay::create(RippleSeconds), engine::Delay::create(1.0f - lead))));
        addChild(chevron);
        chevrons_[i] = chevron;
    }
    return true;
}

// Chevron 0 leads the ripple: at the top for a catch marker, at the bottom for a
// shot marker.
engine::Vec2 Cursor_TouchMode::chevronPosition(const int i) const
{
    // The offsets are 24, 8, -8 and -24, so chevron 0 sits at y = 108 for Down and, with the sign
    // turned, at y = 60 for Up.
    const float offset = 24.0f - 16.0f * static_cast<float>(i);
    return {CellSize / 2.0f, CellSize / 2.0f + (direction_ == Down ? offset : -offset)};
}

void Cursor_TouchMode::setKind(const CursorKind newKind)
{
    kind = newKind;
    makeSprite();
}

void Cursor_TouchMode::setDirection(const CursorDirection newDirection)
{
    direction_ = newDirection;
    makeSprite();
}

void Cursor_TouchMode::makeSprite()
{
    picture->setTextureRect({static_cast<float>(kind) * CellSize, PictureRow, CellSize, CellSize});
    const bool roomInBox = kind != BoxFull;
    // The glow belongs to catching with room in the box; a shot marker never shows it.
    glow->setVisible(roomInBox && direction_ == Down);
    for (int i = 0; i < ChevronCount; ++i) {
        chevrons_[i]->setVisible(roomInBox);
        // Turning the chevrons is not enough: their positions are swapped as well, so that the
        // ripple runs the way they point.
        chevrons_[i]->setRotation(direction_ == Down ? 0.0f : 180.0f);
        chevrons_[i]->setPosition(chevronPosition(i));
    }
}

std::vector<std::string> Cursor_TouchMode::pictures()
{
    return {SheetFile};
}

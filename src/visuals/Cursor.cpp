/*
 * Shows one cell of the cursor sheet and switches cells when the kind changes. The sprite is made
 * once in init, and creation fails without it, which is why the other methods use it unchecked.
 * setKind also decides through blink whether the pulse runs.
 */
#include "visuals/Cursor.h"

#include <string>
#include <vector>

#include "platform/actions/RepeatForever.h"
#include "platform/actions/ScaleTo.h"
#include "platform/actions/Sequence.h"
#include "platform/draw/Sprite.h"

namespace {

constexpr const char* SheetFile = "cursor.webp";
constexpr float CellSize = 168.0f;

}  // namespace

Cursor* Cursor::create()
{
    return engine::create<Cursor>();
}

bool Cursor::init()
{
    if (!Node::init()) {
        return false;
    }
    picture = engine::Sprite::create(SheetFile, {0.0f, 0.0f, CellSize, CellSize});
    if (picture == nullptr) {
        return false;
    }
    setContentSize({CellSize, CellSize});
    picture->setPosition(CellSize / 2.0f, CellSize / 2.0f);
    addChild(picture);
    return true;
}

void Cursor::setKind(const CursorKind newKind)
{
    kind = newKind;
    // The kind is the cell's column in the top row: TwoHeld, 3, starts at x = 504.
    picture->setTextureRect({static_cast<float>(kind) * CellSize, 0.0f, CellSize, CellSize});
    blink(kind >= BoxEmpty && kind <= TwoHeld);
}

void Cursor::blink(const bool on)
{
    // A pulse may be stopped at any size, so scale and opacity are reset; stopping it first also
    // prevents two pulses from running at once.
    picture->stopActionsByTag(PulseTag);
    picture->setOpacity(255);
    picture->setScale(1.0f);
    if (!on) {
        return;
    }
    engine::Action* const pulse = engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(0.25f, 1.05f), engine::ScaleTo::create(0.25f, 0.95f)));
    pulse->setTag(PulseTag);
    picture->run(pulse);
}

std::vector<std::string> Cursor::pictures()
{
    return {SheetFile};
}

/*
 * Draws a charge gauge from three pictures side by side in one sheet: an empty arrow, its fill and
 * a full arrow. Creation builds all three as children and starts the full one's pulse at once,
 * hidden or not. After that, setPercentage alone picks which of them show and how much of the fill
 * is cut.
 */
#include "visuals/SlideArrow.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/actions/FadeTo.h"
#include "platform/actions/RepeatForever.h"
#include "platform/actions/ScaleTo.h"
#include "platform/actions/Sequence.h"
#include "platform/actions/Spawn.h"
#include "platform/draw/Sprite.h"

namespace {

constexpr const char* SheetFile = "arrow.webp";
constexpr float CellSize = 288.0f;

engine::Sprite* cell(const int column)
{
    return engine::Sprite::create(SheetFile, {static_cast<float>(column) * CellSize, 0.0f, CellSize, CellSize});
}

}  // namespace

SlideArrow* SlideArrow::create()
{
    return engine::create<SlideArrow>();
}

engine::Action* SlideArrow::createFullPulse()
{
    // One cycle lasts half a second. The first swell starts from the sprite's own scale, 0.9 in
    // init, and later ones from 0.95.
    return engine::RepeatForever::create(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(0.25f, 1.05f), engine::FadeTo::create(0.25f, 224)),
        engine::Spawn::create(engine::ScaleTo::create(0.25f, 0.95f), engine::FadeTo::create(0.25f, 192))));
}

bool SlideArrow::init()
{
    if (!Node::init()) {
        return false;
    }
    base = cell(0);
    fill = cell(1);
    full = cell(2);
    if (base == nullptr || fill == nullptr || full == nullptr) {
        return false;
    }
    base->setOpacity(192);
    addChild(base, 0);
    fill->setOpacity(192);
    addChild(fill, 1);
    full->setOpacity(192);
    full->setScale(0.9f);
    full->run(createFullPulse());
    addChild(full);
    setVisible(false);
    return true;
}

void SlideArrow::setPercentage(const float p)
{
    // The fill hangs from the arrow's top edge and grows downwards. Out-of-range
    // values are held to the cell so the cut never reaches a neighbouring picture.
    const float h = std::clamp(p, 0.0f, 100.0f) * CellSize / 100.0f;
    // Shortening the cut moves the sprite's centre, so its position is recomputed to keep the top
    // edge at 144: at 25 percent, h is 72 and the centre sits at 108.
    fill->setTextureRect({CellSize, 0.0f, CellSize, h});
    fill->setPosition(0.0f, CellSize / 2.0f - h / 2.0f);
    if (p <= 0.0f) {
        setVisible(false);
        return;
    }
    setVisible(true);
    const bool charged = p >= 100.0f;
    base->setVisible(!charged);
    fill->setVisible(!charged);
    full->setVisible(charged);
}

std::vector<std::string> SlideArrow::pictures()
{
    return {SheetFile};
}

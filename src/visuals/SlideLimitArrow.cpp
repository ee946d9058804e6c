#include "visuals/SlideLimitArrow.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/draw/Label.h"
#include "platform/draw/Sprite.h"
#include "rules/Global.h"
#include "visuals/SlideArrow.h"

namespace {

constexpr const char* SheetFile = "slarrow.webp";
constexpr float CellSize = 120.0f;

engine::Rect cellRect(const int column, const int row)
{
    return {static_cast<float>(column) * CellSize, static_cast<float>(row) * CellSize, CellSize, CellSize};
}

}  // namespace

SlideLimitArrow* SlideLimitArrow::create()
{
    return engine::create<SlideLimitArrow>();
}

bool SlideLimitArrow::init()
{
    if (!Node::init()) {
        return false;
    }
    base = engine::Sprite::create(SheetFile, cellRect(0, kind));
    fill = engine::Sprite::create(SheetFile, cellRect(1, kind));
    full = engine::Sprite::create(SheetFile, cellRect(2, kind));
    label = engine::Label::create(" ", Global::enFont, 48);
    if (base == nullptr || fill == nullptr || full == nullptr || label == nullptr) {
        return false;
    }
    addChild(base);
    addChild(fill, 1);
    full->setScale(0.9f);
    full->run(SlideArrow::createFullPulse());
    addChild(full);
    label->setTextColor({255, 255, 255, 255});
    label->setOutline({0, 0, 0, 96}, 8);
    addChild(label, 2);
    startUpdates();
    return true;
}

void SlideLimitArrow::setPercentage(const float p)
{
    target = p;
    step();
}

void SlideLimitArrow::update(float)
{
    step();
}

void SlideLimitArrow::setWaitCount(const int n)
{
    if (n == waitCount) {
        return;
    }
    label->setText(n >= 1 ? std::to_string(n) : " ");
    waitCount = n;
}

void SlideLimitArrow::setKind(const int newKind)
{
    kind = newKind;
    base->setTextureRect(cellRect(0, kind));
    fill->setTextureRect(cellRect(1, kind));
    full->setTextureRect(cellRect(2, kind));
    cutFill();
}

// The gauge climbs one point a frame towards a higher target and drops at once to a
// lower one; a full allowance shows at once.
void SlideLimitArrow::step()
{
    if (shown == target) {
        return;
    }
    if (target == 100.0f) {
        shown = 100.0f;
    } else if (target > shown) {
        shown = std::min(shown + 1.0f, target);
    } else {
        shown = target;
    }
    cutFill();
    setVisible(true);
    const bool fullAllowance = shown >= 100.0f;
    base->setVisible(!fullAllowance);
    fill->setVisible(!fullAllowance);
    full->setVisible(fullAllowance);
}

// A partial gauge starts at 16.5 so that even one point shows above the arrow's
// tail; the cut is held to the cell so it never reaches the next picture.
void SlideLimitArrow::cutFill()
{
    const float v = (shown > 0.0f && shown < 100.0f) ? 16.5f + 0.66f * shown : shown;
    const float height = std::clamp(v * CellSize / 100.0f, 0.0f, CellSize);
    fill->setTextureRect({CellSize, static_cast<float>(kind) * CellSize, CellSize, height});
    fill->setPosition(0.0f, CellSize / 2.0f - height / 2.0f);
}

std::vector<std::string> SlideLimitArrow::pictures()
{
    return {SheetFile};
}

/*
 * Turns the events of a frame into short-lived labels and a screen flash added to the scene. A
 * cell or a box of cells is first converted to a position, then each node gets a sequence of
 * actions that ends by removing it, so callers keep no pointer and clean nothing up. Points and
 * bonuses share popAndRise, while chain labels and the flash run their own sequences.
 * AccessSetting::reducedMotion is read when a label is made, so a change affects later ones only.
 */
#include "play/FloatingLabels.h"

#include <string>

#include "platform/actions/Delay.h"
#include "platform/host/Director.h"
#include "platform/actions/FadeOut.h"
#include "platform/actions/FadeTo.h"
#include "platform/draw/Label.h"
#include "platform/actions/MoveBy.h"
#include "platform/actions/RemoveSelf.h"
#include "platform/actions/ScaleTo.h"
#include "platform/actions/Sequence.h"
#include "platform/actions/Show.h"
#include "platform/actions/Spawn.h"
#include "platform/draw/Sprite.h"
#include "platform/actions/TintTo.h"
#include "platform/base/Vec2.h"
#include "play/PlayGeometry.h"
#include "play/PlayText.h"
#include "records/AccessSetting.h"
#include "rules/Global.h"

namespace {

// All of these are children of the same scene, so the values order them against each other: chain
// labels lie under the flash, points and bonuses over it.
constexpr int chainZ = 7;
constexpr int labelZ = 999;
constexpr int flashZ = 9;
const engine::Rgba chainOutline{255, 255, 255, 48};

// Hidden and flattened, the label waits, pops open and floats away.
void popAndRise(engine::Node& scene, engine::Label* label, float scaleX, engine::Action* wait)
{
    // Kept invisible until the Show action runs, or the label would be seen standing still during
    // its wait.
    label->setVisible(false);
    if (AccessSetting::reducedMotion) {
        // With reduced motion the number only shows and fades where it stands.
        label->run(engine::Sequence::create(wait, engine::Show::create(), engine::FadeOut::create(1.0f),
                                            engine::RemoveSelf::create()));
        scene.addChild(label, labelZ);
        return;
    }
    // From a tenth of its height the label reaches full size in 0.05 seconds, then rises 60 while
    // fading for a second. A scaleX below 1 makes it widen a little as well.
    label->setScale(scaleX, 0.1f);
    label->run(engine::Sequence::create(
        wait, engine::Show::create(), engine::ScaleTo::create(0.05f, 1.0f, 1.0f),
        engine::Spawn::create(engine::MoveBy::create(1.0f, {0.0f, 60.0f}), engine::FadeOut::create(1.0f)),
        engine::RemoveSelf::create()));
    scene.addChild(label, labelZ);
}

// The two waits are run one after the other, so their sum counts: 0.7 seconds for an all clear,
// 0.95 for an erase and 1.15 for a drop.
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
    // Reached only by a value outside the three named kinds, which then looks like an erase bonus.
    return {"BONUS", 48, 72, 0.45f, 0.5f};
}

engine::Vec2 placeOf(const FrameEvents::Cell& cell)
{
    return {PlayGeometry::cellX(cell.column), PlayGeometry::cellY(cell.row, cell.scroll)};
}

// Where a bonus stands: over the middle of its box of cells, the drop bonus under
// the field, the all-clear bonus high over the board. A box without cells (no
// block had a sprite) stands in the middle of the board.
engine::Vec2 placeOf(const FrameEvents::BonusLabel& bonus)
{
    constexpr float boardMiddleX = (PlayGeometry::boardLeft + PlayGeometry::boardRight) / 2.0f;
    constexpr float boardMiddleY = (PlayGeometry::boardBottom + PlayGeometry::boardTop) / 2.0f;
    if (bonus.kind == FrameEvents::BonusKind::AllClear) {
        return {540.0f, 1500.0f};
    }
    // Both corners are needed for a middle, so one missing corner counts as no box.
    if (!bonus.low || !bonus.high) {
        return {boardMiddleX, bonus.kind == FrameEvents::BonusKind::Drop ? 384.0f : boardMiddleY};
    }
    const engine::Vec2 low = placeOf(*bonus.low);
    const engine::Vec2 high = placeOf(*bonus.high);
    // The middle of the two corner cells' positions: x values of 200 and 400 give 300. A drop
    // bonus takes only its x from the box.
    return {(low.x + high.x) / 2.0f, bonus.kind == FrameEvents::BonusKind::Drop ? 384.0f : (low.y + high.y) / 2.0f};
}

} // namespace

namespace FloatingLabels {

void chain(engine::Node& scene, const FrameEvents::ChainLabel& chain)
{
    const engine::Vec2 at = placeOf(chain.cell);
    engine::Label* caption = PlayText::create("CHAIN", Global::lgFont, 60, chainOutline, 3);
    engine::Label* count = PlayText::create(std::to_string(chain.count), Global::lgFont, 120, chainOutline, 6);
    // Checked before either is added, so the caption and the count appear together or not at all.
    if (caption == nullptr || count == nullptr) {
        return;
    }
    caption->setName("chain_label");
    // The caption sits above the cell's position and the count below it, each moved by half its
    // own height plus 4, which leaves a gap of 8 between them.
    caption->setPosition(at.x, at.y + caption->contentSize().height / 2 + 4);
    count->setName("chain");
    count->setPosition(at.x, at.y - count->contentSize().height / 2 - 4);
    // The count zooms in from twice its size, unless motion is reduced.
    count->setScale(AccessSetting::reducedMotion ? 1.0f : 2.0f);
    // Scaling and fading run side by side, so the label is gone after the longer one, 0.5 seconds,
    // plus the short delay. The caption is already at full size, so only the count visibly
    // shrinks.
    for (engine::Label* label : {caption, count}) {
        label->run(engine::Sequence::create(
            engine::Spawn::create(engine::ScaleTo::create(0.1f, 1.0f), engine::FadeTo::create(0.5f, 0)),
            engine::Delay::create(0.01f), engine::RemoveSelf::create()));
        scene.addChild(label, chainZ);
    }
}

// An erased block's points just under its cell; a dropped block's low on the screen
// in its column, a step of 48 higher (and a little later) for each row above the first.
void points(engine::Node& scene, const FrameEvents::PointLabel& points)
{
    engine::Label* label = PlayText::createYellow(std::to_string(points.points), 48);
    if (label == nullptr) {
        return;
    }
    const engine::Vec2 cell = placeOf(points.cell);
    // Zero means an erased block, and larger values count rows for a dropped one. Step 1 stands at
    // 270 + 48 = 318 and waits 0.682 seconds; step 3 stands at 414 and waits 0.746.
    const int step = points.dropStep;
    if (step == 0) {
        label->setPosition(cell.x, cell.y - 30.0f);
    } else {
        label->setPosition(cell.x, 270.0f + 48.0f * step);
    }
    const float delay = step == 0 ? 0.45f : 0.65f + 0.032f * step;
    popAndRise(scene, label, 1.0f, engine::Delay::create(delay));
}

// Makes two labels, the caption first and the amount under it, and both pop at the same moment. If
// one cannot be created, the other is still shown.
void bonus(engine::Node& scene, const FrameEvents::BonusLabel& bonus)
{
    const BonusLook look = lookOf(bonus.kind);
    const engine::Vec2 at = placeOf(bonus);
    const std::string texts[2] = {look.caption, std::to_string(bonus.amount)};
    const float sizes[2] = {look.captionSize, look.amountSize};
    for (int i = 0; i < 2; ++i) {
        engine::Label* label = PlayText::createYellow(texts[i], sizes[i]);
        if (label == nullptr) {
            continue;
        }
        // The shift uses the label's own height and is zero for the caption. For an erase amount
        // 72 high it is 72 / 1.5 = 48, which cancels the 48 added and puts the amount exactly at
        // the bonus's position.
        const float height = label->contentSize().height;
        if (bonus.kind == FrameEvents::BonusKind::AllClear) {
            label->setPosition(at.x, at.y - i * height);
        } else if (bonus.kind == FrameEvents::BonusKind::Erase) {
            label->setPosition(at.x, at.y + 48 - i * height / 1.5f);
        } else {
            label->setPosition(at.x, at.y - i * height / 1.5f);
        }
        // The wait is created inside the loop so that each label runs its own action.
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
    // Placed by its centre, and offset by the origin because the visible area need not start at 0,
    // 0.
    flash->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
    flash->setBlend(engine::BlendFunc::Invert);
    flash->setColor(engine::Rgb::Black);
    flash->run(engine::Sequence::create(engine::TintTo::create(0.75f, engine::Rgb::White),
                                        engine::TintTo::create(0.75f, engine::Rgb::Black), engine::RemoveSelf::create()));
    scene.addChild(flash, flashZ);
}

} // namespace FloatingLabels

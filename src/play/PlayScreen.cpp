/*
 * Draws one game and holds the block sprites for it, leaving the rules to the session. build comes
 * first, since refresh works on the layout it fills. play hands the blocks named in a frame's
 * events to their animations, while refresh makes missing sprites and puts everything in place
 * from the session's state. Both go through blocks_, where a handle is looked up before its sprite
 * is touched, so a handle that is no longer live counts as having no sprite. The handles of new
 * sprites are written back into the session, which is why refresh needs to change it.
 */
#include "play/PlayScreen.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/actions/Delay.h"
#include "platform/base/Device.h"
#include "platform/draw/Label.h"
#include "platform/scene/Scene.h"
#include "platform/actions/Sequence.h"
#include "platform/draw/Sprite.h"
#include "platform/actions/TintTo.h"
#include "play/DebugOverlay.h"
#include "play/FloatingLabels.h"
#include "play/GameSession.h"
#include "play/PlayGeometry.h"
#include "play/PlayerControls.h"
#include "visuals/Block.h"
#include "visuals/Cursor.h"
#include "visuals/Cursor_TouchMode.h"
#include "visuals/Power.h"
#include "visuals/SlideArrow.h"
#include "visuals/SlideLimitArrow.h"
#include "visuals/TouchEffect.h"

using engine::Rgb;
using PlayGeometry::cellX;
using PlayGeometry::cellY;

namespace {

constexpr int touchEffectZ = 99;
// Rows count from 0 at the top, so rows 9 and 10 still lie below this one.
constexpr int warningRow = 8;
constexpr float blockArea = 120.0f * 120.0f;
// Equal to 36 blocks of 14,400 square units each, 518,400 in all: 36 hits in a frame still blink,
// 37 only fade.
constexpr float quarterScreen = 1080.0f * 1920.0f / 4.0f;
// The largest number that fits the seven digits of the score label; a higher score stays at this
// on screen.
constexpr int scoreShownMax = 9'999'999;
constexpr int linesShownMax = 999;

// Keep these tests in step with cursorKind, so that the player's area and the cursors agree: blue
// goes with kind 1, green with 2, red with 3 and grey with 4. The first test that holds decides,
// so their order is part of the result.
Rgb boxColor(const BlockBox& box)
{
    if (box.isEmpty(3)) return Rgb{0, 0, 255};
    if (box.isEmpty(2)) return Rgb{0, 255, 0};
    if (box.isEmpty(1)) return Rgb{255, 0, 0};
    return Rgb{166, 166, 166};
}

int cursorKind(const BlockBox& box)
{
    if (box.isEmpty(3)) return 1;
    if (box.isEmpty(2)) return 2;
    if (box.isEmpty(1)) return 3;
    return 4;
}

} // namespace

bool PlayScreen::build(engine::Scene& scene, GameSession& session, PlayerControls& controls)
{
    // updateField adds the board's block sprites to this scene later, so it is kept here as well
    // as handed to the layout.
    scene_ = &scene;
    return layout_.build(scene, session, controls);
}

// The order of the loops decides which animation a block gets when several lists name it. take
// makes the handle stale, so the first list to take a block wins: one that is both hit and falling
// plays Hit, and the loop over the falls then gets null and skips it.
void PlayScreen::play(engine::Node& scene, GameSession& session)
{
    const FrameEvents& events = session.events;
    for (BlockHandle handle : events.discarded) {
        if (Block* block = blocks_.take(handle)) {
            block->setVisible(false);
            block->removeFromParent();
        }
    }
    // This uses find and not take because a block just shot stays live; if the same frame erases
    // it, the loop over the hits can still take it.
    for (BlockHandle handle : events.shotBlocks) {
        if (Block* block = blocks_.find(handle)) {
            block->Flash();
            block->Residual(-1.0f);
        }
    }
    // Blocks blink as they go; so many at once that they cover a quarter of the
    // screen would be a large flashing area, so those only fade.
    const bool calmHits = static_cast<float>(events.hits.size()) * blockArea > quarterScreen;
    for (const FrameEvents::Hit& hit : events.hits) {
        if (Block* block = blocks_.take(hit.handle)) {
            // The hit brings its own cell and scroll, so the block is placed where it was erased
            // even if the session's scrollOffset has changed since.
            block->setPosition(cellX(hit.cell.column), cellY(hit.cell.row, hit.cell.scroll));
            block->setSlide(-1);
            block->Hit(calmHits);
        }
    }
    for (BlockHandle handle : events.falls) {
        if (Block* block = blocks_.take(handle)) {
            block->Fall(0.0f);
        }
    }
    for (const FrameEvents::Farewell& farewell : events.farewells) {
        Block* block = blocks_.take(farewell.handle);
        if (block != nullptr && farewell.vanish) {
            block->Vanish(farewell.delay);
        } else if (block != nullptr) {
            block->Fall(farewell.delay);
        }
    }
    if (events.powerFlash) {
        FloatingLabels::powerFlash(scene);
    }
    if (events.chainLabel) {
        FloatingLabels::chain(scene, *events.chainLabel);
    }
    for (const FrameEvents::PointLabel& label : events.pointLabels) {
        FloatingLabels::points(scene, label);
    }
    for (const FrameEvents::BonusLabel& bonus : events.bonusLabels) {
        FloatingLabels::bonus(scene, bonus);
    }
    if (events.levelChanged) {
        changeBackground(session.gameLevel, true);
    }
}

// placeCursors has to run before updateCursor, which reads the rows it sets. Call this once a
// frame, because updateScore also moves the counting numbers on, and a second call would make them
// run ahead.
void PlayScreen::refresh(GameSession& session, const PlayerControls& controls)
{
    placeCursors(session);
    updateField(session);
    updateBlockBox(session);
    updatePlayerBlock(session);
    updateHelpBlock(session, controls);
    updateCursor(session, controls);
    updateScore(session);
    updateBorderLine(session);
    updateSlideArrow(session);
    updateSlideLimitArrow(session);
    updateGoalLine(session);
    updateDebugInfo(session);
}

void PlayScreen::setOperationMode(int mode)
{
    operationMode_ = mode;
}

bool PlayScreen::touchMode() const
{
    return operationMode_ == PlayerControls::touchMode;
}

void PlayScreen::placeCursors(const GameSession& session)
{
    const Field& field = session.field;
    layout_.cursor->setColumn(session.playerBlock.x);
    // The cursor stands one row above the shot row. A shot row of 5 gives row 4, and a shot row of
    // 0 gives -1, which updateCursor takes as nothing to point at and hides.
    layout_.cursor->setRow(field.getShotPosY(session.playerBlock.x) - 1);
    for (int i = 0; i < PlayGeometry::columns; ++i) {
        layout_.catchCursors[i]->setColumn(i);
        layout_.catchCursors[i]->setRow(field.getShotPosY(i) - 1);
        layout_.shotCursors[i]->setColumn(i);
        layout_.shotCursors[i]->setRow(field.getShotPosY(i));
    }
}

// Starts at Field::NextLineRow, so the waiting line is drawn along with the board. A number below
// 1 is an empty cell and needs no sprite. A filled cell without a live sprite, as in a new line or
// after a resume, gets one here.
void PlayScreen::updateField(GameSession& session)
{
    Field& field = session.field;
    const int scroll = session.scrollOffset;
    for (int column = 0; column < PlayGeometry::columns; ++column) {
        for (int row = Field::NextLineRow; row < PlayGeometry::rows; ++row) {
            const Field::BlockData cell = field.get(column, row);
            if (cell.number < 1) {
                continue;
            }
            Block* block = blocks_.find(cell.handle);
            if (block == nullptr && (block = Block::create()) != nullptr) {
                block->setKind(Block::Normal);
                block->setNumber(cell.number);
                scene_->addChild(block, fieldBlockZ);
                // adopt makes the handle live and the set after it stores the handle in the cell.
                // Without either step the next frame would find no sprite for this cell and add
                // another on top.
                blocks_.adopt(block);
                field.set(column, row, cell.number, block);
            }
            if (block == nullptr) {
                continue;
            }
            if (row < 0) {
                // The waiting line moves at half the scroll. At scroll 120 it stands at 1620 - 60
                // = 1560, the height of row 0 at scroll 0, so it does not jump if it becomes row 0
                // as the scroll returns to 0.
                block->setPosition(cellX(column), PlayGeometry::nextLineY(scroll));
                block->setSlide(scroll);
            } else {
                block->setPosition(cellX(column), cellY(row, scroll));
                block->setSlide(-1);
            }
        }
    }
    DebugOverlay::updateNextBlocks(*scene_, field);
}

void PlayScreen::updateBlockBox(GameSession& session)
{
    BlockBox& box = session.box;
    for (unsigned slot = 0; slot < static_cast<unsigned>(box.getCapacity()); ++slot) {
        const BlockBox::BlockData data = box.get(slot);
        if (data.number < 1) {
            continue;
        }
        // A slot without a live sprite gets a new one, and its handle goes back into the box so
        // that the next frame finds it. Slots 0, 1 and 2 stand at x 420, 540 and 660.
        Block* block = blocks_.find(data.handle);
        if (block == nullptr) {
            engine::Device::log("!!ASSERT!! BlockBox tag is null.");
            block = makeHeldBlock(data.number, Block::Normal);
            box.set(slot, data.number, block);
        }
        if (block == nullptr) {
            continue;
        }
        block->setPosition(PlayGeometry::slotX(static_cast<int>(slot)), PlayGeometry::slotY);
    }
}

void PlayScreen::updatePlayerBlock(GameSession& session)
{
    PlayerBlock& player = session.playerBlock;
    const engine::Vec2 at{cellX(player.x), PlayGeometry::playerY(player.y)};
    if (player.number >= 1) {
        Block* block = blocks_.find(player.handle);
        // Flash and Residual start only when the sprite is made, not on each frame the block is
        // held. Residual also needs the catch to have happened in this very frame.
        if (block == nullptr && (block = makeHeldBlock(player.number, Block::Normal)) != nullptr) {
            player.handle = block;
            block->Flash();
            if (session.caughtThisFrame) {
                block->Residual(1.0f);
            }
        }
        if (block != nullptr) {
            block->setPosition(at);
        }
    }
    // Outside the test above, because the cursor follows the player even when he holds nothing.
    layout_.playerCursor->setPosition(at);
}

void PlayScreen::updateHelpBlock(GameSession& session, const PlayerControls& controls)
{
    const int scroll = session.scrollOffset;
    // The sprite is made even for a guide that stays hidden and is then only switched on or off,
    // so a change of tap action needs no new one. A guide with a number below 1 is left as it is.
    auto show = [this, scroll](HelpBlock& guide, bool visible) {
        if (guide.number < 1) {
            return;
        }
        Block* block = blocks_.find(guide.handle);
        if (block == nullptr) {
            block = makeHeldBlock(guide.number, Block::Guide);
            guide.handle = block;
        }
        if (block == nullptr) {
            return;
        }
        block->setPosition(cellX(guide.x), cellY(guide.y, scroll));
        block->setVisible(visible);
    };
    show(session.helpBlock, !touchMode());
    // The single guide serves play without touch; in touch mode the column guides take over, and
    // only while a tap shoots.
    const bool shooting = touchMode() && controls.tapAction == PlayerControls::TapAction::TapShoot;
    for (HelpBlock& guide : session.columnHelpBlocks) {
        show(guide, shooting);
    }
}

void PlayScreen::updateCursor(const GameSession& session, const PlayerControls& controls)
{
    const int kind = cursorKind(session.box);
    const int scroll = session.scrollOffset;
    if (layout_.cursor->getKind() != kind) {
        layout_.cursor->setKind(static_cast<Cursor::CursorKind>(kind));
    }
    layout_.cursor->setPosition(cellX(layout_.cursor->getColumn()), cellY(layout_.cursor->getRow(), scroll));
    layout_.cursor->setVisible(!touchMode() && layout_.cursor->getRow() >= 0);

    // A tap either catches or shoots, so at most one of the two rows of touch cursors shows. A
    // shot cursor also needs a guide block in its column.
    const bool catching = touchMode() && controls.tapAction == PlayerControls::TapAction::TapCatch;
    const bool shooting = touchMode() && controls.tapAction == PlayerControls::TapAction::TapShoot;
    for (int i = 0; i < PlayGeometry::columns; ++i) {
        Cursor_TouchMode* catchCursor = layout_.catchCursors[i];
        if (catchCursor->getKind() != kind) {
            catchCursor->setKind(static_cast<Cursor_TouchMode::CursorKind>(kind));
        }
        catchCursor->setPosition(cellX(i), cellY(catchCursor->getRow(), scroll));
        catchCursor->setVisible(catching && catchCursor->getRow() >= 0);

        Cursor_TouchMode* shotCursor = layout_.shotCursors[i];
        shotCursor->setPosition(cellX(i), cellY(shotCursor->getRow(), scroll));
        shotCursor->setVisible(shooting && session.columnHelpBlocks[i].number >= 1);
    }

    const Rgb color = boxColor(session.box);
    // While a tint is under way the colour still differs from its target, so without the search by
    // tag each frame would start another. If the box changes midway, the running tint ends first
    // and a later frame starts the next.
    if (layout_.playerArea->color() != color && layout_.playerArea->findAction(playerAreaTintTag) == nullptr) {
        engine::Action* tint = engine::TintTo::create(1.5f, color);
        tint->setTag(playerAreaTintTag);
        layout_.playerArea->run(tint);
    }
}

void PlayScreen::updateScore(GameSession& session)
{
    Score& score = session.score;
    score.drawCtl();
    const int shown = std::min(score.pointsShown, scoreShownMax);
    // The text is rebuilt only when the number differs from the last one drawn. A score of 1234
    // reads 0001234.
    if (shown != shownScore_ && layout_.scoreLabel != nullptr) {
        char text[16];
        std::snprintf(text, sizeof text, "%07d", shown);
        layout_.scoreLabel->setText(text);
        shownScore_ = shown;
    }
    updateLineCounter(session);
    updatePowerButton(session);
}

void PlayScreen::updateLineCounter(GameSession& session)
{
    DisplayScore& counter = session.lineCounter;
    if (counter.shown == counter.target) {
        return;
    }
    counter.update();
    if (layout_.lineLabel != nullptr) {
        // The counter holds hundredths of a line, and adding 99 rounds up: 100 shows 1 line, 101
        // already shows 2.
        const int lines = std::clamp((counter.shown + 99) / 100, 0, linesShownMax);
        layout_.lineLabel->setText(std::to_string(lines));
    }
    const GameCondition& condition = session.condition();
    // The bar fills towards the lines the game asks for, or towards 100 lines under another
    // condition. With a goal of 30 lines full is 3000, so a count of 1500 gives 50 percent. A full
    // of 0 or less draws a full bar and never reaches the division.
    const int full = condition.successCondition == ConditionType::REACH_LINES ? condition.successValue * 100 : 10'000;
    const int percent = counter.shown > full || full <= 0 ? 100 : counter.shown * 100 / full;
    const engine::Size back = layout_.lineBarBack->contentSize();
    const float height = static_cast<float>(percent) * back.height / 100.0f;
    layout_.lineBarFront->setTextureRect({0.0f, 0.0f, back.width, height});
    // The picture is placed by its middle, so half the height keeps the lower edge at 0 while the
    // top rises.
    layout_.lineBarFront->setPosition(back.width / 2, height / 2);
}

void PlayScreen::updatePowerButton(const GameSession& session)
{
    const int gauge = std::min(session.score.gaugeShown, Score::GaugeCap);
    const int before = layout_.powerButton->getNumber();
    if (before != gauge) {
        layout_.powerButton->setNumber(gauge);
        // Flashes on the step up to GaugeCap. The button then holds the capped number, so later
        // frames see no difference until the gauge has dropped.
        if (before <= Score::GaugeCap - 1 && session.score.gaugeShown >= Score::GaugeCap) {
            layout_.powerButton->flash();
        }
    }
}

void PlayScreen::updateBorderLine(const GameSession& session)
{
    bool warning = false;
    for (int column = 0; column < PlayGeometry::columns; ++column) {
        warning = warning || session.field.get(column, warningRow).number >= 1;
    }
    const bool busy = layout_.borderLine->findAction(borderLineTag) != nullptr;
    // Once row 8 empties the blinking stops at once, so the line is dark red again
    // within half a second instead of finishing a red pulse first.
    if (!warning && borderWarning_ && busy) {
        // Asking for borderWarning_ limits this to the frame in which the warning ends. The way
        // back to dark red runs under the same tag, and without that condition each frame would
        // stop it and start it over. The search below must come after this stop, so that the way
        // back starts in the same frame.
        layout_.borderLine->stopActionsByTag(borderLineTag);
    }
    borderWarning_ = warning;
    if (layout_.borderWarning != nullptr) {
        layout_.borderWarning->setVisible(warning);
    }
    // One action runs at a time. A pulse takes 0.5 + 0.5 + 0.5 = 1.5 seconds, and while row 8
    // stays filled the first frame after its end starts the next.
    if (layout_.borderLine->findAction(borderLineTag) != nullptr) {
        return;
    }
    engine::Action* action = nullptr;
    if (warning) {
        action = engine::Sequence::create(engine::TintTo::create(0.5f, Rgb{255, 0, 0}), engine::Delay::create(0.5f),
                                          engine::TintTo::create(0.5f, borderDark));
    } else if (layout_.borderLine->color() != borderDark) {
        action = engine::TintTo::create(0.5f, borderDark);
    }
    if (action != nullptr) {
        action->setTag(borderLineTag);
        layout_.borderLine->run(action);
    }
}

void PlayScreen::updateSlideArrow(const GameSession& session)
{
    layout_.slideArrow->setPercentage(session.slideGauge);
}

void PlayScreen::updateSlideLimitArrow(const GameSession& session)
{
    // Both waits are cut to whole hundreds before the share is taken: a full wait of 1000 with 250
    // left gives 10 and 2, so the arrow stands at 80 percent and counts 2. The divisor is total,
    // so lineWaitFor must give at least 100 for every level.
    const int total = session.lineWaitFor(session.gameLevel) / 100;
    const int left = session.lineWait / 100;
    layout_.slideLimitArrow->setPercentage(static_cast<float>((total - left) * 100 / total));
    layout_.slideLimitArrow->setWaitCount(left);
}

void PlayScreen::updateGoalLine(const GameSession& session)
{
    const int goal = session.goalLine;
    // The session starts with 999, which stands for no goal line.
    if (goal > 998) {
        layout_.goalLineSprite->setVisible(false);
        return;
    }
    const float y = PlayGeometry::goalLineY(goal, session.scrollOffset);
    layout_.goalLineSprite->setPosition(540, y);
    const float top = y + layout_.goalLineSprite->contentSize().height / 2;
    // The line shows only once its whole picture is below the board's top edge at 1620. A goal of
    // 0 at scroll 0 is centred right on that edge, so it stays hidden until the scroll passes half
    // its height.
    layout_.goalLineSprite->setVisible(goal >= 0 && goal <= 10 && top < 1620.0f);
}

void PlayScreen::updateDebugInfo(const GameSession& session)
{
    DebugOverlay::updateDebugInfo(*scene_, session);
}

// The look changes at levels 11, 16 and 21; below 11 it is white with kind 0. Going from 12 to 13
// gives the same colour and kind, so nothing is started. With passThroughGrey the change takes 3
// seconds, half of it towards grey, while the arrow's kind switches at once.
void PlayScreen::changeBackground(int level, bool passThroughGrey)
{
    Rgb color = Rgb::White;
    int kind = 0;
    if (level >= 21) {
        color = Rgb{127, 255, 255};
        kind = 3;
    } else if (level >= 16) {
        color = Rgb{255, 127, 127};
        kind = 2;
    } else if (level >= 11) {
        color = Rgb{204, 255, 0};
        kind = 1;
    }
    if (!passThroughGrey) {
        layout_.background->setColor(color);
    } else if (layout_.background->color() != color) {
        layout_.background->run(engine::Sequence::create(engine::TintTo::create(1.5f, Rgb{127, 127, 127}),
                                                 engine::TintTo::create(1.5f, color)));
    }
    if (layout_.slideLimitArrow->getKind() != kind) {
        layout_.slideLimitArrow->setKind(kind);
    }
}

// Hiding blockLayer takes the held and guide blocks from makeHeldBlock with it. Blocks on the
// field are children of the scene, so they stay in view.
void PlayScreen::hideBoard(const GameSession& session)
{
    layout_.cursorLayer->setVisible(false);
    layout_.blockLayer->setVisible(false);
    // Blocks caught from the field keep their field sprite in the box; they go too.
    for (unsigned slot = 0; slot < GameSession::boxCapacity; ++slot) {
        if (Block* block = blocks_.find(session.box.get(slot).handle)) {
            block->setVisible(false);
        }
    }
}

// Held and guide blocks are drawn at the size of a cell whatever their picture.
Block* PlayScreen::makeHeldBlock(int number, Block::BlockKind kind)
{
    Block* block = Block::create();
    if (block == nullptr) {
        return nullptr;
    }
    block->setKind(kind);
    block->setNumber(number);
    // Comes after the kind and number, because it is worked out from the width the block has by
    // then: a picture 100 wide is scaled by 1.2 to fill the 120 units of a cell.
    block->setScale(120.0f / block->contentSize().width);
    layout_.blockLayer->addChild(block);
    // The callers store the returned handle themselves; adopting it here is what lets their next
    // find succeed.
    blocks_.adopt(block);
    return block;
}

void PlayScreen::addTouchEffect(engine::Node& scene, const engine::Vec2& at)
{
    // No ripple, no change: when Create gives null the scene is left as it is.
    if (engine::Node* ripple = TouchEffect::Create(at)) {
        scene.addChild(ripple, touchEffectZ);
    }
}

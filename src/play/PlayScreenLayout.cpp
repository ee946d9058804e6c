/*
 * Creates the fixed nodes of the play screen, hangs them in the scene and keeps raw pointers to
 * those that change during play. The steps run in a row: frames, cursors, counters, buttons, then
 * an empty layer for the block sprites and the debug overlay. No step reports a failure itself; a
 * node that cannot be made leaves its pointer null, and one test at the end decides the result.
 * Positions are fixed numbers, except the background's, which follows the visible area. The
 * pointers own nothing, so they are good only as long as the scene keeps the nodes.
 */
#include "play/PlayScreenLayout.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/actions/Delay.h"
#include "platform/host/Director.h"
#include "platform/input/EventDispatcher.h"
#include "platform/actions/FadeTo.h"
#include "platform/draw/Label.h"
#include "platform/input/Menu.h"
#include "platform/input/MenuItem.h"
#include "platform/actions/RepeatForever.h"
#include "platform/actions/ScaleTo.h"
#include "platform/scene/Scene.h"
#include "platform/actions/Sequence.h"
#include "platform/actions/Spawn.h"
#include "platform/draw/Sprite.h"
#include "platform/actions/TintTo.h"
#include "play/DebugOverlay.h"
#include "play/GameMainScene.h"
#include "play/GameSession.h"
#include "play/PlayGeometry.h"
#include "play/PlayScreen.h"
#include "play/PlayerControls.h"
#include "play/PlayText.h"
#include "rules/Global.h"
#include "ui/Utils.h"
#include "visuals/Cursor.h"
#include "visuals/Cursor_TouchMode.h"
#include "visuals/Power.h"
#include "visuals/SlideArrow.h"
#include "visuals/SlideLimitArrow.h"

using engine::Rgb;
using engine::Rgba;

namespace {

// The builders and pictures() share these names, so a renamed picture changes in both at once.
constexpr const char* backgroundFile = "background.webp";
constexpr const char* fieldFile = "field.webp";
constexpr const char* boxFile = "blockbox.webp";
constexpr const char* menuButtonFile = "btn_menu.webp";
const Rgba counterOutline{0, 0, 0, 96};
constexpr int buttonZ = 5;
constexpr int arrowZ = 2;
// The score reads over the slide arrow, whose upper corner reaches its caption.
constexpr int scoreZ = arrowZ + 1;
// Frames go in at 0, below the blocks, and the cursors above them, so a cursor still shows on an
// occupied cell.
constexpr int cursorLayerZ = 2;
constexpr int blockLayerZ = 1;

engine::Action* forever(engine::Action* action)
{
    return engine::RepeatForever::create(action);
}

} // namespace

bool PlayScreenLayout::build(engine::Scene& scene, GameSession& session, PlayerControls& controls)
{
    // A missing background ends this step early but not the ones after it. playerArea,
    // playerCursor and borderLine are then null, so the layout must not be used once build() has
    // returned false.
    buildFrames(scene, session);
    buildCursors(scene);
    buildCounters(scene);
    buildButtons(scene, controls);
    blockLayer = engine::Node::create();
    blockLayer->setName("block_layer");
    scene.addChild(blockLayer, blockLayerZ);
    DebugOverlay::buildOverlay(scene);
    return complete();
}

// A picture that cannot be loaded leaves its node out; the screen then refuses to
// start rather than play a game it cannot show.
bool PlayScreenLayout::complete() const
{
    // The array slots start as null, so a single cursor that failed fails the whole test. The
    // labels are not tested: scoreLabel, lineLabel and borderWarning can be null even after a
    // successful build, and code that fills them has to check.
    const bool cursors = std::all_of(catchCursors.begin(), catchCursors.end(), [](auto* c) { return c != nullptr; }) &&
                         std::all_of(shotCursors.begin(), shotCursors.end(), [](auto* c) { return c != nullptr; });
    return background != nullptr && cursor != nullptr && cursors && powerButton != nullptr && slideArrow != nullptr &&
           slideLimitArrow != nullptr;
}

void PlayScreenLayout::buildFrames(engine::Scene& scene, GameSession& session)
{
    const engine::Director& director = engine::Director::getInstance();
    const engine::Size visible = director.visibleSize();
    const engine::Vec2 origin = director.visibleOrigin();

    background = engine::Sprite::create(backgroundFile);
    if (background == nullptr) {
        return;
    }
    background->setName("background");
    background->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
    // Only a picture that is too low is enlarged, by one factor for both directions: 1920 units in
    // a visible height of 2400 give 1.25. A taller picture keeps its size and runs over the edges.
    if (background->contentSize().height < visible.height) {
        background->setScale(visible.height / background->contentSize().height);
    }
    scene.addChild(background, 0);
    DebugOverlay::buildToolbar(scene, session);

    if (engine::Sprite* frame = engine::Sprite::create(fieldFile)) {
        frame->setName("field_frame");
        frame->setPosition(540, 960);
        scene.addChild(frame, 0);
    }
    // Seven columns of 120 units make the width of 840, from x 120 to 960. Centred on y 360, the
    // band covers 300 to 420; additive blending brightens what lies beneath instead of covering
    // it.
    playerArea = Utils::createRectangle(840, 120, Rgb::White, 48);
    playerArea->setName("player_area");
    playerArea->setBlend(engine::BlendFunc::Additive);
    playerArea->setPosition(540, 360);
    scene.addChild(playerArea, 0);

    // At 96 units the square leaves 12 free on either side of a 120 unit column. It gets no
    // position here.
    playerCursor = Utils::createRectangle(96, 96, Rgb{166, 166, 166}, 48);
    playerCursor->setName("player_cursor");
    playerCursor->setBlend(engine::BlendFunc::Additive);
    // The opacity rises from 48 to 64 and returns in three seconds. Ending on the starting value
    // lets the loop repeat without a jump.
    playerCursor->run(
        forever(engine::Sequence::create(engine::FadeTo::create(1.5f, 64), engine::FadeTo::create(1.5f, 48))));
    scene.addChild(playerCursor, 0);

    // Centred on the upper edge of the player band at y 420, the line reaches from 414 to 426.
    borderLine = Utils::createRectangle(840, 12, PlayScreen::borderDark, 255);
    borderLine->setName("border_line");
    borderLine->setPosition(540, 420);
    scene.addChild(borderLine, 0);
    if (engine::Label* words = PlayText::create("D A N G E R", Global::enFont, 32, Rgba{128, 0, 0, 192}, 4)) {
        words->setName("border_warning");
        // A child's position counts from its parent's lower left corner, so this is the middle of
        // the 840 by 12 line, and the words move along with it.
        words->setPosition(420, 6);
        words->setVisible(false);
        borderLine->addChild(words);
        borderWarning = words;
    }

    if (engine::Sprite* boxFrame = engine::Sprite::create(boxFile)) {
        boxFrame->setName("blockbox_frame");
        boxFrame->setPosition(540, 120);
        scene.addChild(boxFrame, 0);
    }
}

void PlayScreenLayout::buildCursors(engine::Scene& scene)
{
    cursorLayer = engine::Node::create();
    cursorLayer->setName("cursor_layer");
    scene.addChild(cursorLayer, cursorLayerZ);

    const Rgb goalBright{221, 238, 255};
    goalLineSprite = Utils::createRectangle(840, 12, goalBright, 255);
    goalLineSprite->setName("goal_line_sprite");
    goalLineSprite->setVisible(false);
    // One round lasts 0.32 + 0.16 + 0.32 + 0.16 = 0.96 seconds. The label below uses the same four
    // times; change them together or the two drift apart.
    goalLineSprite->run(forever(engine::Sequence::create(
        engine::TintTo::create(0.32f, Rgb{160, 160, 160}), engine::Delay::create(0.16f),
        engine::TintTo::create(0.32f, goalBright), engine::Delay::create(0.16f))));
    cursorLayer->addChild(goalLineSprite);
    if (engine::Label* clear = PlayText::create("C L E A R", Global::enFont, 32, Rgba{119, 136, 153, 128}, 4)) {
        clear->setPosition(420, 6);
        // The words shrink and fade while the line turns grey, then grow and brighten as it
        // regains its colour.
        clear->run(forever(engine::Sequence::create(
            engine::Spawn::create(engine::FadeTo::create(0.32f, 128), engine::ScaleTo::create(0.32f, 0.95f)),
            engine::Delay::create(0.16f),
            engine::Spawn::create(engine::FadeTo::create(0.32f, 224), engine::ScaleTo::create(0.32f, 1.05f)),
            engine::Delay::create(0.16f))));
        goalLineSprite->addChild(clear);
    }

    // The assignment inside the condition is intended: the member keeps the null of a failed
    // creation, which complete() looks for later.
    if ((cursor = Cursor::create())) {
        cursor->setName("cursor");
        cursorLayer->addChild(cursor);
    }
    // The column count has to match the arrays' size of seven. A larger one would write past their
    // end, and a smaller one would leave null slots that complete() rejects.
    for (int i = 0; i < PlayGeometry::columns; ++i) {
        if ((catchCursors[i] = Cursor_TouchMode::create())) {
            catchCursors[i]->setDirection(Cursor_TouchMode::Down);
            catchCursors[i]->setName("catch_cursor_" + std::to_string(i));
            cursorLayer->addChild(catchCursors[i]);
        }
        if ((shotCursors[i] = Cursor_TouchMode::create())) {
            shotCursors[i]->setDirection(Cursor_TouchMode::Up);
            shotCursors[i]->setKind(static_cast<Cursor_TouchMode::CursorKind>(0));
            shotCursors[i]->setName("shot_cursor_" + std::to_string(i));
            cursorLayer->addChild(shotCursors[i]);
        }
    }
}

void PlayScreenLayout::buildCounters(engine::Scene& scene)
{
    if (engine::Label* caption = PlayText::create("SCORE", Global::ttFont, 60, counterOutline, 8)) {
        caption->setName("score_label_new");
        caption->setAnchor({0.0f, 0.5f});
        caption->setPosition(570, 1680);
        scene.addChild(caption, scoreZ);
    }
    scoreLabel = PlayText::create("0000000", Global::ttFont, 60, counterOutline, 8);
    if (scoreLabel != nullptr) {
        scoreLabel->setName("score_new");
        // Anchored at its right end, the number keeps its last digit at x 960, the field's right
        // edge, and grows to the left, towards the caption.
        scoreLabel->setAnchor({1.0f, 0.5f});
        scoreLabel->setPosition(960, 1680);
        scene.addChild(scoreLabel, scoreZ);
    }

    // Only its child is kept in a member; the frame itself can be reached as that child's parent
    // or by its name.
    engine::Sprite* barFrame = Utils::createRectangle(32, 1080, Rgb{102, 51, 0}, 192);
    barFrame->setName("line_bar_frame");
    barFrame->setPosition(48, 960);
    scene.addChild(barFrame, 0);
    lineBarBack = Utils::createRectangle(16, 1064, Rgb::Black, 64);
    lineBarBack->setTextureRect({8, 8, 16, 1064});
    lineBarBack->setName("line_bar_back");
    // The middle of the 32 by 1080 frame. The 16 by 1064 back therefore leaves a rim of 8 units on
    // all sides.
    lineBarBack->setPosition(16, 540);
    barFrame->addChild(lineBarBack);
    // A height of 0 makes the bar start empty.
    lineBarFront = Utils::createRectangle(16, 0, Rgb{255, 127, 0}, 192);
    lineBarFront->setName("line_bar_front");
    lineBarBack->addChild(lineBarFront);

    if (engine::Label* caption = PlayText::create("LINE", Global::enFont, 32, counterOutline, 8)) {
        caption->setName("line_label_new");
        caption->setPosition(48, 1608);
        scene.addChild(caption, 0);
    }
    // Blanks hold the place until a line count is written. The label shares x 48 with the bar,
    // whose top is at y 1500.
    lineLabel = PlayText::create("   ", Global::enFont, 48, counterOutline, 8);
    if (lineLabel != nullptr) {
        lineLabel->setAlignment(engine::TextAlign::Center);
        lineLabel->setName("line_new");
        lineLabel->setPosition(48, 1560);
        scene.addChild(lineLabel, 0);
    }
}

void PlayScreenLayout::buildButtons(engine::Scene& scene, PlayerControls& controls)
{
    if (engine::Sprite* image = engine::Sprite::create(menuButtonFile)) {
        auto* item = engine::MenuItem::create(image, nullptr, [](engine::MenuItem*) {
            // The button only sends the event; the pausing itself is up to whoever listens for
            // that name.
            engine::Director::getInstance().events().dispatch(GameMainScene::pauseEventName);
        });
        engine::Menu* menu = engine::Menu::create(item);
        menu->setName("menu_button");
        menu->setPosition(120, 120);
        scene.addChild(menu, buttonZ);
    }

    if ((powerButton = Power::create())) {
        powerButton->setNumber(0);
        powerButton->setName("power_button");
        // The lambda holds a reference, so the controls must outlive the button. The press only
        // sets a flag there, which the next command() turns into the power move.
        powerButton->setCallback([&controls](engine::Node*) { controls.onPowerPressed(); });
        scene.addChild(powerButton, buttonZ);
    }
    if ((slideArrow = SlideArrow::create())) {
        slideArrow->setName("slide_arrow");
        // Unlike the limit arrow below, this one starts out hidden.
        slideArrow->setVisible(false);
        slideArrow->setPosition(540, 1620);
        scene.addChild(slideArrow, arrowZ);
    }
    if ((slideLimitArrow = SlideLimitArrow::create())) {
        slideLimitArrow->setName("slide_limit_arrow");
        slideLimitArrow->setPosition(1032, 1560);
        scene.addChild(slideLimitArrow, arrowZ);
    }
}

std::vector<std::string> PlayScreenLayout::pictures()
{
    // A picture newly drawn by this layout has to be added here too, or it will not be read ahead.
    return Utils::joined({{backgroundFile, fieldFile, boxFile, menuButtonFile}, Cursor::pictures(), Cursor_TouchMode::pictures(),
                           Power::pictures(), SlideArrow::pictures(), SlideLimitArrow::pictures()});
}

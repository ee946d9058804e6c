/*
 * Renders the play-field pieces on the headless engine and samples single pixels of the captured
 * frame. A pixel counts as drawn when it differs from the backdrop, so the tests show that
 * something is there, not that it is the right picture; for that each test also saves its frame as
 * a PNG. Pieces are placed first, then the runner steps so that climbs, flashes and trails reach
 * the wanted moment, and only then is the frame captured.
 */
#include <gtest/gtest.h>

#include "StageFixture.h"
#include "platform/draw/ColorLayer.h"
#include "platform/host/HeadlessRunner.h"
#include "platform/draw/Image.h"
#include "visuals/Block.h"
#include "visuals/Cursor.h"
#include "visuals/Cursor_TouchMode.h"
#include "visuals/Power.h"
#include "visuals/SlideArrow.h"
#include "visuals/SlideLimitArrow.h"
#include "visuals/TouchEffect.h"

namespace {

// The play-field pieces drawn for real over a dark backdrop: each shows its picture
// where it stands, and the frame is kept as visuals.png for a look.
class VisualsPictureTest : public StageFixture {
protected:
    // drawn() compares with this exact colour, so a piece's pixel of the same colour would count
    // as empty.
    static constexpr engine::Rgba Backdrop{24, 28, 40, 255};

    void SetUp() override
    {
        // The base class makes the stage, so it must run before the backdrop is added. At -10 the
        // backdrop lies behind the pieces, which are added without an order of their own.
        StageFixture::SetUp();
        stage->addChild(engine::ColorLayer::create(Backdrop), -10);
    }

    static bool drawn(const engine::Image& frame, const engine::Vec2& at)
    {
        return engine::HeadlessRunner::pixelAt(frame, at) != Backdrop;
    }
};

TEST_F(VisualsPictureTest, PiecesDrawWhereTheyStand)
{
    Cursor* const cursor = Cursor::create();
    cursor->setKind(Cursor::OneHeld);
    cursor->setPosition(180.0f, 1500.0f);
    stage->addChild(cursor);

    Cursor_TouchMode* const catcher = Cursor_TouchMode::create();
    catcher->setKind(Cursor_TouchMode::BoxEmpty);
    catcher->setPosition(420.0f, 1500.0f);
    stage->addChild(catcher);

    Cursor_TouchMode* const shooter = Cursor_TouchMode::create();
    shooter->setKind(Cursor_TouchMode::TwoHeld);
    shooter->setDirection(Cursor_TouchMode::Up);
    shooter->setPosition(660.0f, 1500.0f);
    stage->addChild(shooter);

    SlideArrow* const slide = SlideArrow::create();
    slide->setPercentage(60.0f);
    slide->setPosition(220.0f, 1000.0f);
    stage->addChild(slide);

    SlideArrow* const charged = SlideArrow::create();
    charged->setPercentage(100.0f);
    charged->setPosition(540.0f, 1000.0f);
    stage->addChild(charged);

    SlideLimitArrow* const limit = SlideLimitArrow::create();
    limit->setKind(1);
    limit->setWaitCount(3);
    limit->setPercentage(50.0f);
    limit->setPosition(860.0f, 1000.0f);
    stage->addChild(limit);

    Power* const half = Power::create();
    half->setNumber(5000);
    half->setPosition(200.0f, 500.0f);
    stage->addChild(half);

    Power* const full = Power::create();
    full->setNumber(Power::FullGauge);
    full->setPosition(700.0f, 500.0f);
    stage->addChild(full);

    // Long enough for the limit arrow to climb to 50, which takes 49 frames after the call. The
    // flash and the touch effect start afterwards, so the capture finds them 9 frames old.
    runner.step(90);
    full->flash();
    stage->addChild(TouchEffect::Create({900.0f, 1700.0f}));
    runner.step(9);  // the first chevrons of the ripple lit, the burst just out

    const engine::Image frame = runner.capture();
    ASSERT_FALSE(frame.empty());
    EXPECT_TRUE(frame.savePng("visuals.png"));
    // Points are chosen where the picture is expected, not always at the centre: (220, 1100) is
    // 100 above the slide arrow's position, inside a fill that at 60 spans -28.8 to 144. The
    // shooter, the limit arrow and the touch effect have no point here and are seen in the saved
    // picture.
    for (const engine::Vec2 at : {engine::Vec2{180.0f - 70.0f, 1500.0f + 70.0f}, engine::Vec2{420.0f, 1500.0f + 24.0f},
                                  engine::Vec2{220.0f, 1100.0f}, engine::Vec2{540.0f, 1000.0f},
                                  engine::Vec2{200.0f, 500.0f}, engine::Vec2{700.0f, 500.0f}}) {
        EXPECT_TRUE(drawn(frame, at)) << at.x << ", " << at.y;
    }
    // Guards the checks above: a frame with the wrong background everywhere would pass them all.
    EXPECT_FALSE(drawn(frame, {540.0f, 1250.0f})) << "nothing between the pieces";
}

TEST_F(VisualsPictureTest, BlocksShowTheirTiles)
{
    // A row of every number, a guide, a block sliding in, and the trails of a shot
    // and of a catch.
    for (int number = 1; number <= 7; ++number) {
        Block* const block = Block::create();
        block->setNumber(number);
        // Spaced 140 apart, from x = 120 for 1 to x = 960 for 7.
        block->setPosition(120.0f + 140.0f * static_cast<float>(number - 1), 1700.0f);
        stage->addChild(block);
    }
    Block* const guide = Block::create();
    guide->setKind(Block::Guide);
    guide->setNumber(5);
    guide->setPosition(200.0f, 1400.0f);
    stage->addChild(guide);

    Block* const sliding = Block::create();
    sliding->setNumber(3);
    // At this slide the lower part of the tile shows and the upper part does not, which the
    // samples 20 below and 50 above its centre check.
    sliding->setSlide(60);
    sliding->setPosition(540.0f, 1400.0f);
    stage->addChild(sliding);

    Block* const shot = Block::create();
    shot->setNumber(2);
    shot->setPosition(300.0f, 1000.0f);
    stage->addChild(shot);
    // The sign sets the trail's direction: -1 runs it down from the block, 1 runs it up.
    shot->Residual(-1.0f);
    shot->Flash();

    Block* const caught = Block::create();
    caught->setNumber(6);
    caught->setPosition(780.0f, 300.0f);
    stage->addChild(caught);
    caught->Residual(1.0f);
    // Few frames, so that the trails are still there when the frame is captured.
    runner.step(3);

    const engine::Image frame = runner.capture();
    EXPECT_TRUE(frame.savePng("blocks.png"));
    for (int number = 1; number <= 7; ++number) {
        EXPECT_TRUE(drawn(frame, {120.0f + 140.0f * static_cast<float>(number - 1), 1700.0f})) << number;
    }
    EXPECT_TRUE(drawn(frame, {200.0f, 1400.0f}));
    EXPECT_TRUE(drawn(frame, {540.0f, 1400.0f - 20.0f})) << "the shown half of the sliding tile";
    EXPECT_FALSE(drawn(frame, {540.0f, 1400.0f + 50.0f})) << "the hidden half";
    // The trails are sampled 250 from the block's centre, well clear of the tile itself.
    EXPECT_TRUE(drawn(frame, {300.0f, 1000.0f - 250.0f})) << "the shot's trail reaches down";
    EXPECT_TRUE(drawn(frame, {780.0f, 300.0f + 250.0f})) << "the catch's trail reaches up";
}

}  // namespace

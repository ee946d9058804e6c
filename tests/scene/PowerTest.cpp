/*
 * Drives a percentage gauge that becomes a button when full, the burst of chips it can throw, and
 * a touch ripple. The gauge tests add a node to the fixture's stage through one helper, set its
 * number, then read its sprites, label and button back. Taps and animations take effect as the
 * runner is stepped, so these tests tap or start first, advance time, and look again.
 */
#include <gtest/gtest.h>

#include "StageFixture.h"
#include "platform/draw/Label.h"
#include "platform/input/Menu.h"
#include "platform/draw/Sprite.h"
#include "visuals/Power.h"
#include "visuals/TouchEffect.h"

namespace {

class PowerTest : public StageFixture {
protected:
    // EXPECT rather than ASSERT, because gtest's fatal assertions return without a value and
    // cannot be used in a function that returns a pointer.
    Power* addPower()
    {
        Power* const power = Power::create();
        EXPECT_NE(power, nullptr);
        stage->addChild(power);
        return power;
    }
};

TEST_F(PowerTest, StartsEmptyAtItsPlace)
{
    Power* const power = addPower();
    EXPECT_EQ(power->position(), engine::Vec2(960.0f, 120.0f));
    EXPECT_EQ(power->contentSize(), engine::Size(240.0f, 240.0f));
    EXPECT_EQ(power->getNumber(), 0);
    EXPECT_EQ(power->getLabel()->text(), "0%");
    EXPECT_FALSE(power->getButton()->isVisible());
}

TEST_F(PowerTest, GaugeRisesFromAFixedBottomEdge)
{
    struct Case {
        int n;
        int stored;
        const char* text;
        bool fill;
        bool full;
        float fillTop;
        float fillHeight;
        float fillOffsetY;
    };
    // The number is clamped to 0..10000 and the percentage rounds down, so 9999 still reads 99%. A
    // partial fill is 168 * n / 10000 high and its bottom stays at 204 in the 240-high picture:
    // 5000 gives 84, a top of 204 - 84 = 120, and a centre (168 - 84) / 2 = 42 below the middle.
    // At 10000 the whole picture is shown instead.
    const Case cases[] = {
        {-5, 0, "0%", false, false, 0.0f, 0.0f, 0.0f},
        {99, 99, "0%", true, false, 204.0f - 1.6632f, 1.6632f, -(168.0f - 1.6632f) / 2.0f},
        {5000, 5000, "50%", true, false, 120.0f, 84.0f, -42.0f},
        {9999, 9999, "99%", true, false, 204.0f - 167.9832f, 167.9832f, -(168.0f - 167.9832f) / 2.0f},
        {12000, 10000, "100%", true, true, 0.0f, 240.0f, 0.0f},
    };
    Power* const power = addPower();
    // One gauge goes through all the cases in turn, so each also checks that nothing is left over
    // from the number before.
    for (const Case& c : cases) {
        power->setNumber(c.n);
        EXPECT_EQ(power->getNumber(), c.stored) << c.n;
        EXPECT_EQ(power->getLabel()->text(), c.text) << c.n;
        EXPECT_TRUE(power->getBase()->isVisible());
        EXPECT_EQ(power->getFill()->isVisible(), c.fill) << c.n;
        EXPECT_EQ(power->getFull()->isVisible(), c.full) << c.n;
        EXPECT_EQ(power->getButton()->isVisible(), c.full) << c.n;
        // With nothing filled the sprite is hidden, so its rectangle and place are not checked.
        if (!c.fill) {
            continue;
        }
        const engine::Rect rect = power->getFill()->textureRect();
        EXPECT_FLOAT_EQ(rect.x, 240.0f);
        EXPECT_NEAR(rect.y, c.fillTop, 1e-3f) << c.n;
        EXPECT_NEAR(rect.height, c.fillHeight, 1e-4f) << c.n;
        EXPECT_NEAR(offsetFromParentCentre(*power->getFill()).y, c.fillOffsetY, 1e-3f) << c.n;
    }
}

TEST_F(PowerTest, PressingTheFullButtonRunsTheCallback)
{
    Power* const power = addPower();
    power->setNumber(Power::FullGauge);
    runner.tap({960.0f, 120.0f});
    runner.step();  // no callback set: nothing happens

    int presses = 0;
    const engine::Node* sender = nullptr;
    power->setCallback([&](engine::Node* button) {
        ++presses;
        sender = button;
    });
    runner.tap({960.0f, 120.0f});
    runner.step();
    EXPECT_EQ(presses, 1);
    EXPECT_NE(sender, nullptr);

    // The callback stays set, so an unchanged count shows that the gauge's level alone stops the
    // press.
    power->setNumber(5000);
    runner.tap({960.0f, 120.0f});
    runner.step();
    EXPECT_EQ(presses, 1) << "a gauge that is not full is no button";
}

TEST_F(PowerTest, FlashBurstsIntoEightChipsThatAllGoWithin1_53Seconds)
{
    Power* const power = addPower();
    power->setNumber(Power::FullGauge);
    power->flash();
    EXPECT_EQ(countChildren(*power, "Flash"), 1);
    EXPECT_EQ(countChildren(*power, Power::ChipName), Power::ChipCount);
    const auto* const highlight = power->findChild<engine::Sprite>("Flash");
    EXPECT_EQ(highlight->blend(), engine::BlendFunc::Additive);
    EXPECT_EQ(highlight->zOrder(), 1);
    for (const engine::Node* child : power->children()) {
        if (child->name() != Power::ChipName) {
            continue;
        }
        EXPECT_FLOAT_EQ(child->scaleX(), 0.1f);
        EXPECT_EQ(child->opacity(), 224);
        EXPECT_EQ(child->color(), engine::Rgb(255, 255, 224));
    }
    // At 1.0 s all the chips are still there, each more than 256 * 0.6 = 153.6 from the centre;
    // the further 0.55 s makes 1.55 s, just past the 1.53 s limit.
    stepSeconds(1.0);
    EXPECT_EQ(countChildren(*power, Power::ChipName), Power::ChipCount);
    for (const engine::Node* child : power->children()) {
        if (child->name() == Power::ChipName) {
            const float distance = offsetFromParentCentre(*child).length();
            EXPECT_GT(distance, 256.0f * 0.6f) << "the chips fly outwards";
        }
    }
    stepSeconds(0.55);
    EXPECT_EQ(countChildren(*power, "Flash"), 0);
    EXPECT_EQ(countChildren(*power, Power::ChipName), 0);
}

TEST_F(PowerTest, TouchEffectRipplesOutAndGoes)
{
    engine::Sprite* const ring = TouchEffect::Create({300.0f, 400.0f});
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->position(), engine::Vec2(300.0f, 400.0f));
    EXPECT_EQ(ring->opacity(), 63);
    EXPECT_FLOAT_EQ(ring->scaleX(), 0.125f);
    stage->addChild(ring);
    // The test's own reference keeps the ring alive once it has left the stage, so its parent can
    // still be read; the release at the end balances it.
    ring->retain();
    runner.step(10);  // 0.167 s of the 0.175 s swell
    EXPECT_GT(ring->opacity(), 110);
    EXPECT_GT(ring->scaleX(), 0.4f);
    EXPECT_EQ(ring->parent(), stage);
    runner.step(15);  // 0.417 s: past 0.175 + 0.224
    EXPECT_EQ(ring->parent(), nullptr);
    ring->release();
}

}  // namespace

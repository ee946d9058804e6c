/*
 * Drives the two arrow gauges on a headless stage and checks which of their base, fill and full
 * pictures show and which slice of the texture the fill takes. A percentage goes in through
 * setPercentage() and the outcome is read back from the child sprites. SlideArrow is read straight
 * after the call, while SlideLimitArrow climbs with the frames, so its tests step the runner
 * between setting and reading.
 */
#include <gtest/gtest.h>

#include "StageFixture.h"
#include "platform/draw/Label.h"
#include "platform/draw/Sprite.h"
#include "visuals/SlideArrow.h"
#include "visuals/SlideLimitArrow.h"

namespace {

class SlideArrowTest : public StageFixture {
protected:
    template <class T>
    T* add()
    {
        T* const arrow = T::create();
        // EXPECT and not ASSERT, because gtest's fatal checks compile only in functions that
        // return void.
        EXPECT_NE(arrow, nullptr);
        arrow->setPosition(540.0f, 900.0f);
        stage->addChild(arrow);
        return arrow;
    }
};

TEST_F(SlideArrowTest, FillHangsFromTheTopAndFullPulses)
{
    struct Case {
        float p;
        bool shown;
        bool partial;
        float fillHeight;
    };
    // Heights are 288 * p / 100, so 1 gives 2.88, and 130 is held at 288. The full cases follow 0,
    // so the arrow must also come back from hidden.
    const Case cases[] = {{50.0f, true, true, 144.0f}, {1.0f, true, true, 2.88f}, {0.0f, false, true, 0.0f},
                          {100.0f, true, false, 288.0f}, {130.0f, true, false, 288.0f}};
    SlideArrow* const arrow = add<SlideArrow>();
    EXPECT_FALSE(arrow->isVisible()) << "starts hidden";
    for (const Case& c : cases) {
        arrow->setPercentage(c.p);
        EXPECT_EQ(arrow->isVisible(), c.shown) << c.p;
        if (!c.shown) {
            continue;
        }
        EXPECT_EQ(arrow->getBase()->isVisible(), c.partial) << c.p;
        EXPECT_EQ(arrow->getFill()->isVisible(), c.partial) << c.p;
        EXPECT_EQ(arrow->getFull()->isVisible(), !c.partial) << c.p;
        const engine::Rect rect = arrow->getFill()->textureRect();
        EXPECT_FLOAT_EQ(rect.x, 288.0f);
        EXPECT_FLOAT_EQ(rect.y, 0.0f);
        EXPECT_FLOAT_EQ(rect.height, c.fillHeight) << c.p;
        // The centre sits half a height below 144, which pins the top edge there: at 50 the centre
        // is 72 and the bottom edge 0.
        EXPECT_FLOAT_EQ(arrow->getFill()->position().y, 144.0f - c.fillHeight / 2.0f) << c.p;
    }
    EXPECT_NE(arrow->getFull()->runningActionCount(), 0);
}

TEST_F(SlideArrowTest, LimitArrowClimbsOnePointAFrame)
{
    SlideLimitArrow* const arrow = add<SlideLimitArrow>();
    runner.step();
    EXPECT_FLOAT_EQ(arrow->getShown(), 0.0f);
    arrow->setPercentage(40.0f);
    EXPECT_FLOAT_EQ(arrow->getShown(), 1.0f) << "one step at once";
    // The call itself gave the first point, so 38 frames lead from 1 to 39.
    runner.step(38);
    EXPECT_FLOAT_EQ(arrow->getShown(), 39.0f);
    runner.step();
    EXPECT_FLOAT_EQ(arrow->getShown(), 40.0f);
    runner.step(5);
    EXPECT_FLOAT_EQ(arrow->getShown(), 40.0f);

    arrow->setPercentage(10.0f);
    EXPECT_FLOAT_EQ(arrow->getShown(), 10.0f) << "drops at once";
    arrow->setPercentage(100.0f);
    EXPECT_FLOAT_EQ(arrow->getShown(), 100.0f) << "a full allowance shows at once";
    EXPECT_FALSE(arrow->getBase()->isVisible());
    EXPECT_FALSE(arrow->getFill()->isVisible());
    EXPECT_TRUE(arrow->getFull()->isVisible());
}

TEST_F(SlideArrowTest, LimitArrowFillStartsAboveTheTail)
{
    struct Case {
        float shown;
        float height;
    };
    // The nonzero heights fit 19.8 + 0.792 * shown: 1 gives 20.592 and 99 gives 98.208. Zero is
    // apart, with no height at all.
    const Case cases[] = {{1.0f, 20.592f}, {99.0f, 98.208f}, {0.0f, 0.0f}};
    for (const Case& c : cases) {
        // A new arrow for each case, so that the climb starts from 0 and not from the last case's
        // value.
        SlideLimitArrow* const arrow = add<SlideLimitArrow>();
        runner.step();
        arrow->setPercentage(c.shown);
        // One frame more than the climb needs, as setPercentage() takes the first point; for 0 no
        // frame runs.
        runner.step(static_cast<int>(c.shown));
        ASSERT_FLOAT_EQ(arrow->getShown(), c.shown);
        const engine::Rect rect = arrow->getFill()->textureRect();
        EXPECT_EQ(rect.x, 120.0f);
        EXPECT_EQ(rect.y, 0.0f);
        EXPECT_NEAR(rect.height, c.height, 1e-3f) << c.shown;
        EXPECT_NEAR(arrow->getFill()->position().y, 60.0f - c.height / 2.0f, 1e-3f) << c.shown;
        EXPECT_TRUE(arrow->getBase()->isVisible());
        EXPECT_FALSE(arrow->getFull()->isVisible());
    }
}

TEST_F(SlideArrowTest, LimitArrowKindPicksTheRowAndKeepsTheFill)
{
    SlideLimitArrow* const arrow = add<SlideLimitArrow>();
    runner.step();
    arrow->setPercentage(1.0f);
    arrow->setKind(2);
    // Rows are 120 high, so kind 2 starts at y = 240; base, fill and full lie side by side at x =
    // 0, 120 and 240.
    EXPECT_EQ(arrow->getBase()->textureRect(), engine::Rect(0.0f, 240.0f, 120.0f, 120.0f));
    EXPECT_EQ(arrow->getFull()->textureRect(), engine::Rect(240.0f, 240.0f, 120.0f, 120.0f));
    const engine::Rect fill = arrow->getFill()->textureRect();
    EXPECT_EQ(fill.x, 120.0f);
    EXPECT_EQ(fill.y, 240.0f);
    EXPECT_NEAR(fill.height, 20.592f, 1e-3f);
}

TEST_F(SlideArrowTest, LimitArrowShowsTheWaitCount)
{
    struct Case {
        int n;
        const char* text;
    };
    // The repeated 3 checks that setting the same count again keeps the text. Both 0 and -1 show a
    // blank, yet getWaitCount() still tells them apart.
    const Case cases[] = {{0, " "}, {3, "3"}, {3, "3"}, {12, "12"}, {-1, " "}};
    SlideLimitArrow* const arrow = add<SlideLimitArrow>();
    EXPECT_EQ(arrow->getLabel()->text(), " ");
    EXPECT_EQ(arrow->getWaitCount(), -1);
    for (const Case& c : cases) {
        arrow->setWaitCount(c.n);
        EXPECT_EQ(arrow->getLabel()->text(), c.text) << c.n;
        EXPECT_EQ(arrow->getWaitCount(), c.n);
    }
}

}  // namespace

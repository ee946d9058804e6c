#include <gtest/gtest.h>

#include "StageFixture.h"
#include "platform/draw/Sprite.h"
#include "visuals/Cursor.h"
#include "visuals/Cursor_TouchMode.h"

namespace {

class CursorTest : public StageFixture {
protected:
    Cursor* addCursor()
    {
        Cursor* const cursor = Cursor::create();
        EXPECT_NE(cursor, nullptr);
        cursor->setPosition(540.0f, 600.0f);
        stage->addChild(cursor);
        return cursor;
    }

    Cursor_TouchMode* addTouchCursor()
    {
        Cursor_TouchMode* const cursor = Cursor_TouchMode::create();
        EXPECT_NE(cursor, nullptr);
        cursor->setPosition(540.0f, 600.0f);
        stage->addChild(cursor);
        return cursor;
    }
};

TEST_F(CursorTest, KindPicksTheCellAndPulsesWhileThereIsRoom)
{
    Cursor* const cursor = addCursor();
    EXPECT_EQ(cursor->getPicture()->textureRect(), engine::Rect(0.0f, 0.0f, 168.0f, 168.0f));
    EXPECT_EQ(cursor->contentSize(), engine::Size(168.0f, 168.0f));
    // The cell starts at kind * 168, so kind 3 lies at 504; of these four kinds only 4 has no
    // pulse.
    for (const int kind : {1, 2, 3, 4}) {
        cursor->setKind(static_cast<Cursor::CursorKind>(kind));
        EXPECT_EQ(cursor->getPicture()->textureRect(), engine::Rect(kind * 168.0f, 0.0f, 168.0f, 168.0f));
        EXPECT_EQ(cursor->getPicture()->findAction(Cursor::PulseTag) != nullptr, kind != 4) << kind;
    }
}

TEST_F(CursorTest, FullBoxStopsThePulseAtRest)
{
    Cursor* const cursor = addCursor();
    cursor->setKind(Cursor::OneHeld);
    stepSeconds(0.2);
    // Caught mid-pulse, so that the checks below show the scale going back to rest rather than
    // freezing where it was.
    EXPECT_GT(cursor->getPicture()->scaleX(), 1.0f);
    cursor->setKind(Cursor::BoxFull);
    EXPECT_EQ(cursor->getPicture()->findAction(Cursor::PulseTag), nullptr);
    EXPECT_FLOAT_EQ(cursor->getPicture()->scaleX(), 1.0f);
    EXPECT_FLOAT_EQ(cursor->getPicture()->scaleY(), 1.0f);
    EXPECT_EQ(cursor->getPicture()->opacity(), 255);
    // Half a second more shows that no leftover action still changes the scale.
    stepSeconds(0.5);
    EXPECT_FLOAT_EQ(cursor->getPicture()->scaleX(), 1.0f);
    cursor->setKind(Cursor::TwoHeld);
    EXPECT_NE(cursor->getPicture()->findAction(Cursor::PulseTag), nullptr);
}

TEST_F(CursorTest, BlinkingTwiceRunsOnePulse)
{
    Cursor* const cursor = addCursor();
    cursor->blink(true);
    // The first pulse is 0.1 s in when the second call comes. Had it run on, the sample below
    // would fall at 0.35 s; the fresh pulse is at its 0.25 s mark, with a scale of 1.05.
    stepSeconds(0.1);
    cursor->blink(true);
    EXPECT_EQ(cursor->getPicture()->runningActionCount(), 1);
    stepSeconds(0.25);
    EXPECT_NEAR(cursor->getPicture()->scaleX(), 1.05f, 1e-4f) << "the pulse restarted from rest";
}

TEST_F(CursorTest, TouchCursorShowsGlowAndChevronsByKindAndDirection)
{
    struct Case {
        int kind;
        Cursor_TouchMode::CursorDirection direction;
        bool glow;
        bool chevrons;
    };
    const Case cases[] = {{1, Cursor_TouchMode::Down, true, true},
                          {3, Cursor_TouchMode::Up, false, true},
                          {4, Cursor_TouchMode::Down, false, false},
                          {4, Cursor_TouchMode::Up, false, false}};
    Cursor_TouchMode* const cursor = addTouchCursor();
    EXPECT_EQ(cursor->getPicture()->textureRect(), engine::Rect(0.0f, 168.0f, 168.0f, 168.0f));
    // One cursor goes through all the cases, so each starts from the state the case before left
    // behind, and chevrons shown earlier have to be hidden again.
    for (const Case& c : cases) {
        cursor->setKind(static_cast<Cursor_TouchMode::CursorKind>(c.kind));
        cursor->setDirection(c.direction);
        EXPECT_EQ(cursor->getPicture()->textureRect(), engine::Rect(c.kind * 168.0f, 168.0f, 168.0f, 168.0f));
        EXPECT_EQ(cursor->getGlow()->isVisible(), c.glow) << c.kind << " " << c.direction;
        for (int i = 0; i < Cursor_TouchMode::ChevronCount; ++i) {
            EXPECT_EQ(cursor->getChevron(i)->isVisible(), c.chevrons) << c.kind << " " << c.direction;
        }
    }
}

TEST_F(CursorTest, ChevronsRippleTowardsTheirDirection)
{
    Cursor_TouchMode* const cursor = addTouchCursor();
    const struct {
        Cursor_TouchMode::CursorDirection direction;
        float rotation;
        float sign;
    } cases[] = {{Cursor_TouchMode::Down, 0.0f, 1.0f}, {Cursor_TouchMode::Up, 180.0f, -1.0f}};
    for (const auto& c : cases) {
        cursor->setDirection(c.direction);
        for (int i = 0; i < Cursor_TouchMode::ChevronCount; ++i) {
            const engine::Sprite* const chevron = cursor->getChevron(i);
            EXPECT_EQ(chevron->textureRect(), engine::Rect(0.0f, 336.0f, 168.0f, 168.0f));
            EXPECT_FLOAT_EQ(chevron->rotation(), c.rotation);
            // Down places chevrons 0 to 3 at 24, 8, -8 and -24, so the first is at the top; Up
            // mirrors this to -24, -8, 8 and 24. Chevron 0 is thus the tail in both directions,
            // and lighting them in index order runs the way they point.
            EXPECT_EQ(offsetFromParentCentre(*chevron), engine::Vec2(0.0f, c.sign * (24.0f - 16.0f * i)));
        }
    }
}

TEST_F(CursorTest, ChevronsLightUpOneAfterAnotherEveryOneAndAHalfSeconds)
{
    Cursor_TouchMode* const cursor = addTouchCursor();
    EXPECT_EQ(cursor->getGlow()->opacity(), 191);
    for (int i = 0; i < Cursor_TouchMode::ChevronCount; ++i) {
        EXPECT_EQ(cursor->getChevron(i)->opacity(), 0);
    }
    runner.step(9);  // 0.15 s: chevron 0 lit and holding, 2 and 3 still dark
    EXPECT_EQ(cursor->getChevron(0)->opacity(), 191);
    // Chevron 1 is already rising while chevron 0 holds, so neighbours overlap.
    EXPECT_GT(cursor->getChevron(1)->opacity(), 0);
    EXPECT_LT(cursor->getChevron(1)->opacity(), 191);
    EXPECT_EQ(cursor->getChevron(2)->opacity(), 0);
    EXPECT_EQ(cursor->getChevron(3)->opacity(), 0);
    runner.step(24);  // 0.55 s: chevron 0 dark again, chevron 3 lit, the glow dimmed
    EXPECT_EQ(cursor->getChevron(0)->opacity(), 0);
    EXPECT_EQ(cursor->getChevron(3)->opacity(), 191);
    EXPECT_EQ(cursor->getGlow()->opacity(), 127);
    runner.step(66);  // 1.65 s: the next cycle, as at 0.15 s
    EXPECT_EQ(cursor->getChevron(0)->opacity(), 191);
    EXPECT_EQ(cursor->getChevron(3)->opacity(), 0);
}

}  // namespace

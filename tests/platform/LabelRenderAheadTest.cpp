#include <chrono>

#include "EngineFixture.h"

using namespace engine;

namespace {

class LabelRenderAheadTest : public EngineFixture {
protected:
    // A small frame: drawing it leaves each frame nearly all of its spare time.
    LabelRenderAheadTest() : EngineFixture({108.0f, 192.0f}) {}

    static Label* label(const std::string& text)
    {
        Label* made = Label::create(text, "fonts/rounded-mplus-1c-medium.ttf", 48);
        made->setShadow({0, 0, 0, 128}, {4, -4}, 6);
        return made;
    }
    static SpareTime inAMinute()
    {
        return SpareTime::byEstimates(std::chrono::minutes(1));
    }
};

// The scene behind the first half of a fade is built but not shown yet: its labels
// are rendered in the frames' spare time, so the frame that first shows it does not
// render them all at once.
TEST_F(LabelRenderAheadTest, TheSceneComingInBehindAFadeHasItsLabelsRenderedBeforeItShows)
{
    Scene* next = Scene::create();
    Label* title = label("Achievements");
    Node* row = Node::create();
    Label* nested = label("Play 100 games");
    row->addChild(nested);
    next->addChild(title);
    next->addChild(row);
    Director& director = Director::getInstance();
    director.replaceSceneWithFade(next, 0.5f);
    for (int frame = 0; frame < 14; ++frame) {
        director.runFrame(HeadlessRunner::FrameSeconds, true);
    }
    ASSERT_EQ(director.runningScene(), scene);
    EXPECT_TRUE(title->upToDate());
    EXPECT_TRUE(nested->upToDate());
}

// A cross-fade shows the incoming scene whole from its first frame: the frame whose
// action queued it renders its labels already.
TEST_F(LabelRenderAheadTest, TheSceneQueuedForACrossFadeHasItsLabelsRenderedInTheFrameThatQueuedIt)
{
    Scene* next = Scene::create();
    Label* title = label("Play");
    next->addChild(title);
    next->retain();
    Director& director = Director::getInstance();
    scene->run(CallFunc::create([&director, next] { director.replaceSceneWithCrossFade(next, 0.5f); }));
    director.runFrame(HeadlessRunner::FrameSeconds, true);
    ASSERT_EQ(director.runningScene(), scene);
    ASSERT_FALSE(director.isInTransition());
    EXPECT_TRUE(title->upToDate());
    next->release();
}

// Trees made ahead (an ad's card, the next screen) are rendered side by side, each
// until it is stopped.
TEST_F(LabelRenderAheadTest, EveryTreeMadeAheadIsRenderedUntilItIsStopped)
{
    Director& director = Director::getInstance();
    Node* card = Node::create();
    Scene* home = Scene::create();
    card->retain();
    home->retain();
    Label* close = label("Close");
    Label* play = label("Play");
    card->addChild(close);
    home->addChild(play);
    director.renderAheadOf(card);
    director.renderAheadOf(home);
    director.runFrame(HeadlessRunner::FrameSeconds, true);
    EXPECT_TRUE(close->upToDate());
    EXPECT_TRUE(play->upToDate());

    director.stopRenderingAheadOf(card);
    close->setText("Later");
    play->setText("Start");
    director.runFrame(HeadlessRunner::FrameSeconds, true);
    EXPECT_FALSE(close->upToDate()) << "stopped";
    EXPECT_TRUE(play->upToDate());
    director.stopRenderingAheadOf(home);
    card->release();
    home->release();
}

TEST_F(LabelRenderAheadTest, OnlyLabelsOfTheTreesShownAreRenderedAndOnlyUntilTheDeadline)
{
    Label* shown = label("SCORE");
    scene->addChild(shown);
    Label* loose = label("not in any scene");
    loose->retain();
    Label::renderAhead({scene}, SpareTime::until(SpareTime::Clock::now()));
    EXPECT_FALSE(shown->upToDate()) << "past its deadline, nothing is rendered";
    Label::renderAhead({scene}, inAMinute());
    EXPECT_TRUE(shown->upToDate());
    EXPECT_FALSE(loose->upToDate());
    loose->release();
}

// A text that would carry the frame past the deadline waits for a frame with room;
// a small one still fits.
TEST_F(LabelRenderAheadTest, ALabelThatWouldEndPastTheDeadlineWaitsWhileASmallOneIsRendered)
{
    std::string page;
    for (int line = 0; line < 12; ++line) {
        page += "Handling the hard-to-erase sevens ";
    }
    Label* large = Label::create(page, "fonts/rounded-mplus-1c-medium.ttf", 96, 1000);
    large->setShadow({0, 0, 0, 128}, {4, -4}, 6);
    Label* small = label("OK");
    scene->addChild(large);
    scene->addChild(small);
    Label::renderAhead({scene}, SpareTime::byEstimates(std::chrono::milliseconds(20)));
    EXPECT_FALSE(large->upToDate());
    EXPECT_TRUE(small->upToDate());
    Label::renderAhead({scene}, inAMinute());
    EXPECT_TRUE(large->upToDate());
}

// A counter's label whose text changes waits again, and is rendered anew.
TEST_F(LabelRenderAheadTest, AChangedTextWaitsAgainAndIsRenderedAnew)
{
    Label* counter = label("0001900");
    scene->addChild(counter);
    Label::renderAhead({scene}, inAMinute());
    const Texture* before = counter->texture();
    counter->setText("0002400");
    EXPECT_FALSE(counter->upToDate());
    Label::renderAhead({scene}, inAMinute());
    ASSERT_TRUE(counter->upToDate());
    EXPECT_NE(counter->texture(), before);
}

}  // namespace

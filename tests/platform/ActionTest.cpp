/*
 * Runs actions on nodes of a live scene and checks their effect after an exact number of frames.
 * Each frame counts as a sixtieth of a second, so durations turn into frames: 0.5 s is 30 and 0.1
 * s is 6. Nodes are attached to the running scene first, since actions elsewhere stand still.
 */
#include "EngineFixture.h"

using namespace engine;

namespace {

class ActionTest : public EngineFixture {};

TEST_F(ActionTest, CallAfterHalfSecondFadeRunsOnFrame30Or31NotBefore)
{
    Node* node = Node::create();
    scene->addChild(node);
    // The frame count still holds the previous frame while actions run, hence the + 1 in the
    // callback.
    long calledOnFrame = -1;
    node->run(Sequence::create(FadeOut::create(0.5f),
                               CallFunc::create([&] { calledOnFrame = Director::getInstance().frameCount() + 1; })));
    for (int frame = 1; frame <= 29; ++frame) {
        runner.step();
        ASSERT_EQ(calledOnFrame, -1) << "called on frame " << frame;
    }
    // Thirty float steps of 1/60 s may add up to just under 0.5 s, so the call may slip to frame
    // 31.
    runner.step(2);
    EXPECT_TRUE(calledOnFrame == 30 || calledOnFrame == 31) << calledOnFrame;
    EXPECT_EQ(node->opacity(), 0);
}

TEST_F(ActionTest, PausedDirectorRunsNoUpdateNorActionAndResumesWhereItStopped)
{
    ProbeNode* node = ProbeNode::create();
    scene->addChild(node);
    node->startUpdates();
    // 60 units in one second is 1 unit a frame: x is 10 after ten frames, and 15, not 45, after 30
    // paused and 5 more.
    node->run(MoveBy::create(1.0f, {60.0f, 0.0f}));
    runner.step(10);
    const Vec2 before = node->position();
    ASSERT_EQ(node->updates, 10);
    ASSERT_NEAR(before.x, 10.0f, 0.01f);

    Director::getInstance().pause();
    EXPECT_TRUE(Director::getInstance().isPaused());
    runner.step(30);
    EXPECT_EQ(node->updates, 10);
    EXPECT_EQ(node->position(), before);

    Director::getInstance().resume();
    runner.step(5);
    EXPECT_EQ(node->updates, 15);
    EXPECT_NEAR(node->position().x, 15.0f, 0.01f);
}

TEST_F(ActionTest, StoppingByTagStopsOnlyThatAction)
{
    Node* node = Node::create();
    scene->addChild(node);
    Action* move = node->run(MoveBy::create(1.0f, {60.0f, 0.0f}));
    move->setTag(1);
    Action* turn = node->run(RotateBy::create(1.0f, 60.0f));
    turn->setTag(2);
    // Both actions advance by 1 a frame, so the stopped move stays at 6 while the turn reaches 12.
    runner.step(6);
    node->stopActionsByTag(1);
    EXPECT_EQ(node->findAction(1), nullptr);
    EXPECT_EQ(node->findAction(2), turn);
    runner.step(6);
    EXPECT_NEAR(node->position().x, 6.0f, 0.01f);
    EXPECT_NEAR(node->rotation(), 12.0f, 0.01f);
}

TEST_F(ActionTest, StepsOfASequenceRunInOrderOnTheFrameClock)
{
    Node* node = Node::create();
    scene->addChild(node);
    std::vector<std::pair<int, long>> calls;
    const auto mark = [&](int step) {
        // The step is captured by value because the call runs long after mark() has returned.
        return CallFunc::create([&calls, step] { calls.emplace_back(step, Director::getInstance().frameCount() + 1); });
    };
    // Each delay lasts 15 frames and the instant steps take none of their own; if Hide cost a
    // frame, the last mark would land on 31.
    node->run(Sequence::create(mark(1), Delay::create(0.25f), mark(2), Hide::create(), Delay::create(0.25f), mark(3)));
    runner.step(40);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0], std::make_pair(1, 1L));
    EXPECT_EQ(calls[1], std::make_pair(2, 15L));
    EXPECT_EQ(calls[2], std::make_pair(3, 30L));
    EXPECT_FALSE(node->isVisible());
}

TEST_F(ActionTest, RepeatForeverKeepsALoopUntilStoppedAndRepeatEnds)
{
    Node* looping = Node::create();
    Node* twice = Node::create();
    scene->addChild(looping);
    scene->addChild(twice);
    int loops = 0;
    int repeats = 0;
    looping->run(RepeatForever::create(Sequence::create(Delay::create(0.1f), CallFunc::create([&] { ++loops; }))));
    twice->run(Repeat::create(Sequence::create(Delay::create(0.1f), CallFunc::create([&] { ++repeats; })), 2));
    // Sixty frames hold ten rounds of 6; losing one frame a round would leave only 8.
    runner.step(60);
    EXPECT_EQ(loops, 10);
    EXPECT_EQ(repeats, 2);
    EXPECT_EQ(twice->runningActionCount(), 0);
    looping->stopAllActions();
    runner.step(12);
    EXPECT_EQ(loops, 10);
}

TEST_F(ActionTest, SpawnRunsPartsTogetherAndEndsWithTheLongest)
{
    Node* node = Node::create();
    scene->addChild(node);
    node->run(Spawn::create(ScaleTo::create(0.25f, 2.0f), TintTo::create(0.5f, Rgb::Black)));
    runner.step(15);
    EXPECT_FLOAT_EQ(node->scaleX(), 2.0f);
    // The tint is halfway, and the whole spawn counts as one action.
    EXPECT_EQ(node->runningActionCount(), 1);
    runner.step(15);
    EXPECT_EQ(node->color(), Rgb::Black);
    EXPECT_EQ(node->runningActionCount(), 0);
}

TEST_F(ActionTest, BlinkHidesAndShowsThenRestoresVisibility)
{
    Node* node = Node::create();
    scene->addChild(node);
    node->run(Blink::create(0.5f, 2));
    std::vector<bool> seen;
    // seen[i] is the state after frame i + 1. Each blink takes 15 frames, hidden half first, so
    // seen[18], frame 19, is 4 frames into the second.
    for (int i = 0; i < 30; ++i) {
        runner.step();
        seen.push_back(node->isVisible());
    }
    EXPECT_FALSE(seen[3]);   // first blink, hidden half
    EXPECT_TRUE(seen[10]);   // first blink, shown half
    EXPECT_FALSE(seen[18]);  // second blink
    EXPECT_TRUE(seen.back());
}

TEST_F(ActionTest, RemoveSelfInASequenceEndsTheNode)
{
    bool died = false;
    ProbeNode* node = ProbeNode::create([&] { died = true; });
    scene->addChild(node);
    node->run(Sequence::create(FadeOut::create(0.1f), RemoveSelf::create()));
    runner.step(10);
    // The node is gone by now, so the test looks at the flag and the scene, not at the pointer.
    EXPECT_TRUE(died);
    EXPECT_TRUE(scene->children().empty());
}

TEST_F(ActionTest, ActionsOfANodeOutsideTheRunningSceneWait)
{
    Node* node = Node::create();
    // No parent holds the node yet, so the test keeps its own reference until the scene has taken
    // one.
    node->retain();
    node->run(MoveTo::create(0.1f, {100.0f, 100.0f}));
    runner.step(10);
    EXPECT_EQ(node->position(), Vec2(0.0f, 0.0f));
    scene->addChild(node);
    node->release();
    runner.step(10);
    EXPECT_EQ(node->position(), Vec2(100.0f, 100.0f));
}

}  // namespace

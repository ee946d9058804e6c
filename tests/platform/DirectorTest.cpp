/*
 * Drives scene changes one frame at a time and checks which scene runs, which is still alive and
 * what the screen shows. Steps are frames of a sixtieth of a second, so a transition of 0.5 lasts
 * 30 steps with its midpoint at step 15, and the step counts below are chosen around those two
 * points. Tests reach the shared Director directly, while the fixture supplies the first scene and
 * the runner. Some checks ask the director for its state, others read pixels from a captured
 * frame.
 */
#include "EngineFixture.h"

#include <algorithm>
#include <cstdlib>

using namespace engine;

namespace {

// A scene that notes when its entry transition is over.
class MarkedScene : public Scene {
public:
    // The call is qualified because the member of the same name would otherwise be found first.
    static MarkedScene* create() { return engine::create<MarkedScene>(); }
    void onEntryTransitionDone() override
    {
        Scene::onEntryTransitionDone();
        // Inside a frame the count covers only the finished ones, so one is added: a transition
        // ending in the 30th step records 30. The initial -1 means entry is not over yet.
        enteredOnFrame = Director::getInstance().frameCount() + 1;  // during a frame: those before it
    }
    long enteredOnFrame = -1;

protected:
    MarkedScene() = default;
    template <class T, class... A> friend T* engine::create(A&&...);
};

class DirectorTest : public EngineFixture {
protected:
    // A scene of the shapes the fast paths draw: a gradient, a half-transparent picture
    // laid one to one and one scaled, and a corner black in one scene and white in the
    // other, which shows the opacity the cross-fade has reached.
    static void fillForCrossFade(Scene* target, bool incoming)
    {
        target->addChild(GradientLayer::create(incoming ? Rgba(20, 200, 90, 255) : Rgba(240, 30, 60, 255),
                                               incoming ? Rgba(10, 40, 230, 255) : Rgba(250, 220, 10, 255),
                                               {1080.0f, 1920.0f}));
        // The outgoing pictures sit at height 1200 and the incoming ones at 700. Even the larger,
        // 160 units tall, does not overlap its counterpart, so each half-transparent picture is
        // mixed with the other scene's gradient.
        for (const float scale : {1.0f, 2.5f}) {
            Sprite* picture = Sprite::create(solidTexture(64, 64, Rgba(255, 255, incoming ? 0 : 255, 140)),
                                             {0, 0, 64, 64});
            picture->setScale(scale);
            picture->setPosition({300.0f * scale, incoming ? 700.0f : 1200.0f});
            target->addChild(picture);
        }
        ColorLayer* corner = ColorLayer::create(incoming ? Rgba(255, 255, 255, 255) : Rgba(0, 0, 0, 255), {40.0f, 40.0f});
        target->addChild(corner);
    }
};

TEST_F(DirectorTest, FadeThroughBlackSwapsAtItsMidpointAndEndsAfterItsDuration)
{
    MarkedScene* next = MarkedScene::create();
    Director& director = Director::getInstance();
    director.replaceSceneWithFade(next, 0.5f, Rgb::Black);
    // Fourteen steps stop one frame short of the midpoint, so the single step after them pins the
    // swap to the 15th frame. The second half is checked the same way against the 30th.
    runner.step(14);
    EXPECT_EQ(director.runningScene(), scene);
    EXPECT_TRUE(director.isInTransition());
    runner.step();
    EXPECT_EQ(director.runningScene(), next);
    EXPECT_TRUE(next->isRunning());
    runner.step(14);
    EXPECT_TRUE(director.isInTransition());
    // The new scene has been running since the swap, but its entry counts as done only when the
    // whole fade is over.
    EXPECT_EQ(next->enteredOnFrame, -1);
    runner.step();
    EXPECT_FALSE(director.isInTransition());
    EXPECT_EQ(next->enteredOnFrame, 30);
}

TEST_F(DirectorTest, TheOldSceneStopsAtTheMidpointButLivesUntilTheFadeEnds)
{
    bool oldDied = false;
    ProbeNode* probe = ProbeNode::create([&] { oldDied = true; });
    scene->addChild(probe);
    probe->startUpdates();
    Director::getInstance().replaceSceneWithFade(Scene::create(), 0.5f);
    runner.step(15);
    EXPECT_FALSE(scene->isRunning());
    // The count is taken just after the midpoint. If it is unchanged 14 frames later, the old
    // scene's nodes no longer get updates although they still exist.
    const int updates = probe->updates;
    runner.step(14);
    EXPECT_FALSE(oldDied);
    EXPECT_EQ(probe->updates, updates);
    runner.step();
    EXPECT_TRUE(oldDied);
}

// A host that ends during a fade (a script's last line, a quit) resets the director
// with the old scene still running in the first half or kept in the second: each
// scene goes exactly once.
TEST_F(DirectorTest, AResetDuringAFadeLetsEachSceneGoOnce)
{
    // Three frames stop in the first half, with the old scene still running; twenty stop after the
    // swap at 15, with the new one running.
    for (const int frames : {3, 20}) {
        bool oldDied = false;
        bool newDied = false;
        scene->addChild(ProbeNode::create([&] { oldDied = true; }));
        Scene* next = Scene::create();
        next->addChild(ProbeNode::create([&] { newDied = true; }));
        Director::getInstance().replaceSceneWithFade(next, 0.5f);
        runner.step(frames);
        Director::getInstance().reset();
        EXPECT_TRUE(oldDied) << frames;
        EXPECT_TRUE(newDied) << frames;
        // The reset released the scene the fixture pointed to, so a new one must be stored and run
        // before the next round adds a probe to it.
        scene = Scene::create();
        Director::getInstance().runScene(scene);
        runner.step();
    }
}

TEST_F(DirectorTest, FadeLooksBlackAtItsMidpoint)
{
    scene->addChild(ColorLayer::create({255, 255, 255, 255}));
    Scene* next = Scene::create();
    next->addChild(ColorLayer::create({0, 0, 255, 255}));
    Director::getInstance().replaceSceneWithFade(next, 0.5f);
    runner.step(15);
    const Image frame = runner.capture();
    EXPECT_EQ(HeadlessRunner::pixelAt(frame, {540, 960}), Rgba(0, 0, 0, 255));
    runner.step(15);
    EXPECT_EQ(HeadlessRunner::pixelAt(runner.capture(), {540, 960}), Rgba(0, 0, 255, 255));
}

TEST_F(DirectorTest, CrossFadeRunsBothScenesAndLeavesTheOldOneAtTheEnd)
{
    scene->addChild(ColorLayer::create({255, 0, 0, 255}));
    MarkedScene* next = MarkedScene::create();
    next->addChild(ColorLayer::create({0, 0, 255, 255}));
    Director::getInstance().replaceSceneWithCrossFade(next, 0.5f);
    runner.step(15);
    EXPECT_TRUE(scene->isRunning());
    EXPECT_TRUE(next->isRunning());
    // Unlike the fade through black, halfway here means both pictures are visible: red and blue
    // each at about half of 255.
    const Rgba half = HeadlessRunner::pixelAt(runner.capture(), {540, 960});
    EXPECT_NEAR(half.r, 128, 3);
    EXPECT_NEAR(half.b, 128, 3);
    runner.step(15);
    EXPECT_EQ(next->enteredOnFrame, 30);
    EXPECT_EQ(Director::getInstance().runningScene(), next);
}

TEST_F(DirectorTest, ACrossFadeIsTheTwoScenesFramesMixedPixelByPixel)
{
    fillForCrossFade(scene, false);
    const Image before = runner.capture();
    Scene* next = Scene::create();
    fillForCrossFade(next, true);
    Director::getInstance().replaceSceneWithCrossFade(next, 1.0f);
    // Twenty of 60 frames is a third of the way in. The 60 further steps run well past the end, so
    // the last capture shows the new scene alone.
    runner.step(20);
    const Image mixed = runner.capture();
    runner.step(60);
    const Image after = runner.capture();
    // The corner layer lies at the design's lower left, while image rows count from the top. Its
    // red goes from 0 to 255, so the value read here is the opacity itself.
    const int opacity = mixed.pixel(5, mixed.height() - 5).r;
    // Near either end the mix would be almost one scene alone and would prove little.
    ASSERT_GT(opacity, 40);
    ASSERT_LT(opacity, 215);
    int worst = 0;
    for (int y = 0; y < mixed.height(); y += 3) {
        for (int x = 0; x < mixed.width(); x += 3) {
            const Rgba from = before.pixel(x, y);
            const Rgba to = after.pixel(x, y);
            const Rgba got = mixed.pixel(x, y);
            // Adding 127 rounds to the nearest value. With opacity 85, red 240 turning into 20
            // gives (240 * 170 + 20 * 85 + 127) / 255 = 167.
            const auto mix = [opacity](int a, int b) { return (a * (255 - opacity) + b * opacity + 127) / 255; };
            worst = std::max({worst, std::abs(got.r - mix(from.r, to.r)), std::abs(got.g - mix(from.g, to.g)),
                              std::abs(got.b - mix(from.b, to.b))});
        }
    }
    EXPECT_LE(worst, 1);
}

TEST_F(DirectorTest, TouchesWaitWhileATransitionRuns)
{
    Scene* next = Scene::create();
    int touches = 0;
    TouchListener* listener = TouchListener::create();
    // Counts the touch and returns true in one expression, since the count is above zero once
    // raised.
    listener->onBegan = [&](const Touch&) { return ++touches > 0; };
    next->addListener(listener);
    Director::getInstance().replaceSceneWithFade(next, 0.5f);
    // At frame 20 the new scene has already been swapped in, so the touch is held back by the
    // transition and not by the scene's absence.
    runner.step(20);
    runner.tap({540, 960});
    EXPECT_EQ(touches, 0);
    runner.step(10);
    runner.tap({540, 960});
    EXPECT_EQ(touches, 1);
}

TEST_F(DirectorTest, StoppedFramesAndEndAreFlagsForTheHost)
{
    Director& director = Director::getInstance();
    director.stopFrames();
    EXPECT_TRUE(director.framesStopped());
    director.startFrames();
    EXPECT_FALSE(director.framesStopped());
    EXPECT_FALSE(director.hasEnded());
    director.end();
    EXPECT_TRUE(director.hasEnded());
}

TEST_F(DirectorTest, DesignResolutionIsTheVisibleArea)
{
    Director& director = Director::getInstance();
    director.setDesignResolution({1080, 1920}, Director::Fit::ShowAll);
    EXPECT_EQ(director.visibleSize(), Size(1080, 1920));
    EXPECT_EQ(director.visibleOrigin(), Vec2(0, 0));
    // View coordinates start at the top left and run down, design coordinates start at the bottom
    // left and run up, so y is flipped.
    EXPECT_EQ(director.viewToDesign({0, 0}), Vec2(0, 1920));
    EXPECT_EQ(director.viewToDesign({1080, 1920}), Vec2(1080, 0));
}

}  // namespace

namespace {

// The overlay lies above the scenes through every kind of change: a fade through
// black and a cross-fade dim what is under it, never the overlay, and the same
// overlay node stays where it is.
TEST_F(DirectorTest, TheOverlayIsDrawnAboveEveryTransitionUndimmed)
{
    Director& director = Director::getInstance();
    const auto whiteScene = [] {
        Scene* next = Scene::create();
        next->addChild(ColorLayer::create({255, 255, 255, 255}));
        return next;
    };
    director.replaceScene(whiteScene());
    ColorLayer* strip = ColorLayer::create({200, 40, 10, 255}, {1080.0f, 160.0f});
    // The strip covers heights 1760 to 1920, so the point at 1840 is on it and the one at 960
    // shows only the scene.
    strip->setPosition(0.0f, 1760.0f);
    director.overlay().addChild(strip);
    runner.step();
    const Vec2 onStrip{540.0f, 1840.0f};
    const Vec2 offStrip{540.0f, 960.0f};

    director.replaceSceneWithFade(whiteScene(), 0.5f, Rgb::Black);
    runner.step(15);
    Image middle = runner.capture();
    EXPECT_EQ(HeadlessRunner::pixelAt(middle, onStrip), Rgba(200, 40, 10, 255));
    EXPECT_LT(HeadlessRunner::pixelAt(middle, offStrip).r, 40) << "the scene itself is veiled";

    // With the 15 steps before, this passes frame 30, so the fade is over before the cross-fade
    // begins.
    runner.step(16);
    director.replaceSceneWithCrossFade(Scene::create(), 0.5f);
    runner.step(8);
    Image crossing = runner.capture();
    EXPECT_EQ(HeadlessRunner::pixelAt(crossing, onStrip), Rgba(200, 40, 10, 255));
    EXPECT_EQ(strip->parent(), &director.overlay());
}

// The overlay's listeners come before the scene's: a touch on the overlay's node
// does not reach the scene under it.
TEST_F(DirectorTest, TheOverlayTakesTouchesBeforeTheScene)
{
    int sceneTouches = 0;
    int overlayTouches = 0;
    TouchListener* below = TouchListener::create();
    below->onBegan = [&](const Touch&) {
        ++sceneTouches;
        return true;
    };
    scene->addListener(below);
    Node* top = Node::create();
    TouchListener* above = TouchListener::create();
    above->setSwallows(true);
    above->onBegan = [&](const Touch&) {
        ++overlayTouches;
        return true;
    };
    top->addListener(above);
    Director::getInstance().overlay().addChild(top);
    runner.tap({540.0f, 960.0f});
    EXPECT_EQ(overlayTouches, 1);
    EXPECT_EQ(sceneTouches, 0);
    // The overlay belongs to the director, not to the scene, and the callback refers to this
    // test's local counters, so the node is taken off before they go out of scope.
    top->removeFromParent();
}

// A scene that has gone takes the pictures only it drew with it; a picture the new
// scene draws too stays loaded.
TEST_F(DirectorTest, PicturesOfAGoneSceneAreReleasedUnlessTheNextSceneDrawsThem)
{
    Director& director = Director::getInstance();
    TextureCache& textures = TextureCache::getInstance();
    const auto sceneDrawing = [](std::initializer_list<const char*> files) {
        Scene* next = Scene::create();
        for (const char* file : files) {
            next->addChild(Sprite::create(file));
        }
        return next;
    };
    director.replaceScene(sceneDrawing({"touch.webp", "dialog.webp"}));
    runner.step(2);
    ASSERT_NE(textures.find("touch.webp"), nullptr);
    ASSERT_NE(textures.find("dialog.webp"), nullptr);

    director.replaceSceneWithFade(sceneDrawing({"dialog.webp"}), 0.5f);
    runner.step(20);
    EXPECT_NE(textures.find("touch.webp"), nullptr) << "the old scene is still shown until the fade ends";
    // Twenty and twelve make 32 steps, just past the fade's end at 30, when the old scene and the
    // picture only it used are let go.
    runner.step(12);
    EXPECT_EQ(textures.find("touch.webp"), nullptr);
    EXPECT_NE(textures.find("dialog.webp"), nullptr);

    director.replaceScene(Scene::create());
    runner.step(2);
    EXPECT_EQ(textures.find("dialog.webp"), nullptr);
}

}  // namespace

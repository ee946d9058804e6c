// A frame is drawn again only where it changed, and what it then shows is the whole
// frame's picture: each kind of change a node can make marks where it was and where
// it is now, and nothing else is drawn; a frame where nothing changed is not drawn.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/draw/FrameDrawer.h"

using namespace engine;

namespace {

// At a window's size: a drawing's edge falls between the frame's pixels.
class FrameDrawerTest : public EngineFixture {
public:
    FrameDrawerTest() : EngineFixture({594.0f, 1056.0f}) {}

    Sprite* sprite(const Rgba& color, const Vec2& at)
    {
        Sprite* s = Sprite::create(solidTexture(100, 100, color), {0, 0, 100, 100});
        s->setPosition(at);
        return s;
    }

    void build()
    {
        scene->removeAllChildren();
        scene->addChild(ColorLayer::create({40, 60, 80, 255}));
        a = sprite({255, 0, 0, 160}, {300.5f, 700.25f});
        b = sprite({0, 0, 255, 255}, {350, 740});
        scene->addChild(a, 1);
        scene->addChild(b, 2);
        Director::getInstance().redrawFrame();
    }

    // A translucent panel under the moving picture, over the colour layer: the start
    // every frame shares.
    Sprite* buildOnPanel()
    {
        Sprite* panel = sprite({255, 255, 255, 90}, {150.5f, 250.25f});
        panel->setScale(2.7f, 5.3f);
        scene->addChild(panel, 0);
        a->setZOrder(4);
        Director::getInstance().redrawFrame();
        return panel;
    }

    // Whether the areas drawn again hold every corner of `box` (design units).
    static bool covered(const Rect& box)
    {
        const auto inside = [](const Vec2& p) {
            for (const Rect& area : Director::getInstance().drawer().lastAreas()) {
                if (area.contains(p)) {
                    return true;
                }
            }
            return false;
        };
        return inside(box.origin()) && inside({box.right(), box.top()}) && inside({box.x, box.top()}) &&
               inside({box.right(), box.y});
    }

    static float drawnShare()
    {
        float area = 0.0f;
        for (const Rect& r : Director::getInstance().drawer().lastAreas()) {
            area += r.area();
        }
        return area / (1080.0f * 1920.0f);
    }

    Sprite* a = nullptr;
    Sprite* b = nullptr;
};

TEST_F(FrameDrawerTest, EachChangeDrawsWhereTheNodeWasAndIsAndNothingElse)
{
    // Each change returns the boxes (design units) whose pixels it changes.
    using Boxes = std::vector<Rect>;
    struct Case {
        const char* change;
        std::function<Boxes(FrameDrawerTest&)> apply;
    };
    const auto moving = [](std::function<void(Sprite&)> change) {
        return [change](FrameDrawerTest& t) {
            const Rect was = t.a->boundsInWorld();
            change(*t.a);
            return Boxes{was, t.a->boundsInWorld()};
        };
    };
    const Case cases[] = {
        {"moved", moving([](Sprite& s) { s.setPosition(500.5f, 300.75f); })},
        {"scaled", moving([](Sprite& s) { s.setScale(1.37f); })},
        {"turned", moving([](Sprite& s) { s.setRotation(30.0f); })},
        {"faded", moving([](Sprite& s) { s.setOpacity(90); })},
        {"tinted", moving([](Sprite& s) { s.setColor({255, 200, 0}); })},
        {"another picture", moving([](Sprite& s) { s.setTexture(solidTexture(100, 100, {0, 255, 0, 200})); })},
        {"hidden", [](FrameDrawerTest& t) { t.a->setVisible(false); return Boxes{t.a->boundsInWorld()}; }},
        {"removed",
         [](FrameDrawerTest& t) {
             const Rect was = t.a->boundsInWorld();
             t.a->removeFromParent();
             return Boxes{was};
         }},
        {"raised above its neighbour",
         [](FrameDrawerTest& t) {
             t.a->setZOrder(3);
             return Boxes{t.a->boundsInWorld().intersection(t.b->boundsInWorld())};
         }},
        {"a new node",
         [](FrameDrawerTest& t) {
             Sprite* added = t.sprite({255, 255, 0, 128}, {600, 1200});
             t.b->parent()->addChild(added);
             return Boxes{added->boundsInWorld()};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        build();
        const Boxes changed = c.apply(*this);
        ASSERT_TRUE(Director::getInstance().drawFrame());
        const Image tracked = runner.pixels();
        EXPECT_FALSE(Director::getInstance().drawer().lastWasWhole());
        for (const Rect& box : changed) {
            EXPECT_TRUE(covered(box));
        }
        EXPECT_LT(drawnShare(), 0.05f);
        EXPECT_EQ(tracked.bytes(), runner.capture().bytes());
    }
}

// Changes whose boxes overlap in a staircase (a marker over each column of a board,
// each at its own height and each overlapping the next) are drawn where they are,
// not as the one rectangle around them all, and the frame is still the whole one.
TEST_F(FrameDrawerTest, OverlappingChangesInAStaircaseAreNotDrawnAsTheirBoundingBox)
{
    build();
    std::vector<Sprite*> markers;
    for (int i = 0; i < 7; ++i) {
        Sprite* marker = sprite({255, 255, 255, 200}, {150.0f + 120.0f * static_cast<float>(i), 300.0f + 140.0f * static_cast<float>(i)});
        marker->setScale(1.68f);
        scene->addChild(marker, 3);
        markers.push_back(marker);
    }
    Director::getInstance().redrawFrame();
    float boxes = 0.0f;
    for (int frame = 1; frame <= 3; ++frame) {
        boxes = 0.0f;
        for (Sprite* marker : markers) {
            marker->setOpacity(static_cast<std::uint8_t>(200 - 40 * frame));
            boxes += marker->boundsInWorld().area();
        }
        ASSERT_TRUE(Director::getInstance().drawFrame());
        ASSERT_FALSE(Director::getInstance().drawer().lastWasWhole());
        // Their own boxes, each with a few pixels of margin; the box around them all
        // is four times as large.
        EXPECT_LT(drawnShare() * 1080.0f * 1920.0f, 1.3f * boxes) << "frame " << frame;
        const Image tracked = runner.pixels();
        EXPECT_EQ(tracked.bytes(), runner.capture().bytes()) << "frame " << frame;
    }
}

// A picture that is mostly clear margin (a glow, a chevron in its cell) changes the
// frame only where it has pixels: only that is drawn again when it fades, and the
// frame is still the whole one, however the picture is scaled, turned or flipped.
TEST_F(FrameDrawerTest, AFadingPictureIsDrawnAgainOnlyWhereItHasPixels)
{
    Image image(100, 100);
    for (int y = 40; y < 60; ++y) {
        for (int x = 35; x < 60; ++x) {
            image.setPixel(x, y, {255, 220, 120, static_cast<std::uint8_t>(x == 35 ? 1 : 230)});
        }
    }
    Texture* texture = Texture::fromImage(image);
    ASSERT_NE(texture, nullptr);
    struct Case {
        const char* pose;
        std::function<void(Sprite&)> apply;
    };
    const Case cases[] = {
        {"as it is", [](Sprite&) {}},
        {"scaled up", [](Sprite& s) { s.setScale(2.3f); }},
        {"scaled down", [](Sprite& s) { s.setScale(0.45f); }},
        {"turned", [](Sprite& s) { s.setRotation(30.0f); }},
        {"flipped", [](Sprite& s) { s.setScale(-1.7f, 1.3f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pose);
        build();
        Sprite* glow = Sprite::create(texture, {0, 0, 100, 100});
        glow->setPosition(500.5f, 900.25f);
        c.apply(*glow);
        scene->addChild(glow, 5);
        Director::getInstance().redrawFrame();
        for (const std::uint8_t opacity : {160, 90}) {
            glow->setOpacity(opacity);
            ASSERT_TRUE(Director::getInstance().drawFrame());
            ASSERT_FALSE(Director::getInstance().drawer().lastWasWhole());
            // A quarter of the picture's cell holds its pixels and their edges.
            EXPECT_LT(drawnShare() * 1080.0f * 1920.0f, 0.25f * glow->boundsInWorld().area()) << int{opacity};
            const Image tracked = runner.pixels();
            EXPECT_EQ(tracked.bytes(), runner.capture().bytes()) << int{opacity};
        }
    }
}

TEST_F(FrameDrawerTest, AFrameWhereNothingChangedIsNotDrawn)
{
    build();
    EXPECT_FALSE(Director::getInstance().drawFrame());
    a->setPosition(a->position());
    a->setOpacity(a->opacity());
    EXPECT_FALSE(Director::getInstance().drawFrame());
}

// A moving picture inside a clip (a scrolled page): only the clip's part changes,
// and a picture stretched across the clip's edge comes out as the whole frame has it.
TEST_F(FrameDrawerTest, APictureMovingUnderAClipIsRedrawnAsTheWholeFrameHasIt)
{
    build();
    ScrollView* page = ScrollView::create({400, 400});
    page->setPosition(200, 200);
    Sprite* tall = sprite({200, 100, 50, 220}, {100, 300});
    tall->setScale(1.7f, 3.1f);
    page->container()->addChild(tall);
    scene->addChild(page, 5);
    Director::getInstance().redrawFrame();
    for (int i = 1; i < 6; ++i) {
        tall->setPosition(100.0f + 13.3f * static_cast<float>(i), 300.0f - 21.7f * static_cast<float>(i));
        ASSERT_TRUE(Director::getInstance().drawFrame());
        const Image tracked = runner.pixels();
        EXPECT_EQ(tracked.bytes(), runner.capture().bytes()) << "step " << i;
    }
}

// Cross-fades lay one scene over another: such frames are drawn whole.
TEST_F(FrameDrawerTest, ACrossFadeIsDrawnWhole)
{
    build();
    Scene* next = Scene::create();
    next->addChild(ColorLayer::create({200, 10, 10, 255}));
    Director::getInstance().replaceSceneWithCrossFade(next, 0.5f);
    runner.step(3);
    ASSERT_TRUE(Director::getInstance().drawFrame());
    EXPECT_TRUE(Director::getInstance().drawer().lastWasWhole());
}

// What every frame starts with the same way (a background, a translucent panel over
// it) is kept once as the frame's base: an area drawn again starts from it and the
// frame is still the whole frame's picture (drawn from nothing), also once the base
// itself changes, and a new base is kept once the new start has held for a while.
TEST_F(FrameDrawerTest, AnAreaDrawnAgainStartsFromTheSteadyBackgroundKeptOnce)
{
    build();
    Sprite* panel = buildOnPanel();
    int step = 0;
    const auto moveA = [this, &step] {
        ++step;
        a->setPosition(200.0f + 7.3f * static_cast<float>(step % 40), 500.0f + 3.1f * static_cast<float>(step % 40));
    };
    // Kept once the start has held for a while, at the cost of one whole frame.
    int whole = 0;
    while (Director::getInstance().drawer().baseLength() < 3 && step < 60) {
        moveA();
        ASSERT_TRUE(Director::getInstance().drawFrame());
        whole += Director::getInstance().drawer().lastWasWhole() ? 1 : 0;
    }
    // The colour layer, the panel and the picture under the moving one.
    EXPECT_EQ(Director::getInstance().drawer().baseLength(), 3u);
    EXPECT_EQ(whole, 1);
    // Draws the next frame, checks it against the frame drawn from nothing and says
    // whether it was drawn whole.
    const auto drawnIsWhole = [this](const std::string& what) {
        EXPECT_TRUE(Director::getInstance().drawFrame()) << what;
        const bool whole = Director::getInstance().drawer().lastWasWhole();
        const Image tracked = runner.pixels();
        EXPECT_EQ(tracked.bytes(), runner.capture().bytes()) << what;
        return whole;
    };
    for (int i = 0; i < 5; ++i) {
        moveA();
        EXPECT_FALSE(drawnIsWhole("over the base, frame " + std::to_string(i)));
        EXPECT_EQ(Director::getInstance().drawer().baseLength(), 3u);
    }
    panel->setOpacity(120);
    drawnIsWhole("the panel faded");
    EXPECT_EQ(Director::getInstance().drawer().baseLength(), 0u);
    // A new base, with the panel as it is now, once it has held.
    for (int i = 0; i < 70 && Director::getInstance().drawer().baseLength() < 3; ++i) {
        moveA();
        drawnIsWhole("after the base went, frame " + std::to_string(i));
    }
    EXPECT_EQ(Director::getInstance().drawer().baseLength(), 3u);
    for (int i = 0; i < 3; ++i) {
        moveA();
        EXPECT_FALSE(drawnIsWhole("over the new base, frame " + std::to_string(i)));
    }
}

// A base that holds gives way to a longer start only once that has held for long: a
// drawing just past the base that changes now and then (the game's player strip,
// tinted at each new box) would otherwise cost a whole frame to join the base and
// then the whole base when it next changes. The change itself does not cut the start
// looked for after a base is lost.
TEST_F(FrameDrawerTest, ABaseGrowsOnlyOverAStartThatHasHeldForLong)
{
    build();
    buildOnPanel();
    int step = 0;
    const auto moveA = [this, &step] {
        ++step;
        a->setPosition(200.0f + 7.3f * static_cast<float>(step % 40), 500.0f + 3.1f * static_cast<float>(step % 40));
    };
    // The picture under the moving one flickers long enough for the base to form
    // without it.
    for (int i = 0; i < 40; ++i) {
        moveA();
        b->setOpacity(static_cast<std::uint8_t>(i % 2 == 0 ? 255 : 250));
        ASSERT_TRUE(Director::getInstance().drawFrame());
    }
    ASSERT_EQ(Director::getInstance().drawer().baseLength(), 2u);
    // Then it changes once every hundred frames: the base stays and no frame is drawn whole.
    int whole = 0;
    for (int i = 1; i <= 250; ++i) {
        moveA();
        if (i % 100 == 0) {
            b->setOpacity(b->opacity() == 255 ? 250 : 255);
        }
        ASSERT_TRUE(Director::getInstance().drawFrame());
        whole += Director::getInstance().drawer().lastWasWhole() ? 1 : 0;
        ASSERT_EQ(Director::getInstance().drawer().baseLength(), 2u) << "frame " << i;
        const Image tracked = runner.pixels();
        ASSERT_EQ(tracked.bytes(), runner.capture().bytes()) << "frame " << i;
    }
    EXPECT_EQ(whole, 0);
    // Left alone long enough, it joins the base, for one whole frame (the frames are
    // counted in runs of that length, so within two of them).
    for (int i = 0; i < 2 * FrameDrawer::LongerBaseFrames && Director::getInstance().drawer().baseLength() < 3; ++i) {
        moveA();
        ASSERT_TRUE(Director::getInstance().drawFrame());
        whole += Director::getInstance().drawer().lastWasWhole() ? 1 : 0;
    }
    EXPECT_EQ(Director::getInstance().drawer().baseLength(), 3u);
    EXPECT_EQ(whole, 1);
}

// The frame that loses the base keeps no new one from the frames before it: there,
// what they shared may end inside a clip of this frame's (a drawing came in ahead),
// and a base cut there would lose the clip for every frame after.
TEST_F(FrameDrawerTest, TheFrameThatLosesTheBaseKeepsNoneFromTheFramesBefore)
{
    build();
    buildOnPanel();
    ScrollView* page = ScrollView::create({300, 300});
    page->setPosition(500, 900);
    Sprite* inside = sprite({20, 200, 90, 255}, {150, 150});
    inside->setScale(4.0f);
    page->container()->addChild(inside);
    scene->addChild(page, 3);
    Director::getInstance().redrawFrame();
    for (int i = 0; i < 40; ++i) {
        a->setPosition(200.0f + static_cast<float>(i), 500.0f);
        ASSERT_TRUE(Director::getInstance().drawFrame());
    }
    ASSERT_GE(Director::getInstance().drawer().baseLength(), 3u);
    // Two drawings come in ahead of everything and most of the frame changes.
    for (const float x : {100.0f, 140.0f}) {
        scene->addChild(sprite({250, 250, 250, 255}, {x, 1700.0f}), -1);
    }
    a->setScale(14.0f);
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(Director::getInstance().drawFrame());
        const Image tracked = runner.pixels();
        EXPECT_EQ(tracked.bytes(), runner.capture().bytes()) << "frame " << i;
        a->setScale(1.0f);
        a->setPosition(300.0f + 9.0f * static_cast<float>(i), 520.0f);
    }
}

// A frame drawn whole (most of it changed) starts from the base too, and is still
// the frame drawn from nothing; so is every frame after it.
TEST_F(FrameDrawerTest, AWholeFrameStartsFromTheBase)
{
    build();
    buildOnPanel();
    for (int i = 0; i < 40 && Director::getInstance().drawer().baseLength() < 3; ++i) {
        a->setPosition(200.0f + static_cast<float>(i), 500.0f);
        Director::getInstance().drawFrame();
    }
    ASSERT_EQ(Director::getInstance().drawer().baseLength(), 3u);
    for (const float scale : {14.0f, 1.0f, 15.0f}) {
        a->setScale(scale);
        ASSERT_TRUE(Director::getInstance().drawFrame());
        EXPECT_TRUE(Director::getInstance().drawer().lastWasWhole()) << scale;
        EXPECT_EQ(Director::getInstance().drawer().baseLength(), 3u) << scale;
        const Image tracked = runner.pixels();
        EXPECT_EQ(tracked.bytes(), runner.capture().bytes()) << scale;
    }
}

}  // namespace

/*
 * Draws small scenes without a visible window and reads the pixels back. A test adds nodes to the
 * fixture's scene, captures a frame and compares colours at chosen points. pixelAt() takes design
 * coordinates, 1080 × 1920 with y upwards, whereas Image::pixel() counts window pixels from the
 * upper-left corner. The later fixtures choose the window size, to check where the design area
 * lands in it and that the bars around it stay black.
 */
#include "EngineFixture.h"

#include <cstdlib>
#include <string>

using namespace engine;

namespace {

// For blended colours, where rounding may shift a channel by a step or two. Alpha is not compared.
bool near(const Rgba& actual, const Rgba& expected, int tolerance = 2)
{
    return std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
           std::abs(actual.b - expected.b) <= tolerance;
}

const Rgba red{255, 0, 0, 255};
const Rgba green{0, 255, 0, 255};
const Rgba blue{0, 0, 255, 255};
const Rgba black{0, 0, 0, 255};
const Rgba white{255, 255, 255, 255};

class DrawingTest : public EngineFixture {
protected:
    // The sprite is placed by its centre and is already in the scene when returned. Sizes should
    // be whole numbers, as the texture is made from the truncated size but the rectangle from the
    // original one.
    Sprite* solidSprite(const Size& size, const Rgba& color, const Vec2& at)
    {
        Sprite* sprite = Sprite::create(solidTexture(static_cast<int>(size.width), static_cast<int>(size.height), color),
                                        {0, 0, size.width, size.height});
        sprite->setPosition(at);
        scene->addChild(sprite);
        return sprite;
    }
};

TEST_F(DrawingTest, RedSpriteShowsRedAtItsCentre)
{
    solidSprite({64, 64}, red, {540, 960});
    const Image frame = runner.capture();
    EXPECT_EQ(HeadlessRunner::pixelAt(frame, {540, 960}), red);
    // Half of 64 is 32, so a point 40 to the right is outside the sprite.
    EXPECT_EQ(HeadlessRunner::pixelAt(frame, {540 + 40, 960}), black);
}

TEST_F(DrawingTest, SpriteRotatedAQuarterTurnCoversTheTurnedBox)
{
    Sprite* sprite = solidSprite({200, 100}, red, {540, 960});
    sprite->setRotation(90.0f);
    const Image frame = runner.capture();
    struct Case {
        Vec2 at;
        bool covered;
    };
    // Turned, the box reaches 50 sideways and 100 up and down. A point 60 to the side was inside
    // the unturned sprite and must now be clear. The box looks the same turned either way, so the
    // direction of the turn is not tested.
    const Case cases[] = {
        {{540 + 45, 960 + 95}, true},  {{540 - 45, 960 - 95}, true},   // inside the 100 × 200 box
        {{540 + 60, 960}, false},     {{540 + 90, 960}, false},       // where the unturned sprite was
        {{540, 960 + 110}, false},    {{540, 960 - 110}, false},      // just beyond its new ends
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HeadlessRunner::pixelAt(frame, c.at) == red, c.covered) << c.at.x << "," << c.at.y;
    }
}

TEST_F(DrawingTest, NineSliceStretchedTo720By240KeepsItsCornersUnscaled)
{
    // A 240 × 240 cell: 72-pixel red corners, green edges, blue centre.
    Image cell(240, 240);
    for (int y = 0; y < 240; ++y) {
        for (int x = 0; x < 240; ++x) {
            const bool edgeX = x < 72 || x >= 168;
            const bool edgeY = y < 72 || y >= 168;
            cell.setPixel(x, y, edgeX && edgeY ? red : (edgeX || edgeY ? green : blue));
        }
    }
    NineSliceSprite* panel = NineSliceSprite::create(Texture::fromImage(cell), {0, 0, 240, 240}, {72, 72, 96, 96});
    // Anchored at its lower-left corner, the panel starts exactly at (100, 100), and at() can
    // count from there.
    panel->setAnchor({0, 0});
    panel->setPosition(100, 100);
    panel->setContentSize({720, 240});
    scene->addChild(panel);
    const Image frame = runner.capture();
    // The half unit samples the middle of a unit instead of the line between two.
    const auto at = [&](float x, float y) { return HeadlessRunner::pixelAt(frame, {100 + x + 0.5f, 100 + y + 0.5f}); };
    // Corners end at 72 units both ways, on all four corners of the 720 × 240 panel.
    for (const float x : {0.0f, 71.0f, 648.0f, 719.0f}) {
        for (const float y : {0.0f, 71.0f, 168.0f, 239.0f}) {
            EXPECT_EQ(at(x, y), red) << x << "," << y;
        }
    }
    // The middle spans 72 to 648 across, its 96 texels stretched six times. Had the whole cell
    // been scaled instead, the corners would be 216 wide and this point red.
    EXPECT_EQ(at(73, 10), green);
    EXPECT_EQ(at(646, 230), green);
    EXPECT_EQ(at(10, 73), green);
    EXPECT_EQ(at(360, 120), blue);
    EXPECT_EQ(at(74, 74), blue);
}

TEST_F(DrawingTest, TrueTypeLabelsOfKanaAndDigitsAreNotBlank)
{
    for (const char* font : {"fonts/rounded-mplus-1c-medium.ttf", "fonts/rounded-mplus-1m-medium.ttf"}) {
        for (const char* text : {"はい", "0123456789"}) {
            // The label of the previous round would otherwise be counted among the lit pixels.
            scene->removeAllChildren();
            Label* label = Label::create(text, font, 64);
            ASSERT_NE(label, nullptr) << font;
            label->setPosition(540, 960);
            scene->addChild(label);
            const Size size = label->contentSize();
            EXPECT_GT(size.width, 64.0f) << text;
            EXPECT_GT(size.height, 32.0f) << text;
            const Image frame = runner.capture();
            int lit = 0;
            // Walks the label's box around its centre in steps of one unit. The background is
            // black, so bright red channels come from the glyphs.
            for (float x = 540 - size.width / 2; x < 540 + size.width / 2; x += 1) {
                for (float y = 960 - size.height / 2; y < 960 + size.height / 2; y += 1) {
                    lit += HeadlessRunner::pixelAt(frame, {x, y}).r > 128 ? 1 : 0;
                }
            }
            EXPECT_GT(lit, 400) << font << " " << text;
        }
    }
}

TEST_F(DrawingTest, SystemFontLabelsDraw)
{
    Label* label = Label::createWithSystemFont("Ver.1.0.0", "", 48);
    ASSERT_NE(label, nullptr);
    Label* mono = Label::createWithSystemFont("score 12345", "Consolas", 48);
    ASSERT_NE(mono, nullptr);
    // Width is the measure here: nine and eleven characters at size 48 come to well over 100 units
    // once a real face lays them out.
    EXPECT_GT(label->contentSize().width, 100.0f);
    EXPECT_GT(mono->contentSize().width, 100.0f);
}

TEST_F(DrawingTest, TintedHalfTransparentSpriteBlendsOverWhatIsBelow)
{
    scene->addChild(ColorLayer::create({255, 255, 255, 255}));
    Sprite* sprite = solidSprite({100, 100}, white, {540, 960});
    sprite->setColor({255, 0, 0});
    sprite->setOpacity(128);
    const Rgba seen = HeadlessRunner::pixelAt(runner.capture(), {540, 960});
    // The tint turns white into red. At 128/255 over white, red stays 255, and green and blue keep
    // 255 × 127/255 = 127.
    EXPECT_TRUE(near(seen, {255, 127, 127, 255})) << int(seen.r) << " " << int(seen.g) << " " << int(seen.b);
}

TEST_F(DrawingTest, EveryFrameStartsBlackUnlessAnOpaquePictureCoversItAll)
{
    Sprite* cover = solidSprite({1080, 1920}, red, {540, 960});
    EXPECT_EQ(HeadlessRunner::pixelAt(runner.capture(), {10, 10}), red);
    cover->setOpacity(128);  // blended now: over black, not over the last frame's red
    const Rgba faded = HeadlessRunner::pixelAt(runner.capture(), {10, 10});
    EXPECT_TRUE(near(faded, {128, 0, 0, 255})) << int(faded.r) << " " << int(faded.g) << " " << int(faded.b);
    cover->setVisible(false);
    // With nothing drawn, colour left from either earlier capture would show here if the frame
    // were not cleared.
    EXPECT_EQ(HeadlessRunner::pixelAt(runner.capture(), {10, 10}), black);
}

TEST_F(DrawingTest, AdditiveAndInvertingBlends)
{
    scene->addChild(ColorLayer::create({100, 50, 200, 255}));
    Sprite* add = solidSprite({100, 100}, {100, 100, 100, 255}, {300, 960});
    add->setBlend(BlendFunc::Additive);
    Sprite* invertWhite = solidSprite({100, 100}, white, {540, 960});
    invertWhite->setBlend(BlendFunc::Invert);
    Sprite* invertBlack = solidSprite({100, 100}, black, {780, 960});
    invertBlack->setBlend(BlendFunc::Invert);
    const Image frame = runner.capture();
    // The sum is clamped per channel: 100 + 100 = 200, 50 + 100 = 150, and 200 + 100 stops at 255.
    EXPECT_TRUE(near(HeadlessRunner::pixelAt(frame, {300, 960}), {200, 150, 255, 255}));
    // White inverts fully, 255 - 100 = 155 and so on, while black leaves the background as it was.
    EXPECT_TRUE(near(HeadlessRunner::pixelAt(frame, {540, 960}), {155, 205, 55, 255}));
    EXPECT_TRUE(near(HeadlessRunner::pixelAt(frame, {780, 960}), {100, 50, 200, 255}));
}

TEST_F(DrawingTest, GradientLayerShadesFromTopToBottom)
{
    GradientLayer* layer = GradientLayer::create({255, 0, 0, 255}, {0, 0, 255, 255}, {1080, 1920});
    scene->addChild(layer);
    const Image frame = runner.capture();
    // Five units from the end the colour has moved by 5/1920 of 255, less than one step, so a
    // tolerance of 4 is ample.
    EXPECT_TRUE(near(HeadlessRunner::pixelAt(frame, {540, 1915}), red, 4));
    EXPECT_TRUE(near(HeadlessRunner::pixelAt(frame, {540, 4}), blue, 4));
}

TEST_F(DrawingTest, RadialProgressSweepsClockwiseFromTwelve)
{
    Sprite* picture = Sprite::create(solidTexture(400, 400, white), {0, 0, 400, 400});
    RadialProgress* progress = RadialProgress::create(picture);
    progress->setPosition(540, 960);
    progress->setPercentage(25.0f);
    scene->addChild(progress);
    const Image frame = runner.capture();
    // The two black points rule out other sweeps: anticlockwise from twelve would fill the upper
    // left, clockwise from three the lower right.
    EXPECT_EQ(HeadlessRunner::pixelAt(frame, {540 + 100, 960 + 100}), white);  // upper right quarter
    EXPECT_EQ(HeadlessRunner::pixelAt(frame, {540 - 100, 960 + 100}), black);
    EXPECT_EQ(HeadlessRunner::pixelAt(frame, {540 + 100, 960 - 100}), black);
}

TEST_F(DrawingTest, DotsAreRound)
{
    DrawNode* dots = DrawNode::create();
    dots->addDot({540, 960}, 100, {0, 255, 0, 255});
    scene->addChild(dots);
    const Image frame = runner.capture();
    EXPECT_EQ(HeadlessRunner::pixelAt(frame, {540 + 90, 960}), green);
    // The point is about 106 from the centre, beyond the radius of 100, though each offset alone
    // is within it.
    EXPECT_EQ(HeadlessRunner::pixelAt(frame, {540 + 75, 960 + 75}), black);  // outside the circle, inside its box
}

class LetterboxTest : public EngineFixture {
protected:
    LetterboxTest() : EngineFixture({1600.0f, 1000.0f}) {}
};

TEST_F(LetterboxTest, ShowAllLetterboxesA16By10WindowAndKeepsTheWholeDesignVisible)
{
    scene->addChild(ColorLayer::create({255, 255, 255, 255}));
    Sprite* marker = Sprite::create();
    // Without a picture the sprite is a plain 40 × 40 box; centred on (20, 1900), it touches the
    // design's left and upper edges.
    marker->setTextureRect({0, 0, 40, 40});
    marker->setColor({255, 0, 0});
    marker->setPosition(20, 1900);  // the design's upper-left corner
    scene->addChild(marker);
    const Image frame = runner.capture();
    // 1080 × 1920 scaled by 1000/1920: 563 pixels wide, centred, black bars either side.
    const Rect viewport = Director::getInstance().viewport();
    // The width 562.5 rounds to 563, and the left bar, (1600 - 563) / 2 = 518.5, is cut to 518.
    // The area therefore covers columns 518 to 1080.
    EXPECT_EQ(viewport, Rect(518, 0, 563, 1000));
    EXPECT_EQ(frame.pixel(10, 500), black);
    EXPECT_EQ(frame.pixel(1590, 500), black);
    EXPECT_EQ(frame.pixel(517, 500), black);
    EXPECT_EQ(frame.pixel(519, 500), white);
    EXPECT_EQ(frame.pixel(1079, 500), white);
    EXPECT_EQ(frame.pixel(800, 0), white);
    EXPECT_EQ(frame.pixel(800, 999), white);
    EXPECT_EQ(frame.pixel(521, 2), red);
    // Window y runs down and design y runs up, so the area's upper-left corner is design (0,
    // 1920).
    EXPECT_EQ(Director::getInstance().viewToDesign({518, 0}), Vec2(0, 1920));
}

}  // namespace

namespace {

// A window whose sides are not 9:16 in whole pixels: the game area is cut to whole
// lines at the width's scale, so an opaque background covers all of it.
struct WindowCase {
    Size window;
    Rect viewport;
};

class WholePixelAreaTest : public EngineFixture, public ::testing::WithParamInterface<WindowCase> {
protected:
    // The window size must reach the base class at construction; GoogleTest sets the parameter
    // before it builds the fixture, so GetParam() already works here.
    WholePixelAreaTest() : EngineFixture(GetParam().window) {}
};

TEST_P(WholePixelAreaTest, AnOpaqueBackgroundCoversTheWholeGameArea)
{
    scene->addChild(ColorLayer::create({255, 255, 255, 255}));
    const Image frame = runner.capture();
    const Rect viewport = Director::getInstance().viewport();
    EXPECT_EQ(viewport, GetParam().viewport);
    int wrong = 0;
    std::string first;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const auto at = Vec2(static_cast<float>(x), static_cast<float>(y));
            // The far edges are exclusive. top() is y plus height, which is the lower edge on
            // screen because image rows count downwards.
            const bool inside = at.x >= viewport.x && at.x < viewport.right() && at.y >= viewport.y && at.y < viewport.top();
            // Bars are checked as well as the area, so a background spilling outside counts as
            // wrong just like a gap inside.
            if (frame.pixel(x, y) != (inside ? white : black)) {
                // Keeps the position of the first mismatch for the message, while wrong goes on
                // counting.
                first = wrong++ == 0 ? std::to_string(x) + "," + std::to_string(y) : first;
            }
        }
    }
    EXPECT_EQ(wrong, 0) << "first at " << first;
}

// In 1166 × 2074 the width sets the scale: 1166 × 1920/1080 = 2072.9 is cut to 2072 lines, and the
// two left over are split, giving y = 1. In 778 × 1382 the height is the tighter side: the width
// comes to 777.4, rounded to 777, which allows 1381 lines.
INSTANTIATE_TEST_SUITE_P(Windows, WholePixelAreaTest,
                         ::testing::Values(WindowCase{{594, 1056}, {0, 0, 594, 1056}},     // scale 0.55
                                           WindowCase{{778, 1382}, {0, 0, 777, 1381}},     // scale 0.72
                                           WindowCase{{1166, 2074}, {0, 1, 1166, 2072}},   // scale 1.08
                                           WindowCase{{1600, 1000}, {518, 0, 563, 1000}},  // letterboxed
                                           WindowCase{{3840, 2160}, {1312, 0, 1215, 2160}}));

}  // namespace

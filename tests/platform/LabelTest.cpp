/*
 * Checks what a label reports about itself: which texture it holds, what size it takes up, and
 * what it gives for a missing font or an empty text. The plain cases question a label directly
 * without putting it in a scene, and compare texture pointers to tell whether it was rendered
 * again. Measured size and texture size are held against each other, with the size asked for
 * first. The parameterised suite starts the engine with several frame sizes, captures a frame and
 * compares the texture's pixels with the laid out size.
 */
#include "EngineFixture.h"

using namespace engine;

namespace {

class LabelTest : public EngineFixture {};

TEST_F(LabelTest, TextureIsRenderedAgainOnlyWhenTextOrStyleChange)
{
    Label* label = Label::create("0000000", "fonts/rounded-mplus-1m-medium.ttf", 60);
    ASSERT_NE(label, nullptr);
    const Texture* first = label->texture();
    ASSERT_NE(first, nullptr);
    // The same string, a white text colour and a move must all leave the texture as it is, so the
    // pointer still has to equal the first one.
    label->setText("0000000");
    label->setTextColor({255, 255, 255, 255});
    label->setPosition(10, 10);
    EXPECT_EQ(label->texture(), first);
    label->setText("0001234");
    const Texture* second = label->texture();
    EXPECT_NE(second, first);
    label->setOutline({0, 0, 0, 96}, 8);
    EXPECT_NE(label->texture(), second);
}

TEST_F(LabelTest, OutlineGrowsTheLabelByItsWidthOnEachSide)
{
    Label* plain = Label::create("SCORE", "fonts/mplus-1c-medium.ttf", 60);
    Label* outlined = Label::create("SCORE", "fonts/mplus-1c-medium.ttf", 60);
    outlined->setOutline({0, 0, 0, 96}, 8);
    // An outline of 8 adds 8 at the left and 8 at the right, hence 16 in width, and likewise in
    // height; a difference of up to 2 is accepted.
    EXPECT_NEAR(outlined->contentSize().width, plain->contentSize().width + 16, 2);
    EXPECT_NEAR(outlined->contentSize().height, plain->contentSize().height + 16, 2);
}

TEST_F(LabelTest, LineWidthWrapsAndSetsTheWidth)
{
    Label* label = Label::create("Show game tips here. It assumes a maximum of two lines.",
                                 "fonts/rounded-mplus-1c-medium.ttf", 48, 600, TextAlign::Center);
    const Label* single = Label::create("Show", "fonts/rounded-mplus-1c-medium.ttf", 48);
    // With a line width given, the label is exactly that wide, however short its lines turn out.
    // More than 1.8 single heights shows that the text took at least a second line.
    EXPECT_EQ(label->contentSize().width, 600);
    EXPECT_GT(label->contentSize().height, 1.8f * single->contentSize().height);
}

TEST_F(LabelTest, MissingFontFileGivesNoLabel)
{
    EXPECT_EQ(Label::create("x", "fonts/none.ttf", 20), nullptr);
}

TEST_F(LabelTest, EmptyTextHasNoSizeAndDrawsNothing)
{
    Label* label = Label::create("", "fonts/mplus-1c-medium.ttf", 48);
    ASSERT_NE(label, nullptr);
    // Unlike a missing font, an empty text still gives a label, so a caller has to expect a null
    // texture from a label that exists.
    EXPECT_EQ(label->contentSize(), Size(0, 0));
    EXPECT_EQ(label->texture(), nullptr);
}

}  // namespace

namespace {

// A single line is measured without painting it; the measure must be the size the
// painted text then has, with every effect, in every font of the game.
TEST_F(LabelTest, AMeasuredLineIsAsBigAsItsRenderedTexture)
{
    // An outline of 0, a false glow or a shadow of {0, 0} means that the effect's setter is not
    // called at all.
    struct Case {
        const char* text;
        const char* font;
        float size;
        float outline;
        bool glow;
        Vec2 shadow;
    };
    const Case cases[] = {
        {"CHAIN", "fonts/mplus-1c-medium.ttf", 60, 3, false, {0, 0}},
        {"128", "fonts/mplus-1c-medium.ttf", 120, 6, false, {0, 0}},
        {"ALL CLEAR BONUS!!", "fonts/rounded-mplus-1c-medium.ttf", 84, 0, true, {0, 0}},
        {"1,234,567", "fonts/rounded-mplus-1m-medium.ttf", 48, 4, false, {4, -4}},
        {"ゲームオーバー", "fonts/rounded-mplus-1c-medium.ttf", 96, 8, true, {-6, 6}},
        {" ", "fonts/mplus-1c-medium.ttf", 36, 0, false, {0, 0}},
        {"", "fonts/mplus-1c-medium.ttf", 36, 2, false, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Label* label = Label::create(c.text, c.font, c.size);
        ASSERT_NE(label, nullptr);
        if (c.outline > 0) {
            label->setOutline({0, 0, 0, 255}, c.outline);
        }
        if (c.glow) {
            label->setGlow({255, 255, 0, 255});
        }
        if (c.shadow != Vec2(0, 0)) {
            label->setShadow({0, 0, 0, 128}, c.shadow, 2);
        }
        // The size is read before the texture is asked for, so that it comes from measuring; it is
        // read again afterwards to show that rendering does not shift the layout. Where there is
        // no texture, the measure must be zero.
        const Size measured = label->contentSize();
        const Texture* texture = label->texture();
        EXPECT_EQ(texture != nullptr ? texture->size() : Size(0, 0), measured);
        EXPECT_EQ(label->contentSize(), measured);
    }
}

} // namespace

namespace {

// A frame above the design size gets its text rasterised at the size it shows
// (sharp, not stretched up), at or below it at the design size; the label's size,
// which the screens lay out by, is the design one whatever the frame.
struct FrameCase {
    Size frame;
    float pixelsPerUnit;
};

class LabelFrameSizeTest : public EngineFixture, public ::testing::WithParamInterface<FrameCase> {
protected:
    // GetParam() is static in GoogleTest, so it can be used here although the parameter interface
    // is constructed after EngineFixture.
    LabelFrameSizeTest() : EngineFixture(GetParam().frame) {}
};

TEST_P(LabelFrameSizeTest, TextIsRasterisedAtThePixelsItShowsAboveTheDesignSize)
{
    Label* label = Label::create("Handling the hard-to-erase 7s well", "fonts/rounded-mplus-1c-medium.ttf", 44, 500);
    ASSERT_NE(label, nullptr);
    label->setOutline({0, 0, 0, 96}, 6);
    // Taken before the label is in a scene, to be compared with the size after a frame has been
    // drawn.
    const Size laidOut = label->contentSize();
    label->setPosition(540, 960);
    scene->addChild(label);
    runner.capture();
    EXPECT_EQ(label->contentSize(), laidOut);
    const Size rasterised = label->texture()->size();
    const float k = GetParam().pixelsPerUnit;
    // Each line's metrics are whole pixels at either size: a pixel or two apart.
    EXPECT_NEAR(rasterised.width, laidOut.width * k, laidOut.width * k * 0.03f + 1.0f);
    // The tolerance grows with the size: a laid out height of 200 at a factor of 2 should give 400
    // pixels, give or take 13.
    EXPECT_NEAR(rasterised.height, laidOut.height * k, laidOut.height * k * 0.03f + 1.0f);
}

// 594 × 1056 is smaller than the design size, yet its factor stays 1; above it the factor is the
// ratio of the widths, as in 1215 / 1080 = 1.125.
INSTANTIATE_TEST_SUITE_P(Frames, LabelFrameSizeTest,
                         ::testing::Values(FrameCase{{594, 1056}, 1.0f}, FrameCase{{1080, 1920}, 1.0f},
                                           FrameCase{{1215, 2160}, 1.125f}, FrameCase{{2160, 3840}, 2.0f}));

}  // namespace

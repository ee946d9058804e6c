// Characters the game shows that its installed M+ faces lack must come from a
// fallback face, not as the face's box.
#include "EngineFixture.h"

using namespace engine;

namespace {

const char* const proportionalFont = "fonts/rounded-mplus-1c-medium.ttf";
const char* const monospacedFont = "fonts/rounded-mplus-1m-medium.ttf";

// The lit pixels of a white label drawn alone on the black frame.
struct Ink {
    int count = 0;
    float centreX = 0;  // of the ink, in label pixels from the label's left edge
    int left = 0, right = -1, top = 0, bottom = -1;  // ink bounding box, frame pixels
    float labelWidth = 0;
};

class GlyphFallbackTest : public EngineFixture {
protected:
    Label* show(Label* label)
    {
        scene->removeAllChildren();
        label->setAnchor({0, 0});
        label->setPosition(100, 900);
        scene->addChild(label);
        return label;
    }

    Ink inkOf(Label* label)
    {
        show(label);
        const Image frame = runner.capture();
        const Size size = label->contentSize();
        Ink ink;
        ink.labelWidth = size.width;
        ink.left = frame.width();
        ink.top = frame.height();
        const int x0 = 100, y0 = 1920 - 900 - static_cast<int>(size.height);
        long sumX = 0;
        for (int y = y0; y < y0 + static_cast<int>(size.height); ++y) {
            for (int x = x0; x < x0 + static_cast<int>(size.width); ++x) {
                if (frame.pixel(x, y).r > 128) {
                    ++ink.count;
                    sumX += x - x0;
                    ink.left = std::min(ink.left, x);
                    ink.right = std::max(ink.right, x);
                    ink.top = std::min(ink.top, y);
                    ink.bottom = std::max(ink.bottom, y);
                }
            }
        }
        ink.centreX = ink.count > 0 ? static_cast<float>(sumX) / ink.count : 0;
        return ink;
    }
};

// A CJK bracket sits against the text it encloses: the opening one in the right half
// of its cell, the closing one in the left half. A box is centred.
TEST_F(GlyphFallbackTest, LenticularBracketsHugTheTextTheyEnclose)
{
    struct Case {
        const char* font;
        const char* text;
        bool inkOnTheRight;
    };
    const Case cases[] = {
        {proportionalFont, "【", true},
        {proportionalFont, "】", false},
        {"fonts/mplus-1c-medium.ttf", "【", true},
        {monospacedFont, "】", false},
    };
    for (const Case& c : cases) {
        const Ink ink = inkOf(Label::create(c.text, c.font, 96));
        ASSERT_GT(ink.count, 300) << c.font << " " << c.text;
        const float middle = ink.labelWidth / 2;
        EXPECT_EQ(ink.centreX > middle + ink.labelWidth / 16, c.inkOnTheRight) << c.font << " " << c.text;
        EXPECT_EQ(ink.centreX < middle - ink.labelWidth / 16, !c.inkOnTheRight) << c.font << " " << c.text;
    }
}

// The monospaced face has no full-width digits; they come from the proportional face
// of the same weight, so they look exactly as that face draws them.
TEST_F(GlyphFallbackTest, FullWidthDigitsOfTheMonospacedFaceAreTheProportionalFacesDigits)
{
    for (const char* digit : {"５", "０"}) {
        const Ink fallback = inkOf(Label::create(digit, monospacedFont, 96));
        const Ink proportional = inkOf(Label::create(digit, proportionalFont, 96));
        ASSERT_GT(proportional.count, 300) << digit;
        EXPECT_NEAR(fallback.count, proportional.count, proportional.count / 50) << digit;
        EXPECT_EQ(fallback.right - fallback.left, proportional.right - proportional.left) << digit;
        EXPECT_EQ(fallback.bottom - fallback.top, proportional.bottom - proportional.top) << digit;
    }
}

// Mixed text is composed from runs of both faces on one baseline: the caption is as
// wide as its pieces, and its outline still surrounds every glyph.
TEST_F(GlyphFallbackTest, MixedTextIsAsWideAsItsPiecesAndKeepsItsOutline)
{
    const auto width = [](const char* text) { return Label::create(text, monospacedFont, 60)->contentSize().width; };
    EXPECT_NEAR(width("５個以上の同時消し"), width("５") + width("個以上の同時消し"), 3);
    EXPECT_NEAR(width("【遊び方】"), width("【") + width("遊び方") + width("】"), 3);

    Label* plain = Label::create("【遊び方】", proportionalFont, 60);
    Label* outlined = Label::create("【遊び方】", proportionalFont, 60);
    outlined->setOutline({0, 0, 0, 255}, 6);
    EXPECT_NEAR(outlined->contentSize().width, plain->contentSize().width + 12, 1);
    EXPECT_NEAR(outlined->contentSize().height, plain->contentSize().height + 12, 1);
    // Red text with a white outline: the bracket's outline is white pixels next to red ones.
    outlined->setTextColor({255, 0, 0, 255});
    outlined->setOutline({255, 255, 255, 255}, 6);
    show(outlined);
    const Image frame = runner.capture();
    const int top = 1920 - 900 - static_cast<int>(outlined->contentSize().height);
    const int bracketWidth = static_cast<int>(width("【"));
    int white = 0, red = 0;
    for (int y = top; y < 1920 - 900; ++y) {
        for (int x = 100; x < 100 + bracketWidth; ++x) {
            const Rgba p = frame.pixel(x, y);
            white += p.r > 200 && p.g > 200 ? 1 : 0;
            red += p.r > 200 && p.g < 60 ? 1 : 0;
        }
    }
    EXPECT_GT(red, 200);
    EXPECT_GT(white, 200);
}

// Wrapping and alignment work on the composed lines as on text of one face.
TEST_F(GlyphFallbackTest, MixedTextWrapsAtTheLineWidthAndIsCentred)
{
    const char* const text = "【ヒント】ブロックを消すと上のブロックが落ちてきます。【ヒント】連鎖を狙おう";
    Label* wrapped = Label::create(text, proportionalFont, 48, 600, TextAlign::Center);
    const float oneLine = Label::create("【ヒント】", proportionalFont, 48)->contentSize().height;
    EXPECT_EQ(wrapped->contentSize().width, 600);
    EXPECT_GT(wrapped->contentSize().height, 2.5f * oneLine);

    // A short centred line in a wide label: ink is balanced about the middle.
    const Ink ink = inkOf(Label::create("【５】", proportionalFont, 60, 900, TextAlign::Center));
    EXPECT_NEAR(ink.centreX, 450, 30);
}

}  // namespace

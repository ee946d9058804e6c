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
    EXPECT_NEAR(outlined->contentSize().width, plain->contentSize().width + 16, 2);
    EXPECT_NEAR(outlined->contentSize().height, plain->contentSize().height + 16, 2);
}

TEST_F(LabelTest, LineWidthWrapsAndSetsTheWidth)
{
    Label* label = Label::create("Show game tips here. It assumes a maximum of two lines.",
                                 "fonts/rounded-mplus-1c-medium.ttf", 48, 600, TextAlign::Center);
    const Label* single = Label::create("Show", "fonts/rounded-mplus-1c-medium.ttf", 48);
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
    EXPECT_EQ(label->contentSize(), Size(0, 0));
    EXPECT_EQ(label->texture(), nullptr);
}

}  // namespace

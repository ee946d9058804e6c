#include <gtest/gtest.h>

#include <string>

#include "ui/TextResource.h"

namespace {

TEST(TextResource, SharedTextsAreSeparateMembers)
{
    EXPECT_STREQ(TextResource::help_title, TextResource::home_icon_help);
    EXPECT_NE(&TextResource::help_title, &TextResource::home_icon_help);
    EXPECT_NE(&TextResource::operationSelect, &TextResource::home_icon_operation);
    EXPECT_NE(&TextResource::achievementData, &TextResource::home_icon_achievement);
}

TEST(TextResource, WideAndNarrowCharactersAreKeptApart)
{
    // The level-up notice starts with one ideographic space; the totals use a
    // full-width five, the achievements an ASCII one.
    EXPECT_EQ(std::string(TextResource::levelup), "\u3000レベルアップ！");
    EXPECT_EQ(std::string(TextResource::standard_description).substr(0, 9), "１００");
    EXPECT_EQ(std::string(TextResource::cumulative_ErasedXBlocksAtOnce).substr(0, 3), "５");
    EXPECT_EQ(TextResource::achievement_ErasedXBlocksAtOnce[0], '5');
    EXPECT_STREQ(TextResource::help_openBrackets, "【 ");
    EXPECT_STREQ(TextResource::help_closeBrackets, " 】");
}

TEST(TextResource, CopyrightIsTheBuildSetting)
{
    EXPECT_STREQ(TextResource::copyright, QUILLAMO_COPYRIGHT);
    EXPECT_FALSE(std::string(TextResource::copyright).empty());
}

} // namespace

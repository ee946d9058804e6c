/*
 * Checks that the game's texts exist in Japanese and English and come out in the language set at
 * the moment they are read. The language is global, so the fixture sets Japanese before and after
 * each test, and tests switch to English in between where they need it. A text can also be read in
 * a given language through in(), whatever the current one is.
 */
#include <gtest/gtest.h>

#include <string>

#include "records/Language.h"
#include "ui/TextResource.h"
#include "ui/TipsResource.h"

namespace {

// The checks of the Japanese texts read them in Japanese whatever ran before.
class JapaneseText : public ::testing::Test {
protected:
    void SetUp() override { Language::set(Language::JA); }
    // A test may end in English, as the last one does, and that must not carry over.
    void TearDown() override { Language::set(Language::JA); }
};

int countOf(const std::string& text, const std::string& part)
{
    int count = 0;
    // The search goes on behind each match, so matches do not overlap. The part must not be empty,
    // or the position would never move on.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

TEST_F(JapaneseText, SharedTextsAreSeparateMembers)
{
    EXPECT_STREQ(TextResource::help_title, TextResource::home_icon_help);
    // The texts are equal but the members must be two objects, so the addresses are compared.
    EXPECT_NE(&TextResource::help_title, &TextResource::home_icon_help);
    EXPECT_NE(&TextResource::operationSelect, &TextResource::home_icon_operation);
    EXPECT_NE(&TextResource::achievementData, &TextResource::home_icon_achievement);
}

TEST_F(JapaneseText, WideAndNarrowCharactersAreKeptApart)
{
    // The level-up notice starts with one ideographic space; the totals use a
    // full-width five, the achievements an ASCII one.
    EXPECT_EQ(std::string(TextResource::levelup), "\u3000レベルアップ！");
    // substr counts bytes: a full-width digit takes three in UTF-8, so nine bytes are three
    // digits.
    EXPECT_EQ(std::string(TextResource::standard_description).substr(0, 9), "１００");
    EXPECT_EQ(std::string(TextResource::cumulative_ErasedXBlocksAtOnce).substr(0, 3), "５");
    EXPECT_EQ(TextResource::achievement_ErasedXBlocksAtOnce[0], '5');
    EXPECT_STREQ(TextResource::help_openBrackets, "【 ");
    EXPECT_STREQ(TextResource::help_closeBrackets, " 】");
}

TEST_F(JapaneseText, CopyrightIsTheBuildSetting)
{
    EXPECT_STREQ(TextResource::copyright, QUILLAMO_COPYRIGHT);
    EXPECT_FALSE(std::string(TextResource::copyright).empty());
}

TEST_F(JapaneseText, EveryMemberReadsInTheCurrentLanguage)
{
    // A reference taken once follows later changes of language, as the text is chosen on each
    // read.
    const Text& back = TextResource::back;
    EXPECT_STREQ(back, "戻る");
    Language::set(Language::EN);
    EXPECT_STREQ(back, "Back");
    EXPECT_EQ(std::string(TextResource::yes), "Yes");
    EXPECT_STREQ(back.in(Language::JA), "戻る");
    Language::set(Language::JA);
    EXPECT_EQ(std::string(TextResource::yes), "はい");
}

TEST_F(JapaneseText, FormatTextsKeepTheirOneNumberInBothLanguages)
{
    for (const Text* text :
         {&TextResource::achievement_PlayerLevel, &TextResource::achievement_PlayCount, &TextResource::achievement_LinesGo,
          &TextResource::achievement_TotalScore, &TextResource::achievement_ErasedBlocks,
          &TextResource::achievement_DroppedBlocks, &TextResource::achievement_ErasedBlocksOf7,
          &TextResource::achievement_DroppedBlocksOf7, &TextResource::achievement_AllClear,
          &TextResource::achievement_ErasedXBlocksAtOnce, &TextResource::achievement_DroppedXBlocksAtOnce,
          &TextResource::achievement_ErasedManyBlocks, &TextResource::achievement_DroppedManyBlocks,
          &TextResource::achievement_HightScore}) {
        for (const Language::ID language : {Language::JA, Language::EN}) {
            EXPECT_EQ(countOf(text->in(language), "%s"), 1) << text->in(language);
            // With one %s and one % in all, no other placeholder can be in the text.
            EXPECT_EQ(countOf(text->in(language), "%"), 1) << text->in(language);
        }
    }
    EXPECT_EQ(countOf(TextResource::achievement_Complete.in(Language::EN), "%"), 0);
}

TEST_F(JapaneseText, EveryTipHasItsOwnEnglish)
{
    // The lead bytes of U+3000 to U+9FFF: kana, kanji and wide punctuation.
    const auto japanese = [](const std::string& text) {
        // Bytes after the lead byte lie between 0x80 and 0xBF in UTF-8, so a match here is the
        // start of a character and not the middle of one.
        return text.find_first_of("\xe3\xe4\xe5\xe6\xe7\xe8\xe9") != std::string::npos;
    };
    Language::set(Language::EN);
    for (int i = 0; i < TipsResource::count; ++i) {
        const TipsResource::Tip tip = TipsResource::get();
        EXPECT_FALSE(tip.first.empty() || tip.second.empty());
        EXPECT_FALSE(japanese(tip.first) || japanese(tip.second)) << tip.first;
    }
}

} // namespace

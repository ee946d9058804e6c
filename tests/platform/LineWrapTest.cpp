// Wrapped labels break Japanese between characters, but never so that a line starts
// with a prolonged sound mark, small kana, closing bracket or punctuation, or ends
// with an opening bracket; Latin words and numbers stay whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/LineWrap.h"

using engine::sdl::LineWrap;

namespace {

// The lines of `text`, every character one unit wide, wrapped at `width` units.
std::vector<std::u32string> wrapped(const std::u32string& text, int width)
{
    // With every advance at 1, the width is simply the number of characters that fit on a line.
    const std::vector<int> advances(text.size(), 1);
    std::vector<std::u32string> lines;
    // Each range is half open, from `from` up to but not including `to`. Spaces and newlines
    // dropped at a break lie between two ranges and belong to neither.
    for (const auto& [from, to] : LineWrap::lines(text, advances, width)) {
        lines.push_back(text.substr(from, to - from));
    }
    return lines;
}

// Joins the lines into one readable string for comparing and for failure messages. The mark after
// each line makes different breaks give different strings.
std::string utf8(const std::vector<std::u32string>& lines)
{
    std::string out;
    for (const std::u32string& line : lines) {
        for (const char32_t c : line) {
            if (c < 0x80) {
                out += static_cast<char>(c);
            } else if (c < 0x800) {
                out += {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
            } else {
                // Three bytes reach up to U+FFFF, which covers the texts used here. For example,
                // U+30FC becomes E3 83 BC.
                out += {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                        static_cast<char>(0x80 | (c & 0x3F))};
            }
        }
        out += " / ";
    }
    return out;
}

TEST(LineWrapTest, BreaksWhereJapaneseAndLatinTextMayBreak)
{
    struct Case {
        std::u32string text;
        int width;
        std::vector<std::u32string> lines;
    };
    // When the character after a full line may not start one, the break moves back. At width 7,
    // `ゲームを始める` would fit, but `。` may not start a line, so `る` goes down with it. A word longer
    // than the line, such as `abcdefgh` at 3, is cut at the width, and a width of 0 breaks only at
    // newlines.
    const Case cases[] = {
        {U"ゲーム", 2, {U"ゲー", U"ム"}},
        {U"あゲーム", 2, {U"あ", U"ゲー", U"ム"}},
        {U"ゲームを始める。", 7, {U"ゲームを始め", U"る。"}},
        {U"すばやく操作しよう！", 9, {U"すばやく操作しよ", U"う！"}},
        {U"はじめはっきり", 4, {U"はじめ", U"はっきり"}},
        {U"かなァ", 2, {U"か", U"なァ"}},
        {U"あい『タップ』", 3, {U"あい", U"『タッ", U"プ』"}},
        {U"あいう（注）", 4, {U"あいう", U"（注）"}},
        {U"スコア12345点", 5, {U"スコア", U"12345", U"点"}},
        {U"Score 12345 points", 8, {U"Score", U"12345", U"points"}},
        {U"Hello, world!", 6, {U"Hello,", U"world!"}},
        {U"abcdefgh", 3, {U"abc", U"def", U"gh"}},
        {U"一行目\n二行目", 0, {U"一行目", U"二行目"}},
        {U"あいう\u3000えお", 3, {U"あいう", U"えお"}},
        // English quotes stay with the words they enclose.
        {U"for a \u201cMass Drop\u201d bonus", 8, {U"for a", U"\u201cMass", U"Drop\u201d", U"bonus"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8(wrapped(c.text, c.width)), utf8(c.lines)) << utf8({c.text}) << " at " << c.width;
    }
}

TEST(LineWrapTest, NeverStartsALineWithClosingMarksNorEndsOneWithAnOpeningBracket)
{
    const std::u32string closing =
        U"ー゛゜、。，．・：；？！）］｝」』】〉》ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ.,!?)]}:”’";
    const std::u32string opening = U"（［｛「『【〈《([{“‘";
    // The rule is one-sided: a break before a closing mark is refused, while one after it is
    // allowed. For opening brackets it is the reverse.
    for (const char32_t mark : closing) {
        EXPECT_FALSE(LineWrap::mayBreakBetween(U'あ', mark)) << utf8({{mark}});
        EXPECT_TRUE(LineWrap::mayBreakBetween(mark, U'あ')) << utf8({{mark}});
    }
    for (const char32_t bracket : opening) {
        EXPECT_FALSE(LineWrap::mayBreakBetween(bracket, U'あ')) << utf8({{bracket}});
        EXPECT_TRUE(LineWrap::mayBreakBetween(U'あ', bracket)) << utf8({{bracket}});
    }
    EXPECT_TRUE(LineWrap::mayBreakBetween(U'ム', U'を'));
    // A break is allowed between kana and a digit, but not inside a number or a Latin word.
    EXPECT_TRUE(LineWrap::mayBreakBetween(U'ア', U'1'));
    EXPECT_FALSE(LineWrap::mayBreakBetween(U'1', U'0'));
    EXPECT_FALSE(LineWrap::mayBreakBetween(U'a', U'b'));
}

}  // namespace

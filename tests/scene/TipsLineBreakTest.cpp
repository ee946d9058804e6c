// Every tip of the home screen's hint panel wraps by the rules of Japanese line
// breaking at any panel width.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/LineWrap.h"
#include "ui/TipsResource.h"

using engine::sdl::LineWrap;

namespace {

std::u32string decoded(const std::string& text)
{
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length, and 0x7F shifted by it masks off the length bits. E3 81
        // 82 has length 3: the lead leaves 3, and adding six bits twice gives 0x3042. The input
        // must be complete UTF-8, since the length is taken from the lead byte alone.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        out += code;
        i += length;
    }
    return out;
}

TEST(TipsLineBreakTest, NoTipLineStartsWithAClosingMarkOrEndsWithAnOpeningBracket)
{
    const std::u32string closing = U"ー゛゜、。，．・：；？！）］｝」』】〉》ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ.,!?)]}:";
    const std::u32string opening = U"（［｛「『【〈《([{";
    int broken = 0;
    for (int tip = 0; tip < TipsResource::count; ++tip) {
        const std::u32string text = decoded(TipsResource::get().second);
        std::vector<int> advances;
        for (const char32_t c : text) {
            // ASCII counts as one unit and everything else as two, so the narrowest panel of 10
            // holds five wide characters.
            advances.push_back(c < 0x80 ? 1 : 2);
        }
        for (int width = 10; width <= 60; ++width) {
            for (const auto& [from, to] : LineWrap::lines(text, advances, width)) {
                ASSERT_LT(from, to) << "tip " << tip << " at " << width;
                int used = 0;
                for (std::size_t i = from; i < to; ++i) {
                    used += advances[i];
                }
                EXPECT_LE(used, width) << "tip " << tip << " at " << width;
                // The first line and lines after a newline start where the text says so; the rules
                // for marks apply to the breaks the wrapper chose.
                if (from > 0 && text[from - 1] != U'\n') {
                    ++broken;
                    EXPECT_EQ(closing.find(text[from]), std::u32string::npos) << "tip " << tip << " at " << width;
                    EXPECT_EQ(opening.find(text[from - 1]), std::u32string::npos) << "tip " << tip << " at " << width;
                }
            }
        }
    }
    // Keeps the test from passing without having met a good number of such breaks.
    EXPECT_GT(broken, 1000);
}

}  // namespace

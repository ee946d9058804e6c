#include "platform/sdl/LineWrap.h"

#include <string_view>

namespace engine::sdl {

namespace {

constexpr std::u32string_view noLineStart =
    U"ー゛゜、。，．・：；？！）］｝」』】〉》ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ.,!?)]}:;”’";
constexpr std::u32string_view noLineEnd = U"（［｛「『【〈《([{“‘";

// Letters and digits of Latin words and numbers, which are never split.
bool inWord(char32_t code)
{
    const bool ascii = code > U' ' && code < 0x7F;
    const bool latinLetter = code >= 0xC0 && code <= 0x24F;
    const bool fullwidthLetterOrDigit = (code >= U'０' && code <= U'９') || (code >= U'Ａ' && code <= U'Ｚ') ||
                                        (code >= U'ａ' && code <= U'ｚ');
    return ascii || latinLetter || fullwidthLetterOrDigit;
}

// A place the current line may end: the line ends before `end`, the next starts at
// `next` (past the space broken at, if any). None yet while `end` is the line's start.
struct Break {
    std::size_t end;
    std::size_t next;
};

}  // namespace

bool LineWrap::isSpace(char32_t code)
{
    return code == U' ' || code == U'\u3000';
}

bool LineWrap::mayBreakBetween(char32_t before, char32_t after)
{
    return noLineStart.find(after) == std::u32string_view::npos && noLineEnd.find(before) == std::u32string_view::npos &&
           !(inWord(before) && inWord(after));
}

std::vector<std::pair<std::size_t, std::size_t>> LineWrap::lines(std::span<const char32_t> codes,
                                                                 std::span<const int> advances, int width)
{
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    std::size_t start = 0;
    Break last{0, 0};
    int used = 0;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (codes[i] == U'\n') {
            ranges.emplace_back(start, i);
            start = i + 1;
            used = 0;
            last = {start, start};
            continue;
        }
        if (i > start && isSpace(codes[i])) {
            last = Break{i, i + 1};
        } else if (i > start && !isSpace(codes[i - 1]) && mayBreakBetween(codes[i - 1], codes[i])) {
            last = Break{i, i};
        }
        if (width > 0 && i > start && used + advances[i] > width) {
            const Break at = last.end > start ? last : Break{i, i};
            ranges.emplace_back(start, at.end);
            start = at.next;
            last = {start, start};
            used = 0;
            for (std::size_t carried = start; carried < i; ++carried) {
                used += advances[carried];
            }
            if (start > i) {
                continue;  // the space broken at
            }
        }
        used += advances[i];
    }
    ranges.emplace_back(start, codes.size());
    return ranges;
}

}  // namespace engine::sdl

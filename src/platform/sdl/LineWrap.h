#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace engine::sdl {

// Where wrapped text breaks into lines. Latin words and numbers stay whole and break
// at spaces; Japanese may break between any two characters, except that no line
// starts with a prolonged sound mark, small kana, closing bracket or punctuation, and
// none ends with an opening bracket. A line breaks where it must only when no
// allowed place fits.
class LineWrap {
public:
    // The character ranges of the lines of `codes`, `advances[i]` wide each, in lines
    // of at most `width` (none when `width` ≤ 0); newlines and the spaces broken at are
    // left out.
    static std::vector<std::pair<std::size_t, std::size_t>> lines(std::span<const char32_t> codes,
                                                                  std::span<const int> advances, int width);

    static bool isSpace(char32_t code);
    // Whether a line may end with `before` and the next one start with `after`
    // (neither a space).
    static bool mayBreakBetween(char32_t before, char32_t after);
};

}  // namespace engine::sdl

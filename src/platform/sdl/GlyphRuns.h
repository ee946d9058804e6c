#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/draw/TextAlign.h"
#include "platform/sdl/AlphaMask.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

// Text laid out over a chain of faces: each character comes from the first face
// that has it (the style's face, then its fallbacks), consecutive characters of one
// face form a run that SDL_ttf renders in one go, and the runs are composed on
// shared baselines, in lines broken at newlines and wrapped at `wrap` pixels where
// LineWrap allows.
class GlyphRuns {
public:
    // The `index`-th fallback face, opened on first use; null past the last one.
    using Fallback = std::function<TTF_Font*(std::size_t index)>;
    // The same face as `face` with its outline set to `outline` pixels (0 gives `face`).
    using Outlined = std::function<TTF_Font*(TTF_Font* face, int outline)>;

    GlyphRuns(TTF_Font* face, const Fallback& fallback, const std::string& text, int wrap, TextAlign align);

    // The text's coverage, every glyph grown by `outline` pixels; an outlined mask is
    // 2 × outline larger both ways, so that its glyphs sit `outline` further in.
    AlphaMask render(int outline, const Outlined& outlined) const;
    // The size of render(0), known without painting.
    int width() const { return width_; }
    int height() const { return height_; }

private:
    struct Glyph {
        char32_t code;
        std::size_t from;    // bytes of the text
        std::size_t length;
        TTF_Font* face;
        int advance;
    };
    struct Run {
        TTF_Font* face;
        std::string text;
        int x;
        int y;
    };

    std::vector<Glyph> glyphsOf(const std::string& text, const Fallback& fallback) const;
    std::vector<std::pair<std::size_t, std::size_t>> lines(const std::vector<Glyph>& glyphs, int wrap) const;
    void placeLine(const std::string& text, const std::vector<Glyph>& glyphs, std::size_t from, std::size_t to,
                   int top, std::vector<Run>& line, int& width) const;

    TTF_Font* face_;
    int ascent_ = 0;  // the highest ascent of the faces used, above the line's top
    std::vector<Run> runs_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine::sdl

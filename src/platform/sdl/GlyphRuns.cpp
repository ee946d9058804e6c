/*
 * Lays text out once, in the constructor, and paints it later in render(). The text is decoded
 * into glyphs, each with a face and an advance; LineWrap cuts these into lines; placeLine() joins
 * neighbours of one face into runs; and alignment shifts each line's runs once the widest line is
 * known. The runs keep plain face pointers, so the faces must stay open until the last render().
 */
#include "platform/sdl/GlyphRuns.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <set>

#include "platform/sdl/LineWrap.h"

namespace engine::sdl {

namespace {

constexpr char32_t replacement = 0xFFFD;

// The code point starting at byte `at`, and how many bytes it takes; a malformed
// byte is one replacement character.
char32_t decode(const std::string& text, std::size_t at, std::size_t& length)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    // The lead byte's top bits give the length: 0xE3 >> 4 is 0xE, so three bytes. A stray
    // continuation byte such as 0x80 matches no pattern and gives 0.
    length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || at + length > text.size()) {
        length = 1;
        return replacement;
    }
    // The mask keeps the lead's payload bits. For E3 81 82 it is 0x0F, leaving 3; the next two
    // bytes add six bits each, giving 0xC1 and then 0x3042.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        // Only the lead byte is used up here, so decoding resumes at the byte that broke the
        // sequence and a valid character there is not lost.
        if ((byte(at + i) & 0xC0) != 0x80) {
            length = 1;
            return replacement;
        }
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    return code;
}

}  // namespace

GlyphRuns::GlyphRuns(TTF_Font* face, const Fallback& fallback, const std::string& text, int wrap, TextAlign align)
    : face_(face)
{
    const std::vector<Glyph> glyphs = glyphsOf(text, fallback);
    std::set<TTF_Font*> faces{face};
    for (const Glyph& glyph : glyphs) {
        faces.insert(glyph.face);
    }
    int depth = 0;
    // Ascent and depth are maximised separately, since one face may rise highest while another
    // hangs lowest.
    for (TTF_Font* used : faces) {
        ascent_ = std::max(ascent_, TTF_FontAscent(used));
        depth = std::max(depth, TTF_FontHeight(used) - TTF_FontAscent(used));
    }
    // Taller fallback faces make room for themselves; text of the face alone keeps its
    // own line height and spacing.
    const int lineHeight = ascent_ + depth;
    // The face's own gap between lines is kept on top of the grown height: with a face height of
    // 20, a skip of 24 and a line height of 26, lines are 30 apart.
    const int lineSkip = TTF_FontLineSkip(face) + lineHeight - TTF_FontHeight(face);

    std::vector<std::vector<Run>> placed;
    std::vector<int> widths;
    int top = 0;
    for (const auto& [from, to] : lines(glyphs, wrap)) {
        placed.emplace_back();
        widths.push_back(0);
        placeLine(text, glyphs, from, to, top, placed.back(), widths.back());
        top += lineSkip;
    }
    // LineWrap returns at least one range even for empty text, so there is a widest line to
    // dereference.
    width_ = *std::max_element(widths.begin(), widths.end());
    // The last line counts its height, not its skip: three lines with skip 30 and height 26 make
    // 90 - 30 + 26 = 86.
    height_ = top - lineSkip + lineHeight;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const int room = width_ - widths[i];
        const int shift = align == TextAlign::Center ? room / 2 : align == TextAlign::Right ? room : 0;
        for (Run& run : placed[i]) {
            run.x += shift;
            runs_.push_back(std::move(run));
        }
    }
}

std::vector<GlyphRuns::Glyph> GlyphRuns::glyphsOf(const std::string& text, const Fallback& fallback) const
{
    std::vector<Glyph> glyphs;
    for (std::size_t at = 0; at < text.size();) {
        Glyph glyph{0, at, 0, face_, 0};
        glyph.code = decode(text, at, glyph.length);
        at += glyph.length;
        if (glyph.code == U'\n') {
            // A newline keeps its place with advance 0 and no face lookup, because the line
            // breaking needs to see it.
            glyphs.push_back(glyph);
            continue;
        }
        // A character no face has is left to the style's face, which shows its box.
        for (std::size_t i = 0; !TTF_GlyphIsProvided32(glyph.face, glyph.code); ++i) {
            // Fallbacks are asked for one at a time, so later ones are not requested once a face
            // has the character.
            TTF_Font* next = fallback(i);
            if (next == nullptr) {
                glyph.face = face_;
                break;
            }
            glyph.face = next;
        }
        TTF_GlyphMetrics32(glyph.face, glyph.code, nullptr, nullptr, nullptr, nullptr, &glyph.advance);
        glyphs.push_back(glyph);
    }
    return glyphs;
}

// The glyph ranges of the lines, newlines and the spaces wrapped at left out.
std::vector<std::pair<std::size_t, std::size_t>> GlyphRuns::lines(const std::vector<Glyph>& glyphs, int wrap) const
{
    std::vector<char32_t> codes;
    std::vector<int> advances;
    for (const Glyph& glyph : glyphs) {
        codes.push_back(glyph.code);
        advances.push_back(glyph.advance);
    }
    return LineWrap::lines(codes, advances, wrap);
}

void GlyphRuns::placeLine(const std::string& text, const std::vector<Glyph>& glyphs, std::size_t from,
                          std::size_t to, int top, std::vector<Run>& line, int& width) const
{
    width = 0;
    for (std::size_t i = from; i < to;) {
        std::size_t end = i;
        while (end < to && glyphs[end].face == glyphs[i].face) {
            ++end;
        }
        TTF_Font* face = glyphs[i].face;
        // Glyphs of a line are contiguous in the text, so one byte range from the first glyph's
        // start to the last one's end covers the run.
        std::string piece = text.substr(glyphs[i].from, glyphs[end - 1].from + glyphs[end - 1].length - glyphs[i].from);
        int pieceWidth = 0;
        // The whole piece is measured, rather than its advances summed, so the next run starts
        // after the width SDL_ttf reports for this string.
        TTF_SizeUTF8(face, piece.c_str(), &pieceWidth, nullptr);
        // Faces with a smaller ascent start lower to share the baseline: with a line ascent of 16,
        // a face of ascent 12 is placed 4 pixels down.
        line.push_back({face, std::move(piece), width, top + ascent_ - TTF_FontAscent(face)});
        width += pieceWidth;
        i = end;
    }
}

AlphaMask GlyphRuns::render(int outline, const Outlined& outlined) const
{
    if (width_ <= 0 || height_ <= 0) {
        return {};
    }
    AlphaMask mask(width_ + 2 * outline, height_ + 2 * outline);
    for (const Run& run : runs_) {
        TTF_Font* face = outlined(run.face, outline);
        SDL_Surface* surface = face == nullptr ? nullptr : TTF_RenderUTF8_Blended(face, run.text.c_str(), SDL_Color{255, 255, 255, 255});
        mask.mergeSurface(surface, run.x, run.y);
    }
    return mask;
}

}  // namespace engine::sdl

#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/draw/Image.h"
#include "platform/base/Size.h"
#include "platform/draw/TextStyle.h"
#include "platform/sdl/GlyphRuns.h"
#include "platform/sdl/MappedFile.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

// Turns text and a style into pixels with SDL_ttf: glyphs (each from the style's face
// or, where it lacks one, a fallback face), outline, glow and shadow composed into
// one straight-alpha RGBA image. Fonts stay open per file, size and outline width.
class TextRenderer {
public:
    static TextRenderer& getInstance();
    ~TextRenderer();

    // Whether the style's font can be found; `error` says what is missing otherwise.
    bool canRender(const TextStyle& style, std::string& error);
    // An empty image for empty text or an unusable font.
    Image render(const std::string& text, const TextStyle& style);
    // The size of what render() makes, without painting it (none for empty text or
    // an unusable font).
    Size measure(const std::string& text, const TextStyle& style);
    // Closes every font (before SDL_ttf shuts down).
    void clear();
    // Closes the faces nothing asked for since the last call.
    void closeUnused();
    // The faces open now (each file, size and outline width one).
    std::size_t openFaces() const { return fonts_.size(); }

private:
    TTF_Font* font(const std::string& path, int size, int outline = 0);
    // `face` (opened by font()) with an outline of `outline` pixels.
    TTF_Font* outlined(TTF_Font* face, int outline);
    // The faces that draw what the face at `path` lacks, looked up once.
    const std::vector<std::string>& fallbackPaths(const std::string& path);
    // The text laid out in runs over the style's face and its fallbacks; null for
    // empty text or an unusable font. Valid until the next call.
    const GlyphRuns* layOutRuns(const std::string& text, const TextStyle& style);
    // The file of the style's font, looked up once it has been found: every label
    // whose text changes asks for it each frame.
    const std::string& fontPath(const TextStyle& style, std::string& error);

    // Font files are mapped into memory once: FreeType reading glyphs from the file
    // costs a system call per seek, and counters re-render their labels every frame.
    std::map<std::string, MappedFile> fontFiles_;
    // Each outline width has a face of its own: SDL_ttf forgets every glyph it has
    // rasterised when a face's outline changes, and a counter's label draws its
    // outline and then its plain glyphs every time its text changes.
    std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;
    std::map<TTF_Font*, std::pair<std::string, int>> openedAs_;  // file and size of each face
    std::set<TTF_Font*> used_;  // the faces asked for since closeUnused()
    std::map<std::string, std::vector<std::string>> fallbacks_;
    std::map<std::pair<std::string, bool>, std::string> fontPaths_;  // by font name and whether a system font
    // The text and style laid out last, kept because a label is measured to be placed
    // and then painted straight after.
    std::string laidOutText_;
    TextStyle laidOutStyle_;
    std::optional<GlyphRuns> laidOut_;
};

}  // namespace engine::sdl

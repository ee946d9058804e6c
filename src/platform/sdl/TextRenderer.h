#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/Image.h"
#include "platform/TextStyle.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

// Turns text and a style into pixels with SDL_ttf: glyphs (each from the style's face
// or, where it lacks one, a fallback face), outline, glow and shadow composed into
// one straight-alpha RGBA image. Fonts stay open per file and size.
class TextRenderer {
public:
    static TextRenderer& instance();
    ~TextRenderer();

    // Whether the style's font can be found; `error` says what is missing otherwise.
    bool canRender(const TextStyle& style, std::string& error);
    // An empty image for empty text or an unusable font.
    Image render(const std::string& text, const TextStyle& style);
    // Closes every font (before SDL_ttf shuts down).
    void clear();

private:
    TTF_Font* font(const std::string& path, int size);
    // The faces that draw what the face at `path` lacks, looked up once.
    const std::vector<std::string>& fallbackPaths(const std::string& path);
    std::string fontPath(const TextStyle& style, std::string& error) const;

    // Font files are read into memory once: FreeType reading glyphs from the file
    // costs a system call per seek, and counters re-render their labels every frame.
    std::map<std::string, std::vector<char>> fontFiles_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::map<std::string, std::vector<std::string>> fallbacks_;
};

}  // namespace engine::sdl

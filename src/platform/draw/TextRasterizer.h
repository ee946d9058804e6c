// The source of this header is in platform/sdl/ (TextRasterizer.cpp), the backend that implements it.
#pragma once

#include <string>

#include "platform/draw/Image.h"
#include "platform/base/Size.h"
#include "platform/draw/TextStyle.h"

namespace engine {

// What a label needs of the text backend: whether a style's font is there, the size
// of a text and its pixels. The backend (platform/sdl/TextRenderer) provides them,
// so the generic nodes never include it.
class TextRasterizer {
public:
    // Whether the style's font can be found; `error` says what is missing otherwise.
    static bool canRender(const TextStyle& style, std::string& error);
    // The size of what render() makes, without painting it.
    static Size measure(const std::string& text, const TextStyle& style);
    // An empty image for empty text or an unusable font.
    static Image render(const std::string& text, const TextStyle& style);
    // Lets go of the fonts no label asked for since the last call (the director's,
    // when a scene has gone): a screen's sizes and outlines go with it.
    static void closeUnusedFonts();
};

}  // namespace engine

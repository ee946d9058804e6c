/*
 * Passes each call straight to the one shared TextRenderer, so the fonts it opened and the layout
 * measure() kept still serve a render() of the same text and style.
 */
#include "platform/draw/TextRasterizer.h"

#include "platform/sdl/TextRenderer.h"

namespace engine {

bool TextRasterizer::canRender(const TextStyle& style, std::string& error)
{
    return sdl::TextRenderer::getInstance().canRender(style, error);
}

Size TextRasterizer::measure(const std::string& text, const TextStyle& style)
{
    return sdl::TextRenderer::getInstance().measure(text, style);
}

Image TextRasterizer::render(const std::string& text, const TextStyle& style)
{
    return sdl::TextRenderer::getInstance().render(text, style);
}

void TextRasterizer::closeUnusedFonts()
{
    sdl::TextRenderer::getInstance().closeUnused();
}

}  // namespace engine

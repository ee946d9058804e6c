#include "platform/TextRasterizer.h"

#include "platform/sdl/TextRenderer.h"

namespace engine {

bool TextRasterizer::canRender(const TextStyle& style, std::string& error)
{
    return sdl::TextRenderer::instance().canRender(style, error);
}

Size TextRasterizer::measure(const std::string& text, const TextStyle& style)
{
    return sdl::TextRenderer::instance().measure(text, style);
}

Image TextRasterizer::render(const std::string& text, const TextStyle& style)
{
    return sdl::TextRenderer::instance().render(text, style);
}

}  // namespace engine

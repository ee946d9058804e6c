#include "platform/sdl/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/AssetResolver.h"
#include "platform/Device.h"
#include "platform/sdl/AlphaMask.h"
#include "platform/sdl/SdlRuntime.h"

namespace engine::sdl {

namespace {

int wrappedAlign(TextAlign align)
{
    switch (align) {
    case TextAlign::Center: return TTF_WRAPPED_ALIGN_CENTER;
    case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlign::Left: break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

AlphaMask renderMask(TTF_Font* font, const std::string& text, int outline, int wrap)
{
    TTF_SetFontOutline(font, outline);
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                          static_cast<Uint32>(wrap));
    TTF_SetFontOutline(font, 0);
    return AlphaMask::fromSurface(surface);
}

// Paints `color` through `mask` over `image` (straight alpha, "over").
void paint(Image& image, const AlphaMask& mask, const Rgba& color, float strength = 1.0f)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const float coverage = std::min(mask.at(x, y) * strength / 255.0f, 1.0f);
            const float srcA = coverage * color.a / 255.0f;
            if (srcA <= 0.0f) {
                continue;
            }
            const Rgba below = image.pixel(x, y);
            const float dstA = below.a / 255.0f * (1.0f - srcA);
            const float outA = srcA + dstA;
            const auto mix = [&](std::uint8_t src, std::uint8_t dst) {
                return static_cast<std::uint8_t>(std::lround((src * srcA + dst * dstA) / outA));
            };
            image.setPixel(x, y, {mix(color.r, below.r), mix(color.g, below.g), mix(color.b, below.b),
                                  static_cast<std::uint8_t>(std::lround(outA * 255.0f))});
        }
    }
}

// Where the pieces of a styled text go on its canvas.
struct Layout {
    int width = 0;
    int height = 0;
    int glyphX = 0;  // upper-left corner of the plain glyphs
    int glyphY = 0;
    int shadowX = 0;  // offset of the shadow from the glyphs, image pixels (y down)
    int shadowY = 0;
};

Layout layOut(const AlphaMask& glyphs, const TextStyle& style, int outline, int glow)
{
    Layout layout;
    const int blur = style.shadow ? static_cast<int>(std::lround(style.shadowBlur)) : 0;
    const int pad = outline + glow + blur;
    layout.shadowX = style.shadow ? static_cast<int>(std::lround(style.shadowOffset.x)) : 0;
    layout.shadowY = style.shadow ? static_cast<int>(std::lround(-style.shadowOffset.y)) : 0;
    const int lineWidth = static_cast<int>(std::lround(style.lineWidth));
    const int textWidth = std::max(glyphs.width(), lineWidth);
    layout.width = textWidth + 2 * pad + std::abs(layout.shadowX);
    layout.height = glyphs.height() + 2 * pad + std::abs(layout.shadowY);
    int alignShift = 0;
    if (style.align == TextAlign::Center) {
        alignShift = (textWidth - glyphs.width()) / 2;
    } else if (style.align == TextAlign::Right) {
        alignShift = textWidth - glyphs.width();
    }
    layout.glyphX = pad + std::max(0, -layout.shadowX) + alignShift;
    layout.glyphY = pad + std::max(0, -layout.shadowY);
    return layout;
}

}  // namespace

TextRenderer& TextRenderer::instance()
{
    static TextRenderer renderer;
    return renderer;
}

TextRenderer::~TextRenderer()
{
    clear();
}

std::string TextRenderer::fontPath(const TextStyle& style, std::string& error) const
{
    return style.systemFont ? AssetResolver::systemFont(style.font, error) : AssetResolver::font(style.font, error);
}

bool TextRenderer::canRender(const TextStyle& style, std::string& error)
{
    return !fontPath(style, error).empty();
}

TTF_Font* TextRenderer::font(const std::string& path, int size)
{
    const auto key = std::make_pair(path, size);
    if (const auto it = fonts_.find(key); it != fonts_.end()) {
        return it->second;
    }
    SdlRuntime::startText();
    TTF_Font* opened = TTF_OpenFont(path.c_str(), size);
    if (opened == nullptr) {
        Device::log("Cannot open font %s: %s", path.c_str(), TTF_GetError());
        return nullptr;
    }
    fonts_[key] = opened;
    return opened;
}

Image TextRenderer::render(const std::string& text, const TextStyle& style)
{
    std::string error;
    const std::string path = fontPath(style, error);
    TTF_Font* face = path.empty() ? nullptr : font(path, std::max(1, static_cast<int>(std::lround(style.size))));
    if (face == nullptr || text.empty()) {
        return {};
    }
    TTF_SetFontWrappedAlign(face, wrappedAlign(style.align));
    const int wrap = std::max(0, static_cast<int>(std::lround(style.lineWidth)));
    const AlphaMask glyphs = renderMask(face, text, 0, wrap);
    if (glyphs.empty()) {
        return {};
    }
    const int outline = static_cast<int>(std::lround(std::max(style.outlineWidth, 0.0f)));
    const int glow = style.glow ? std::max(2, static_cast<int>(std::lround(style.size / 10.0f))) : 0;
    const Layout layout = layOut(glyphs, style, outline, glow);

    const AlphaMask plain = glyphs.placedOn(layout.width, layout.height, layout.glyphX, layout.glyphY);
    const AlphaMask body = outline > 0 ? renderMask(face, text, outline, wrap)
                                             .placedOn(layout.width, layout.height, layout.glyphX - outline,
                                                       layout.glyphY - outline)
                                       : plain;
    Image image(layout.width, layout.height);
    if (style.glow) {
        paint(image, body.blurred(glow), style.glowColor, 2.0f);
    }
    if (style.shadow) {
        const AlphaMask shadow = body.placedOn(layout.width, layout.height, layout.shadowX, layout.shadowY);
        paint(image, shadow.blurred(static_cast<int>(std::lround(style.shadowBlur))), style.shadowColor);
    }
    if (outline > 0) {
        paint(image, body, style.outlineColor);
    }
    paint(image, plain, style.textColor);
    return image;
}

void TextRenderer::clear()
{
    for (auto& [key, face] : fonts_) {
        TTF_CloseFont(face);
    }
    fonts_.clear();
}

}  // namespace engine::sdl

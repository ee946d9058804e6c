#include "platform/sdl/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/host/AssetResolver.h"
#include "platform/base/Device.h"
#include "platform/sdl/AlphaMask.h"
#include "platform/sdl/GlyphRuns.h"
#include "platform/sdl/SdlRuntime.h"

namespace engine::sdl {

namespace {

// (n + d / 2) / d for the sums of two weighted channels (n < 2^17) and the alphas
// they are weighed by (0 < d < 256), by a reciprocal instead of a division: the
// reciprocal's error stays below one part in 2^32, too little to move a quotient of
// numbers this small, so every result is the division's.
class RoundingDivider {
public:
    RoundingDivider()
    {
        for (std::uint64_t d = 1; d < 256; ++d) {
            reciprocals_[d] = (std::uint64_t{1} << 32) / d + 1;
        }
    }
    std::uint8_t operator()(int n, int d) const
    {
        return static_cast<std::uint8_t>((static_cast<std::uint64_t>(n + d / 2) * reciprocals_[d]) >> 32);
    }

private:
    std::uint64_t reciprocals_[256]{};
};

// Whether the eight coverage values from `coverage` on are all clear.
bool eightClear(const std::uint8_t* coverage)
{
    std::uint64_t eight = 0;
    std::memcpy(&eight, coverage, sizeof eight);
    return eight == 0;
}

// One row of paint(): `count` pixels from `pixel` on, through `coverage`.
void paintRow(std::uint8_t* pixel, const std::uint8_t* coverage, int count, const Rgba& color, int strength)
{
    static const RoundingDivider divide;
    for (int i = 0; i < count; ++i, pixel += 4) {
        // Most of a text's canvas lies clear of its glyphs, and a clear pixel is left
        // as it is: such runs are passed eight at a time.
        while (i + 8 <= count && eightClear(coverage + i)) {
            i += 8;
            pixel += 32;
        }
        if (i == count) {
            break;
        }
        const int covered = std::min(coverage[i] * strength >> 8, 255);
        const int srcA = (covered * color.a + 127) / 255;
        if (srcA == 0) {
            continue;
        }
        const int dstA = (pixel[3] * (255 - srcA) + 127) / 255;
        if (dstA == 0) {
            // Nothing shows through: the colour as it is (what the mix below gives).
            pixel[0] = color.r;
            pixel[1] = color.g;
            pixel[2] = color.b;
            pixel[3] = static_cast<std::uint8_t>(srcA);
            continue;
        }
        const int outA = srcA + dstA;
        const auto mix = [&](int src, int dst) { return divide(src * srcA + dst * dstA, outA); };
        pixel[0] = mix(color.r, pixel[0]);
        pixel[1] = mix(color.g, pixel[1]);
        pixel[2] = mix(color.b, pixel[2]);
        pixel[3] = static_cast<std::uint8_t>(outA);
    }
}

// Paints `color` through `mask` over `image` (straight alpha, "over"), the mask's
// upper-left corner at (x, y) and wholly inside the image. `strength` (in 256ths)
// lifts a faint mask such as a glow.
void paint(Image& image, const AlphaMask& mask, int x, int y, const Rgba& color, int strength = 256)
{
    const std::uint8_t* coverage = mask.values().data();
    for (int row = 0; row < mask.height(); ++row) {
        std::uint8_t* pixel = image.bytes().data() + (static_cast<std::size_t>(y + row) * image.width() + x) * 4;
        paintRow(pixel, coverage + static_cast<std::size_t>(row) * mask.width(), mask.width(), color, strength);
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

int outlineOf(const TextStyle& style)
{
    return static_cast<int>(std::lround(std::max(style.outlineWidth, 0.0f)));
}

int glowOf(const TextStyle& style)
{
    return style.glow ? std::max(2, static_cast<int>(std::lround(style.size / 10.0f))) : 0;
}

// The canvas of a text whose plain glyphs cover glyphsWidth × glyphsHeight pixels.
Layout layOut(int glyphsWidth, int glyphsHeight, const TextStyle& style)
{
    Layout layout;
    const int pad = outlineOf(style) + glowOf(style) + (style.shadow ? static_cast<int>(std::lround(style.shadowBlur)) : 0);
    layout.shadowX = style.shadow ? static_cast<int>(std::lround(style.shadowOffset.x)) : 0;
    layout.shadowY = style.shadow ? static_cast<int>(std::lround(-style.shadowOffset.y)) : 0;
    const int lineWidth = static_cast<int>(std::lround(style.lineWidth));
    const int textWidth = std::max(glyphsWidth, lineWidth);
    layout.width = textWidth + 2 * pad + std::abs(layout.shadowX);
    layout.height = glyphsHeight + 2 * pad + std::abs(layout.shadowY);
    int alignShift = 0;
    if (style.align == TextAlign::Center) {
        alignShift = (textWidth - glyphsWidth) / 2;
    } else if (style.align == TextAlign::Right) {
        alignShift = textWidth - glyphsWidth;
    }
    layout.glyphX = pad + std::max(0, -layout.shadowX) + alignShift;
    layout.glyphY = pad + std::max(0, -layout.shadowY);
    return layout;
}

}  // namespace

TextRenderer& TextRenderer::getInstance()
{
    static TextRenderer renderer;
    return renderer;
}

TextRenderer::~TextRenderer()
{
    clear();
}

const std::string& TextRenderer::fontPath(const TextStyle& style, std::string& error)
{
    static const std::string missing;
    const auto key = std::make_pair(style.font, style.systemFont);
    if (const auto it = fontPaths_.find(key); it != fontPaths_.end()) {
        return it->second;
    }
    std::string path = style.systemFont ? AssetResolver::systemFont(style.font, error) : AssetResolver::font(style.font, error);
    return path.empty() ? missing : fontPaths_[key] = std::move(path);
}

bool TextRenderer::canRender(const TextStyle& style, std::string& error)
{
    return !fontPath(style, error).empty();
}

const std::vector<std::string>& TextRenderer::fallbackPaths(const std::string& path)
{
    const auto it = fallbacks_.find(path);
    return it != fallbacks_.end() ? it->second : fallbacks_[path] = AssetResolver::fallbackFonts(path);
}

TTF_Font* TextRenderer::font(const std::string& path, int size, int outline)
{
    const auto key = std::make_tuple(path, size, outline);
    if (const auto it = fonts_.find(key); it != fonts_.end()) {
        used_.insert(it->second);
        return it->second;
    }
    SdlRuntime::startText();
    const MappedFile& file = fontFiles_.try_emplace(path, path).first->second;
    TTF_Font* opened =
        file.empty() ? nullptr : TTF_OpenFontRW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, size);
    if (opened == nullptr) {
        Device::log("Cannot open font %s: %s", path.c_str(), TTF_GetError());
        return nullptr;
    }
    TTF_SetFontOutline(opened, outline);
    fonts_[key] = opened;
    openedAs_[opened] = {path, size};
    used_.insert(opened);
    return opened;
}

TTF_Font* TextRenderer::outlined(TTF_Font* face, int outline)
{
    const auto it = openedAs_.find(face);
    return it == openedAs_.end() ? nullptr : font(it->second.first, it->second.second, outline);
}

const GlyphRuns* TextRenderer::layOutRuns(const std::string& text, const TextStyle& style)
{
    if (laidOut_ && text == laidOutText_ && style == laidOutStyle_) {
        return &*laidOut_;
    }
    laidOut_.reset();
    std::string error;
    const std::string& path = fontPath(style, error);
    const int size = std::max(1, static_cast<int>(std::lround(style.size)));
    TTF_Font* face = path.empty() ? nullptr : font(path, size);
    if (face == nullptr || text.empty()) {
        return nullptr;
    }
    const auto fallback = [this, &path, size](std::size_t index) -> TTF_Font* {
        const std::vector<std::string>& faces = fallbackPaths(path);
        return index < faces.size() ? font(faces[index], size) : nullptr;
    };
    const int wrap = std::max(0, static_cast<int>(std::lround(style.lineWidth)));
    laidOut_.emplace(face, fallback, text, wrap, style.align);
    laidOutText_ = text;
    laidOutStyle_ = style;
    return &*laidOut_;
}

Size TextRenderer::measure(const std::string& text, const TextStyle& style)
{
    const GlyphRuns* runs = layOutRuns(text, style);
    if (!runs || runs->width() <= 0 || runs->height() <= 0) {
        return {};
    }
    const Layout layout = layOut(runs->width(), runs->height(), style);
    return {static_cast<float>(layout.width), static_cast<float>(layout.height)};
}

Image TextRenderer::render(const std::string& text, const TextStyle& style)
{
    const GlyphRuns* runs = layOutRuns(text, style);
    if (!runs) {
        return {};
    }
    const GlyphRuns::Outlined outlinedFace = [this](TTF_Font* face, int width) { return outlined(face, width); };
    const AlphaMask glyphs = runs->render(0, outlinedFace);
    if (glyphs.empty()) {
        return {};
    }
    const int outline = outlineOf(style);
    const int glow = glowOf(style);
    const Layout layout = layOut(glyphs.width(), glyphs.height(), style);

    // The outline and the plain glyphs are painted where they lie; only the blurred
    // effects, which spread past them, need masks of the canvas's size.
    const AlphaMask outlinedGlyphs = outline > 0 ? runs->render(outline, outlinedFace) : AlphaMask();
    const AlphaMask& body = outline > 0 ? outlinedGlyphs : glyphs;
    const int bodyX = layout.glyphX - outline;
    const int bodyY = layout.glyphY - outline;
    Image image(layout.width, layout.height);
    if (style.glow) {
        paint(image, body.placedOn(layout.width, layout.height, bodyX, bodyY).blurred(glow), 0, 0, style.glowColor, 512);
    }
    if (style.shadow) {
        const AlphaMask shadow = body.placedOn(layout.width, layout.height, bodyX + layout.shadowX, bodyY + layout.shadowY);
        paint(image, shadow.blurred(static_cast<int>(std::lround(style.shadowBlur))), 0, 0, style.shadowColor);
    }
    if (outline > 0) {
        paint(image, outlinedGlyphs, bodyX, bodyY, style.outlineColor);
    }
    paint(image, glyphs, layout.glyphX, layout.glyphY, style.textColor);
    return image;
}

void TextRenderer::clear()
{
    for (auto& [key, face] : fonts_) {
        TTF_CloseFont(face);
    }
    laidOut_.reset();
    fonts_.clear();
    openedAs_.clear();
    used_.clear();
    fontFiles_.clear();
}

// Each face holds half a megabyte of its font's tables (SDL_ttf hands FreeType a
// stream, which copies them) and its glyphs, and the screens use some forty sizes
// and outlines between them: those of the screens gone are closed, and opened again
// (a quarter of a millisecond) if a label of theirs comes back. The layout kept
// points into the faces, so it goes too.
void TextRenderer::closeUnused()
{
    laidOut_.reset();
    std::erase_if(fonts_, [this](const auto& entry) {
        TTF_Font* const face = entry.second;
        if (used_.contains(face)) {
            return false;
        }
        openedAs_.erase(face);
        TTF_CloseFont(face);
        return true;
    });
    used_.clear();
}

}  // namespace engine::sdl

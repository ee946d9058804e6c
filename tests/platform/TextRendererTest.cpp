// The text renderer keeps a face open for every outline width it draws, with the
// glyphs SDL_ttf has rasterised for it: what it paints must stay what SDL_ttf makes
// of the same text on a face opened afresh, whatever was drawn before.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/host/AssetResolver.h"
#include "platform/sdl/AlphaMask.h"
#include "platform/sdl/TextRenderer.h"

using namespace engine;

namespace {

struct Case {
    const char* font;
    int size;
    int outline;
    const char* text;
};

const Case cases[] = {
    {"fonts/rounded-mplus-1c-medium.ttf", 48, 0, "1234567890"},
    {"fonts/rounded-mplus-1c-medium.ttf", 48, 8, "1234567890"},
    {"fonts/rounded-mplus-1c-medium.ttf", 48, 2, "Score 98,765"},
    {"fonts/rounded-mplus-1c-medium.ttf", 30, 4, "ゲームオーバー"},
    {"fonts/rounded-mplus-1c-medium.ttf", 30, 0, "AVAWAY Tokyo"},
    {"fonts/mplus-1c-medium.ttf", 64, 6, "LEVEL 12"},
    {"fonts/mplus-1c-medium.ttf", 64, 0, "100%"},
    {"fonts/mplus-1c-medium.ttf", 24, 3, "経験値 +350"},
    {"fonts/rounded-mplus-1m-medium.ttf", 36, 0, "00:59.99"},
    {"fonts/rounded-mplus-1m-medium.ttf", 36, 5, "00:59.99"},
    {"fonts/rounded-mplus-1m-medium.ttf", 80, 10, "WAVE"},
};

// What the renderer paints of a case: the outline alone in opaque white (the text
// itself transparent), or the plain text in white when there is no outline; either
// way the image's alpha is the coverage of the glyphs.
std::vector<std::uint8_t> renderedCoverage(const Case& c, int& width, int& height)
{
    TextStyle style;
    style.font = c.font;
    style.size = static_cast<float>(c.size);
    style.textColor = c.outline > 0 ? Rgba{255, 255, 255, 0} : Rgba{255, 255, 255, 255};
    style.outlineColor = {255, 255, 255, 255};
    style.outlineWidth = static_cast<float>(c.outline);
    const Image image = sdl::TextRenderer::getInstance().render(c.text, style);
    width = image.width();
    height = image.height();
    std::vector<std::uint8_t> alpha;
    for (std::size_t i = 3; i < image.bytes().size(); i += 4) {
        alpha.push_back(image.bytes()[i]);
    }
    return alpha;
}

// SDL_ttf's own rendering of the whole text on a face opened just for it.
sdl::AlphaMask freshCoverage(const Case& c)
{
    std::string error;
    std::ifstream in(AssetResolver::font(c.font, error), std::ios::binary);
    std::vector<char> file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    TTF_Font* face = TTF_OpenFontRW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, c.size);
    if (face == nullptr) {
        return {};
    }
    TTF_SetFontOutline(face, c.outline);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(face, c.text, SDL_Color{255, 255, 255, 255});
    TTF_CloseFont(face);
    if (surface == nullptr) {
        return {};
    }
    sdl::AlphaMask mask(surface->w, surface->h);
    mask.mergeSurface(surface, 0, 0);
    return mask;
}

void expectSameAsFreshFace(const Case& c)
{
    SCOPED_TRACE(std::string(c.font) + " " + std::to_string(c.size) + "px outline " + std::to_string(c.outline) + " \"" +
                 c.text + "\"");
    int width = 0, height = 0;
    const std::vector<std::uint8_t> rendered = renderedCoverage(c, width, height);
    const sdl::AlphaMask fresh = freshCoverage(c);
    ASSERT_FALSE(fresh.empty());
    ASSERT_GT(width, 0);
    int differing = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            differing += rendered[static_cast<std::size_t>(y) * width + x] != fresh.at(x, y);
        }
    }
    EXPECT_EQ(differing, 0);
}

// Every face is used with several outline widths, one after the other, and the whole
// table is drawn twice, so that a face's kept glyphs serve later texts too.
TEST(TextRendererTest, TextOnKeptFacesIsWhatAFreshFaceRenders)
{
    for (int pass = 0; pass < 2; ++pass) {
        for (const Case& c : cases) {
            expectSameAsFreshFace(c);
        }
    }
}

// The faces no text asked for since the last look (a scene change) are closed, and
// a text that comes back on a face opened again is painted as before.
TEST(TextRendererTest, FacesNotAskedForAreClosedAndOpenedAgainTheSame)
{
    sdl::TextRenderer& renderer = sdl::TextRenderer::getInstance();
    int width = 0, height = 0;
    for (const Case& c : cases) {
        renderedCoverage(c, width, height);
    }
    const std::size_t all = renderer.openFaces();
    renderer.closeUnused();
    EXPECT_EQ(renderer.openFaces(), all) << "every face was asked for";
    for (std::size_t i = 0; i < std::size(cases) / 2; ++i) {
        renderedCoverage(cases[i], width, height);
    }
    renderer.closeUnused();
    EXPECT_GT(renderer.openFaces(), 0u);
    EXPECT_LT(renderer.openFaces(), all) << "the faces of the second half only are closed";
    renderer.closeUnused();
    EXPECT_EQ(renderer.openFaces(), 0u) << "nothing was asked for";
    for (int pass = 0; pass < 2; ++pass) {
        for (const Case& c : cases) {
            expectSameAsFreshFace(c);
        }
    }
}

}  // namespace

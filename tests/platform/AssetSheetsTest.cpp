// Every image the game loads must be in the package, decode, and be the size
// whose cells the code cuts; the nine-slice frames must stretch cleanly.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Cell {
    int x, y, w, h;
};

struct SheetCase {
    std::string file;
    int width;
    int height;
    std::vector<Cell> cells;  // the rectangles the game cuts
    bool spriteCells = false;  // cells are separate sprites side by side
};

// Names the case by its file in test output.
void PrintTo(const SheetCase& sheet, std::ostream* out) { *out << sheet.file; }

std::vector<Cell> row(int count, int w, int h, int y = 0, int x0 = 0) {
    std::vector<Cell> cells;
    for (int i = 0; i < count; ++i) {
        cells.push_back({x0 + i * w, y, w, h});
    }
    return cells;
}

std::vector<Cell> join(std::vector<Cell> a, const std::vector<Cell>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const Cell kBoard{20, 20, 840, 1320};

std::vector<SheetCase> sheetCases() {
    std::vector<SheetCase> cases = {
        {"background.webp", 1080, 1920, {{0, 0, 1080, 1920}}},
        {"title.webp", 1080, 640, {{0, 0, 1080, 640}}},
        {"en/title.webp", 1080, 640, {{0, 0, 1080, 640}}},
        {"field.webp", 880, 1360, {kBoard}},
        {"blockbox.webp", 400, 160, row(3, 120, 120, 20, 20)},
        {"btn_menu.webp", 144, 144, {{0, 0, 144, 144}}},
        {"logo.webp", 960, 1024, {{0, 0, 960, 256}, {0, 256, 960, 256}, {0, 512, 960, 256}, {0, 768, 960, 256}}, true},
        {"block.webp", 840, 120, row(7, 120, 120), true},
        {"residual.webp", 240, 720, row(2, 120, 720), true},
        {"cursor.webp", 840, 504, join(join(row(5, 168, 168, 0), row(5, 168, 168, 168)), row(2, 168, 168, 336)), true},
        {"arrow.webp", 864, 288, row(3, 288, 288), true},
        {"slarrow.webp", 360, 480,
         join(join(row(3, 120, 120, 0), row(3, 120, 120, 120)), join(row(3, 120, 120, 240), row(3, 120, 120, 360))), true},
        {"power.webp", 960, 240, row(4, 240, 240), true},
        {"chip.webp", 240, 120, row(2, 120, 120), true},
        {"touch.webp", 360, 360, {{0, 0, 360, 360}}},
        {"dialog.webp", 480, 720, join(join(row(2, 240, 240, 0), row(2, 240, 240, 240)), row(2, 240, 240, 480)), true},
        {"icon.webp", 960, 768,
         join(join(row(4, 192, 192, 0, 192), {{0, 192, 192, 192}, {192, 192, 192, 192}, {384, 192, 192, 192}, {576, 192, 192, 192}}),
              {{768, 192, 192, 192}, {0, 384, 192, 192}, {192, 384, 192, 192}, {768, 384, 192, 192}, {0, 576, 192, 192}}),
         true},
    };
    // The help pages in Japanese, and in English under en/.
    for (const std::string language : {"", "en/"}) {
        for (const char* page : {"help_summary_1.webp", "help_summary_2.webp", "help_summary_3.webp",
                                 "help_summary_4.webp", "help_summary_5.webp", "help_special.webp",
                                 "help_operation.webp", "help_swipe.webp", "help_touch.webp"}) {
            cases.push_back({language + page, 960, 1080, {{0, 0, 960, 1080}}});
        }
    }
    return cases;
}

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Decoded as straight RGBA bytes, whatever layout the decoder chose.
SurfacePtr loadRgba(const std::string& file) {
    const std::string path = std::string(QUILLAMO_ASSET_DIR) + "/" + file;
    SurfacePtr loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (!loaded) {
        ADD_FAILURE() << path << ": " << IMG_GetError();
        return SurfacePtr(nullptr, SDL_FreeSurface);
    }
    return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
}

const std::uint8_t* pixel(const SDL_Surface& surface, int x, int y) {
    return static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch + x * 4;
}

bool hasInk(const SDL_Surface& surface, const Cell& cell) {
    for (int y = cell.y; y < cell.y + cell.h; ++y) {
        for (int x = cell.x; x < cell.x + cell.w; ++x) {
            if (pixel(surface, x, y)[3] > 32) {
                return true;
            }
        }
    }
    return false;
}

bool samePixel(const std::uint8_t* a, const std::uint8_t* b) {
    // Colour under a fully transparent pixel is never seen.
    if (a[3] == 0 && b[3] == 0) {
        return true;
    }
    for (int channel = 0; channel < 4; ++channel) {
        if (std::abs(a[channel] - b[channel]) > 1) {
            return false;
        }
    }
    return true;
}

class AssetSheet : public ::testing::TestWithParam<SheetCase> {};

TEST_P(AssetSheet, DecodesAtTheSizeTheGameCutsFrom) {
    const SheetCase& sheet = GetParam();
    const SurfacePtr surface = loadRgba(sheet.file);
    ASSERT_TRUE(surface);
    EXPECT_EQ(surface->w, sheet.width) << sheet.file;
    EXPECT_EQ(surface->h, sheet.height) << sheet.file;
}

TEST_P(AssetSheet, EveryCellTheGameCutsHasAPicture) {
    const SheetCase& sheet = GetParam();
    const SurfacePtr surface = loadRgba(sheet.file);
    ASSERT_TRUE(surface);
    for (const Cell& cell : sheet.cells) {
        ASSERT_LE(cell.x + cell.w, surface->w) << sheet.file;
        ASSERT_LE(cell.y + cell.h, surface->h) << sheet.file;
        EXPECT_TRUE(hasInk(*surface, cell)) << sheet.file << " cell (" << cell.x << ", " << cell.y << ") is empty";
    }
}

// Sprites are cut side by side from one sheet and drawn filtered, so the border
// texels of a cell are sampled too: a shadow or glow that crossed into them would
// show as a sliver on the neighbouring sprite.
class SpriteSheet : public ::testing::TestWithParam<SheetCase> {};

TEST_P(SpriteSheet, ArtStaysInsideItsCell) {
    const SheetCase& sheet = GetParam();
    const SurfacePtr surface = loadRgba(sheet.file);
    ASSERT_TRUE(surface);
    constexpr int kFaint = 8;
    for (const Cell& cell : sheet.cells) {
        int strongest = 0;
        for (int u = 0; u < cell.w; ++u) {
            strongest = std::max({strongest, int(pixel(*surface, cell.x + u, cell.y)[3]),
                                  int(pixel(*surface, cell.x + u, cell.y + cell.h - 1)[3])});
        }
        for (int v = 0; v < cell.h; ++v) {
            strongest = std::max({strongest, int(pixel(*surface, cell.x, cell.y + v)[3]),
                                  int(pixel(*surface, cell.x + cell.w - 1, cell.y + v)[3])});
        }
        EXPECT_LE(strongest, kFaint) << sheet.file << " cell (" << cell.x << ", " << cell.y << ") touches its border";
    }
}

std::string sheetName(const ::testing::TestParamInfo<SheetCase>& info) {
    std::string name = info.param.file;
    for (char& c : name) {
        if (c == '.' || c == '/') {
            c = '_';
        }
    }
    return name;
}

std::vector<SheetCase> spriteSheetCases() {
    std::vector<SheetCase> sprites;
    for (const SheetCase& sheet : sheetCases()) {
        if (sheet.spriteCells) {
            sprites.push_back(sheet);
        }
    }
    return sprites;
}

INSTANTIATE_TEST_SUITE_P(Package, AssetSheet, ::testing::ValuesIn(sheetCases()), sheetName);
INSTANTIATE_TEST_SUITE_P(Package, SpriteSheet, ::testing::ValuesIn(spriteSheetCases()), sheetName);

// The menus stretch each 240 x 240 cell of dialog.webp with caps of 72 and a
// middle of 96: along a stretched direction every pixel must equal its
// neighbour, or a wide button shows smears and a tall panel shows seams.
TEST(DialogSheet, NineSliceBandsAreUniformAlongTheirStretch) {
    const SurfacePtr surface = loadRgba("dialog.webp");
    ASSERT_TRUE(surface);
    constexpr int kCap = 72;
    constexpr int kMiddle = 96;
    for (int cellY = 0; cellY < 720; cellY += 240) {
        for (int cellX = 0; cellX < 480; cellX += 240) {
            int mismatches = 0;
            for (int v = 0; v < 240; ++v) {
                for (int u = kCap + 1; u < kCap + kMiddle; ++u) {
                    // Across the middle columns each row is constant (top, middle and bottom bands) ...
                    mismatches += !samePixel(pixel(*surface, cellX + u, cellY + v), pixel(*surface, cellX + kCap, cellY + v));
                    // ... and down the middle rows each column is constant (left, middle and right bands).
                    mismatches += !samePixel(pixel(*surface, cellX + v, cellY + u), pixel(*surface, cellX + v, cellY + kCap));
                }
            }
            EXPECT_EQ(mismatches, 0) << "dialog.webp cell (" << cellX << ", " << cellY << ")";
        }
    }
}

}  // namespace
